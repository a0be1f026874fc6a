/*
 * Builds folders of simulated knife photographs as JPEG files with a positions.csv, then reads
 * them back through the program, either by ChargePhotos or through the command line, and compares
 * each zone's reading with the simulation's truth. The fixture opens the example document once per
 * test, and every folder and command works on that series. Dossier replaces the shared simulation
 * each time it runs, so Verite always answers for the folder written last. The first test covers
 * masked and bare mirrors. The second checks that the command writes nothing when the set is
 * incomplete or missing, and appends one series when the set is complete.
 */
#include "ApplicationQt.h"
#include "app/PhotosEnCours.h"
#include "cli/DialoguesEnregistres.h"
#include "cli/LigneCommande.h"
#include "cli/Ouverture.h"
#include "posix/FichiersPosix.h"
#include "shell/ImagesQt.h"
#include "support/SimulationCouteau.h"
#include "support/SystemeFixe.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <cmath>
#include <sstream>

#include <gtest/gtest.h>

namespace tarvo {
namespace {

// Photographs of the simulated knife saved as JPEG files (quality 90) with their
// positions.csv, decoded by Qt, reduced by the program: the readings of every zone against
// the simulation's truth, through the whole chain the user's files take.
struct PhotosJpeg : ::testing::Test {
    PhotosJpeg() {
        test::ApplicationQt();
        DialoguesEnregistres dialogues;
        EXPECT_TRUE(OuvreDocumentSansFenetre(doc, Exemple(), systeme.Jour, std::nullopt, fichiers,
                                             dialogues, &systeme));
    }
    static std::string Exemple() { return std::string(TARVO_SOURCE_DIR) + "/examples/miroir-200-f6.bdc"; }

    // The folder of one set: the knife from `debut` to `fin` mm every 0.125 mm, two passages.
    std::string Dossier(const char* nom, bool masque, bool plein, double debut, double fin) {
        const QString chemin = racine.filePath(nom);
        QDir().mkpath(chemin);
        test::ReglagesCouteau r;
        r.Largeur = 560;
        r.Hauteur = 420;
        r.Centre = {277, 213};
        r.PixelsParMm = 1.8;
        r.Masque = masque;
        // emplace discards any earlier simulation. The second test writes "complet" and then
        // "court" with the same settings, and a zone's truth does not depend on the positions
        // photographed, so the truths it checks are those of the full set.
        simulation.emplace(doc, r);
        std::string csv = "image;position;passage\n";
        const auto ecrit = [&](const PhotoEntree& p) {
            const auto rvb = test::SimulationCouteau::Rvb(p.Image);
            // The QImage borrows rvb's bytes without copying them, with a stride of three bytes
            // per pixel. It is saved before rvb goes out of scope at the end of the lambda.
            QImage image(rvb.data(), p.Image.Largeur, p.Image.Hauteur, 3 * p.Image.Largeur,
                         QImage::Format_RGB888);
            EXPECT_TRUE(image.save(chemin + "/" + QString::fromStdString(p.Description.Image), "JPEG", 90));
            // The flat photograph has no position, so its row reads "plein" in the position
            // column.
            csv += p.Description.Image + ";" +
                   (p.Description.Position ? std::to_string(*p.Description.Position) : "plein") + ";" +
                   std::to_string(p.Description.Passage) + "\n";
        };
        // When present, the flat photograph comes first, with seed 7.
        if (plein) ecrit(simulation->PhotoPlein(7));
        std::vector<double> positions;
        // From 9.0 to 14.5 this gives 45 positions; the 1e-9 keeps the last one despite
        // accumulated sums. Two passages of 45 plus the flat one make the 91 photographs that the
        // second test finds in the comment.
        for (double k = debut; k <= fin + 1e-9; k += 0.125) positions.push_back(k);
        for (int passage = 1; passage <= 2; ++passage)
            for (const PhotoEntree& p : simulation->Photos(positions, passage, 100u * static_cast<unsigned>(passage)))
                ecrit(p);
        QFile f(chemin + "/positions.csv");
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(csv.c_str());
        return chemin.toStdString();
    }

    // Runs one command line as the program would. Standard output is discarded, the error text is
    // returned in `erreurs`, and the exit status is the result.
    int Commande(std::vector<std::string> arguments, std::string& erreurs) {
        const AnalyseCli a = AnalyseLigneCommande(arguments, systeme);
        EXPECT_TRUE(a.Options.has_value()) << a.Erreur;
        std::ostringstream sortie, e;
        ImagesQt images(systeme);
        ContexteCli contexte{fichiers, systeme, sortie, e, &images};
        const int statut = ExecuteCommande(*a.Options, contexte);
        erreurs = e.str();
        return statut;
    }

