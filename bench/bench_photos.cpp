/*
 * Times ReleveLectures on the hundred simulated photographs of the four-zone mirror over three
 * iterations, then checks one result outside the timing.
 */
#include "optics/LecturesPhotos.h"
#include "PhotosSimulees.h"

#include <benchmark/benchmark.h>

namespace tarvo {
namespace {

void CentPhotosMillePixels(benchmark::State& etat) {
    const Document serie = bench::MiroirPhotographie();
    const std::vector<PhotoEntree> photos = bench::CentPhotos(serie);
    for (auto _ : etat) {
        ResultatPhotos r = ReleveLectures(photos, serie);
        benchmark::DoNotOptimize(r);
    }
    // An error, a count other than four curves, or no reading on the fourth curve marks the run as
    // failed.
    const ResultatPhotos r = ReleveLectures(photos, serie);
    if (!r.Erreur.empty() || r.Courbes.size() != 4 || !r.Courbes[3].Lecture)
        etat.SkipWithError("photos non réduites");
}
BENCHMARK(CentPhotosMillePixels)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
} // namespace tarvo
