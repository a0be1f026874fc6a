#include "app/PhotosEnCours.h"
#include "posix/FichiersPosix.h"
#include "shell/ImagesQt.h"
#include "support/SimulationCouteau.h"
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
    Document serie;
    serie.Diametre = serie.DiametreSerie = 200;
    serie.Focale = serie.FocaleSerie = 1200;
    serie.NombreZones = 4;
    const double rayons[] = {0, 45, 65, 83, 100};
    for (int i = 1; i <= 4; ++i) serie.Zones[i][RayonExterieur] = rayons[i];
    test::ReglagesCouteau reglages;
    reglages.Largeur = reglages.Hauteur = 1000;
    reglages.Centre = {500.3, 498.7};
    reglages.PixelsParMm = 4.4;
    const test::SimulationCouteau sim(serie, reglages);
    std::vector<double> positions;
    for (int k = 0; k < 99; ++k) positions.push_back(9.9 + 0.045 * k);
    std::vector<PhotoEntree> photos = sim.Photos(positions, 1, 1);
    photos.push_back(sim.PhotoPlein(2));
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
