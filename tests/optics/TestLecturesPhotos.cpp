/*
 * Tests the reduction of knife-edge photographs into zone readings, and the reading of their
 * positions.csv. `SimulationCouteau` renders photographs of a known mirror at chosen knife
 * positions, and `ReleveLectures` reduces them. Each reading is then compared with the
 * simulation's true value for its zone, in several lighting, mask and image setups. `LitPositions`
 * is checked on the formats it accepts and on the exact message for each fault, as is every
 * refusal or warning `ReleveLectures` gives for unusable photographs. Photographs are passed as a
 * vector of `PhotoEntree`, each with its image, its description (name, position, passage) and an
 * optional read error.
 */
#include "optics/LecturesPhotos.h"
#include "optics/SerieEssai.h"
#include "support/SimulationCouteau.h"
#include "support/SystemeFixe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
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

// The 1e-9 margin keeps the last position despite the rounding that builds up in `k`. From 9.9 to
// 14.3 by 0.08 this gives 56 positions, the last one 14.3; from 9.94 it gives 55, the last one
// 14.26.
std::vector<double> Balayage(double debut, double fin, double pas) {
    std::vector<double> positions;
    for (double k = debut; k <= fin + 1e-9; k += pas)
        positions.push_back(k);
    return positions;
}

// One simulated setup: whether the mask and the flat photograph are used, the quantification, the
// hole, the image size, the mirror's centre in pixels and the scale.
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
    // The centres are off the pixel grid and the scales differ from case to case.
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
        // The flat photograph is added only in the cases that use it.
        if (c.Plein) photos.push_back(sim.PhotoPlein(5));
        const ResultatPhotos r = ReleveLectures(photos, serie);
        ASSERT_EQ(r.Erreur, "");
        EXPECT_EQ(r.AvecMasque, c.Masque);
        EXPECT_TRUE(r.Avertissements.empty()) << r.Avertissements.front();
        // The scale must be found within 0.2 %: for 2.2 px/mm, within ±0.0044.
        EXPECT_NEAR(r.PixelsParMm, c.PixelsParMm, 0.002 * c.PixelsParMm);
        // Eight curves here, for four zones and two passages; with one passage `FautesDesPhotos`
        // gets four.
        ASSERT_EQ(r.Courbes.size(), 8u);
        double pire = 0, pireSigma = 0;
        for (const CourbeZone& courbe : r.Courbes) {
            ASSERT_TRUE(courbe.Lecture) << courbe.Zone;
            // Both bounds must hold. With a sigma of 0.001 mm the 3σ bound (0.003 mm) is the
            // tighter one; above about 0.00167 mm the 5 µm bound is.
            const double erreur = *courbe.Lecture - sim.Verite(courbe.Zone);
            EXPECT_LT(std::fabs(erreur), 0.005) << "zone " << courbe.Zone;
            EXPECT_LE(std::fabs(erreur), 3 * courbe.Sigma) << "zone " << courbe.Zone;
            pire = std::max(pire, std::fabs(erreur));
            pireSigma = std::max(pireSigma, std::fabs(erreur) / courbe.Sigma);
        }
        // A summary of the worst error and the worst error-to-sigma ratio, written to standard
        // output for each case.
        std::printf("%s : erreur max %.5f mm, |erreur|/σ max %.2f\n", c.Nom, pire, pireSigma);
    }
}