    // Removes every folder it holds when the fixture is destroyed.
    QTemporaryDir racine;
    FichiersPosix fichiers;
    test::SystemeFixe systeme;
    Document doc;
    std::optional<test::SimulationCouteau> simulation;
};

TEST_F(PhotosJpeg, ChaqueZoneAMoinsDeCinqMicronsAvecEtSansMasque) {
    const struct {
        const char* nom;
        bool masque, plein;
    } cas[] = {{"masque-plein", true, true}, {"masque", true, false}, {"disque-plein", false, true}};
    for (const auto& c : cas) {
        const std::string dossier = Dossier(c.nom, c.masque, c.plein, 9.0, 14.5);
        ImagesQt images(systeme);
        const ChargementPhotos charge = ChargePhotos(fichiers, images, dossier, doc, systeme);
        ASSERT_TRUE(charge.Photos) << c.nom << " : " << charge.Erreur;
        const ResultatPhotos& r = charge.Photos->Resultat;
        EXPECT_EQ(r.AvecMasque, c.masque) << c.nom;
        // Each curve carries its zone and passage; every curve must hold a reading.
        ASSERT_EQ(r.Courbes.size(), 8u) << c.nom;
        for (const CourbeZone& z : r.Courbes) {
            ASSERT_TRUE(z.Lecture) << c.nom << " zone " << z.Zone;
            // Verite takes no passage, so both passages of a zone face the same truth.
            const double erreur = *z.Lecture - simulation->Verite(z.Zone);
            // 0.005 mm is the five microns of the test's name. The reading must also lie within
            // three of the program's own sigmas.
            EXPECT_LT(std::abs(erreur), 0.005) << c.nom << " zone " << z.Zone << " passage " << z.Passage;
            EXPECT_LE(std::abs(erreur), 3 * z.Sigma) << c.nom << " zone " << z.Zone << " σ " << z.Sigma;
        }
    }
}

TEST_F(PhotosJpeg, LaCommandeEnregistreOuNeTouchePasAuFichier) {
    const std::string complet = Dossier("complet", true, true, 9.0, 14.5);
    // This folder stops at 12.0 mm, which is 25 positions per passage.
    const std::string court = Dossier("court", true, true, 9.0, 12.0);
    const std::string sortie = racine.filePath("sortie.bdc").toStdString();
    std::string erreurs;
    // A zone beyond the photographed positions: the reason, status 1, nothing written.
    EXPECT_EQ(Commande({"--save-as", sortie, "--photos", court, Exemple()}, erreurs), 1);
    EXPECT_NE(erreurs.find("ne s'équilibre sur aucune photo : photographiez au-delà de 12,00 mm"),
              std::string::npos)
        << erreurs;
    EXPECT_FALSE(QFile::exists(QString::fromStdString(sortie)));
    // A folder that does not exist fails for want of positions.csv, again with status 1 and no
    // file.
    EXPECT_EQ(Commande({"--save-as", sortie, "--photos", racine.filePath("absent").toStdString(), Exemple()}, erreurs), 1);
    EXPECT_NE(erreurs.find("positions.csv"), std::string::npos) << erreurs;
    EXPECT_FALSE(QFile::exists(QString::fromStdString(sortie)));
    // The whole set: a new last series of two lines on diameter 1, its comment its source.
    EXPECT_EQ(Commande({"--save-as", sortie, "--photos", complet, Exemple()}, erreurs), 0) << erreurs;
    Document relu;
    DialoguesEnregistres dialogues;
    ASSERT_TRUE(OuvreDocumentSansFenetre(relu, sortie, systeme.Jour, std::nullopt, fichiers, dialogues, &systeme));
    EXPECT_EQ(relu.NombreSeries, doc.NombreSeries + 1);
    // The new series becomes the current one.
    EXPECT_EQ(relu.SerieCourante, relu.NombreSeries);
    EXPECT_EQ(relu.Lectures[0][LigneMoyennes][1], 2);
    // rfind from position 0 is a starts-with test.
    EXPECT_EQ(relu.Commentaire.rfind("Lectures de 91 photographies", 0), 0u) << relu.Commentaire;
    for (int z = 1; z <= 4; ++z)
        EXPECT_NEAR(relu.Lectures[static_cast<std::size_t>(z)][1][1], simulation->Verite(z), 0.005);
}

} // namespace
} // namespace tarvo
