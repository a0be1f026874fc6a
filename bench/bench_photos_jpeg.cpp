#include "app/PhotosEnCours.h"
#include "posix/FichiersPosix.h"
#include "shell/ImagesQt.h"
#include "PhotosSimulees.h"
#include "support/SystemeFixe.h"

#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace tarvo {
namespace {

// The whole chain the user's files take: 100 JPEG photographs of 1000 × 1000 pixels (the
// simulated knife through the printed mask, 99 positions and the flat one) read from disk,
// decoded by Qt, made grey in linear light and reduced to readings, on one core.
void CentJpegMillePixels(benchmark::State& etat) {
    const Document serie = bench::MiroirPhotographie();
    const std::vector<PhotoEntree> photos = bench::CentPhotos(serie);
    QTemporaryDir dossier;
    std::string csv = "image;position;passage\n";
    for (const PhotoEntree& p : photos) {
        const auto rvb = test::SimulationCouteau::Rvb(p.Image);
        QImage(rvb.data(), p.Image.Largeur, p.Image.Hauteur, 3 * p.Image.Largeur, QImage::Format_RGB888)
            .save(dossier.filePath(QString::fromStdString(p.Description.Image)), "JPEG", 90);
        csv += p.Description.Image + ";" +
               (p.Description.Position ? std::to_string(*p.Description.Position) : "plein") + ";1\n";
    }
    FichiersPosix fichiers;
    fichiers.EcritSortie(dossier.filePath("positions.csv").toStdString(), csv);
    test::SystemeFixe systeme;
    ImagesQt images(systeme);
    for (auto _ : etat) {
        ChargementPhotos c = ChargePhotos(fichiers, images, dossier.path().toStdString(), serie, systeme);
        if (!c.Photos) etat.SkipWithError(c.Erreur.c_str());
        benchmark::DoNotOptimize(c);
    }
}
BENCHMARK(CentJpegMillePixels)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
} // namespace tarvo