// positions.csv: what is read, and the first fault, with its line.
TEST(LecturesPhotos, PositionsCsv) {
    // This checks a header with CRLF line ends, a decimal comma, a missing passage read as 1 and a
    // blank line that is skipped but still counted. It also checks spaces around a position, a
    // quoted name and a flat photograph written "Plein", which gets no position.
    const ResultatPositions bon = LitPositions("\xEF\xBB\xBFimage;position;passage\r\n"
                                               "a.jpg;12,5\r\n\r\nb.jpg; 12.75 ;2\r\n"
                                               "\"p.jpg\";Plein;\r\n");
    ASSERT_EQ(bon.Erreur, "");
    ASSERT_EQ(bon.Lignes.size(), 3u);
    EXPECT_EQ(bon.Lignes[0].Image, "a.jpg");
    EXPECT_DOUBLE_EQ(*bon.Lignes[0].Position, 12.5);
    EXPECT_EQ(bon.Lignes[0].Passage, 1);
    EXPECT_DOUBLE_EQ(*bon.Lignes[1].Position, 12.75);
    EXPECT_EQ(bon.Lignes[1].Passage, 2);
    EXPECT_EQ(bon.Lignes[1].Ligne, 4);
    EXPECT_EQ(bon.Lignes[2].Image, "p.jpg");
    EXPECT_FALSE(bon.Lignes[2].Position);
    // A spreadsheet's commas, with decimal points.
    const ResultatPositions virgules = LitPositions("image,position\na.jpg,12.5\n");
    ASSERT_EQ(virgules.Lignes.size(), 1u);
    EXPECT_DOUBLE_EQ(*virgules.Lignes[0].Position, 12.5);

    // Each text must give exactly its message and no lines at all: the first fault stops the
    // reading. Text holding only blank lines counts as empty. A passage of 11 and one of 1,5 fail
    // the same range check. "PLEIN" in capitals is still seen as a second flat photograph.
    const std::pair<const char*, const char*> fautes[] = {
        {"", "positions.csv est vide"},
        {"\r\n \n", "positions.csv est vide"},
        {"image;position;passage\n", "positions.csv ne donne la position d'aucune photo"},
        {"image;position\r\na.jpg;12,5\r\nb.jpg;12.3x\r\n",
         "positions.csv, ligne 3 : la position « 12.3x » n'est pas un nombre"},
        {"image;position;passage\na.jpg;12;11\n",
         "positions.csv, ligne 2 : le passage doit aller de 1 à 10"},
        {"image;position;passage\na.jpg;12;1,5\n",
         "positions.csv, ligne 2 : le passage doit aller de 1 à 10"},
        {"image;position\n\n;12\n", "positions.csv, ligne 3 : il manque le nom de l'image"},
        {"image;position\na.jpg;\n", "positions.csv, ligne 2 : il manque la position du couteau"},
        {"image;position\np.jpg;plein\na.jpg;1\nq.jpg;PLEIN\n",
         "positions.csv, ligne 4 : une seule photo plein champ est permise (déjà ligne 2)"},
    };
    for (const auto& [texte, message] : fautes) {
        const ResultatPositions r = LitPositions(texte);
        EXPECT_EQ(r.Erreur, message) << texte;
        EXPECT_TRUE(r.Lignes.empty());
    }
}

