#include "optics/LecturesPhotos.h"
#include "optics/SerieEssai.h"
#include "support/SimulationCouteau.h"
#include "support/SystemeFixe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace tarvo {
namespace {

using test::ReglagesCouteau;
using test::SimulationCouteau;

// A 200 mm F/6 paraboloid (R = 2400 mm) on four zones.
Document Miroir(double trou = 0) {
    return test::SerieEssai(200, 1200, {45, 65, 83, 100}, {}, {}, trou);
}

std::vector<double> Balayage(double debut, double fin, double pas) {
    std::vector<double> positions;
    for (double k = debut; k <= fin + 1e-9; k += pas)
        positions.push_back(k);
    return positions;
}

struct CasPrecision {
    const char* Nom;
    bool Masque;
    bool Plein;
    int Quantification;
    double Trou;
    int Largeur, Hauteur;
    PointPixel Centre;
    double PixelsParMm;
};

// Every zone read within 5 µm of what its windows mean, and within 3σ, with noise, 10 % uneven
// lighting, through the mask or on the bare mirror, with or without the flat photograph.
TEST(LecturesPhotos, ChaqueZoneALaPrecisionVoulue) {
    const CasPrecision cas[] = {
        {"masque et plein", true, true, 1, 0, 520, 470, {262.3, 231.8}, 2.2},
        {"masque seul", true, false, 1, 0, 520, 470, {250.6, 240.1}, 2.1},
        {"sans masque, plein", false, true, 1, 0, 500, 460, {247.5, 229.2}, 2.15},
        {"sans masque ni plein, quantifié", false, false, 4, 0, 500, 460, {251.1, 228.4}, 2.2},
        {"masque, trou, plein, quantifié", true, true, 4, 50, 560, 480, {283.7, 236.6}, 2.3},
    };
    for (const CasPrecision& c : cas) {
        SCOPED_TRACE(c.Nom);
        const Document serie = Miroir(c.Trou);
        ReglagesCouteau reglages;
        reglages.Masque = c.Masque;
        reglages.Quantification = c.Quantification;
        reglages.Largeur = c.Largeur;
        reglages.Hauteur = c.Hauteur;
        reglages.Centre = c.Centre;
        reglages.PixelsParMm = c.PixelsParMm;
        const SimulationCouteau sim(serie, reglages);
        // Two passages, the second photographed between the first's positions.
        std::vector<PhotoEntree> photos = sim.Photos(Balayage(9.9, 14.3, 0.08), 1, 11);
        for (PhotoEntree& p : sim.Photos(Balayage(9.94, 14.3, 0.08), 2, 97))
            photos.push_back(std::move(p));
        if (c.Plein) photos.push_back(sim.PhotoPlein(5));
        const ResultatPhotos r = ReleveLectures(photos, serie);
        ASSERT_EQ(r.Erreur, "");
        EXPECT_EQ(r.AvecMasque, c.Masque);
        EXPECT_TRUE(r.Avertissements.empty()) << r.Avertissements.front();
        EXPECT_NEAR(r.PixelsParMm, c.PixelsParMm, 0.002 * c.PixelsParMm);
        ASSERT_EQ(r.Courbes.size(), 8u);
        double pire = 0, pireSigma = 0;
        for (const CourbeZone& courbe : r.Courbes) {
            ASSERT_TRUE(courbe.Lecture) << courbe.Zone;
            const double erreur = *courbe.Lecture - sim.Verite(courbe.Zone);
            EXPECT_LT(std::fabs(erreur), 0.005) << "zone " << courbe.Zone;
            EXPECT_LE(std::fabs(erreur), 3 * courbe.Sigma) << "zone " << courbe.Zone;
            pire = std::max(pire, std::fabs(erreur));
            pireSigma = std::max(pireSigma, std::fabs(erreur) / courbe.Sigma);
        }
        std::printf("%s : erreur max %.5f mm, |erreur|/σ max %.2f\n", c.Nom, pire, pireSigma);
    }
}

} // namespace
} // namespace tarvo
