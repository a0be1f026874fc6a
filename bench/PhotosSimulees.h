#pragma once

#include "document/Document.h"
#include "support/SimulationCouteau.h"

#include <vector>

namespace tarvo::bench {

// A 200 mm F/6 on four zones photographed through the printed mask at 99 knife positions and
// with the knife withdrawn, 1000 × 1000 pixels each, the mirror 880 pixels across.
inline Document MiroirPhotographie() {
    Document doc;
    doc.Diametre = doc.DiametreSerie = 200;
    doc.Focale = doc.FocaleSerie = 1200;
    doc.NombreZones = 4;
    const double rayons[] = {0, 45, 65, 83, 100};
    for (int i = 1; i <= 4; ++i) doc.Zones[i][RayonExterieur] = rayons[i];
    return doc;
}

inline std::vector<PhotoEntree> CentPhotos(const Document& serie) {
    test::ReglagesCouteau reglages;
    reglages.Largeur = reglages.Hauteur = 1000;
    reglages.Centre = {500.3, 498.7};
    reglages.PixelsParMm = 4.4;
    const test::SimulationCouteau sim(serie, reglages);
    std::vector<double> positions;
    for (int k = 0; k < 99; ++k) positions.push_back(9.9 + 0.045 * k);
    std::vector<PhotoEntree> photos = sim.Photos(positions, 1, 1);
    photos.push_back(sim.PhotoPlein(2));
    return photos;
}

} // namespace tarvo::bench