// Photographs that cannot be reduced: the fault named, nothing else given; a zone that never
// balances: where to photograph.
TEST(LecturesPhotos, FautesDesPhotos) {
    const Document serie = Miroir();
    ReglagesCouteau reglages;
    reglages.Largeur = 230;
    reglages.Hauteur = 220;
    reglages.Centre = {116, 109};
    reglages.PixelsParMm = 1;
    const SimulationCouteau sim(serie, reglages);
    // 31 photographs at 1 px/mm from 9.9 to 12.9 mm, one passage. The messages number them from 1,
    // so p[3] is photo_1_4.jpg.
    const std::vector<PhotoEntree> photos = sim.Photos(Balayage(9.9, 12.9, 0.1), 1, 3);
    using Retouche = std::function<void(std::vector<PhotoEntree>&)>;
    // Each case spoils a copy of the photographs in one way and names the message expected.
    const std::pair<Retouche, const char*> cas[] = {
        {[](auto& p) { p[3].Image = PhotoGrise{}, p[3].Erreur = "format inconnu"; },
         "l'image « photo_1_4.jpg » est illisible : format inconnu"},
        {[](auto& p) {
             // A consistent 100 × 50 image with 5000 bytes, differing only in size from the
             // others; the message names the first image and the odd one.
             p[5].Image = PhotoGrise{100, 50, std::vector<std::uint8_t>(5000)};
         },
         "les images « photo_1_1.jpg » (230 × 220 pixels) et « photo_1_6.jpg » (100 × 50 pixels) "
         "n'ont pas la même taille"},
        {[](auto& p) {
             // A copy of p[1], at 9.9 + 0.1 = 10.00 mm in the same passage, under another name.
             p.push_back(p[1]);
             p.back().Description.Image = "copie.jpg";
         },
         "les images « photo_1_2.jpg » et « copie.jpg » sont à la même position (10,00 mm) au "
         "passage 1"},
        {[](auto& p) {
             // A uniform grey of 3 on every photograph shows no lit window; nor does a 3 × 1
             // image.
             for (PhotoEntree& e : p)
                 std::fill(e.Image.Gris.begin(), e.Image.Gris.end(), 3);
         },
         "aucune fenêtre éclairée n'apparaît sur les photos"},
        {[](auto& p) {
             for (PhotoEntree& e : p)
                 e.Image = PhotoGrise{3, 1, {255, 0, 255}};
         },
         "aucune fenêtre éclairée n'apparaît sur les photos"},
        {[](auto& p) { p.resize(0); }, "aucune photo n'a de position du couteau"},
    };
    // On any fault nothing else is returned: no curves, windows or usages.
    for (const auto& [retouche, message] : cas) {
        std::vector<PhotoEntree> p = photos;
        retouche(p);
        const ResultatPhotos r = ReleveLectures(p, serie);
        EXPECT_EQ(r.Erreur, message);
        EXPECT_TRUE(r.Courbes.empty() && r.Fenetres.empty() && r.Usages.empty());
    }
    // A zero series diameter leaves no mask to describe, which `ReleveLectures` refuses.
    Document sansDiametre = serie;
    sansDiametre.DiametreSerie = 0;
    EXPECT_EQ(ReleveLectures(photos, sansDiametre).Erreur,
              "Le diamètre de la série et ses zones ne décrivent pas de masque.");

    // Zone 4 balances near 13.5 mm, beyond the last photograph (its right window dark on all of
    // them: the flat photograph shows it); with the system's decimal separator.
    test::SystemeFixe systeme;
    systeme.Separateur = '.';
    std::vector<PhotoEntree> avecPlein = photos;
    avecPlein.push_back(sim.PhotoPlein(8));
    // The fixed system's '.' separator writes the warning's position as 12.90; without a system,
    // as in `r2`, it comes out as 10,90.
    const ResultatPhotos r = ReleveLectures(avecPlein, serie, &systeme);
    ASSERT_EQ(r.Erreur, "");
    ASSERT_EQ(r.Avertissements.size(), 1u);
    EXPECT_EQ(r.Avertissements[0],
              "la zone 4 ne s'équilibre sur aucune photo : photographiez au-delà de 12.90 mm");
    ASSERT_EQ(r.Courbes.size(), 4u);
    EXPECT_TRUE(r.Courbes[2].Lecture && !r.Courbes[3].Lecture);
    // One usage per photograph given, in order, so the last is the flat photograph, which is
    // marked as used.
    ASSERT_EQ(r.Usages.size(), avecPlein.size());
    EXPECT_TRUE(r.Usages.back().Utilisee);
    // Photographed only past its null, zone 1 asks for photographs on the other side.
    std::vector<PhotoEntree> tard(avecPlein.begin() + 10, avecPlein.end());
    const ResultatPhotos r2 = ReleveLectures(tard, serie);
    ASSERT_FALSE(r2.Avertissements.empty());
    EXPECT_EQ(r2.Avertissements[0],
              "la zone 1 ne s'équilibre sur aucune photo : photographiez en deçà de 10,90 mm");
}

} // namespace
} // namespace tarvo
