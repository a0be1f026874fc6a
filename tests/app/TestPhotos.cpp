#include "BancProgramme.h"
#include "app/Commandes.h"
#include "support/SimulationCouteau.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

using A = Action;

// The photographs of the simulated knife as the platform would decode them, by file name.
struct ImagesSimulees final : Images {
    std::map<std::string, PhotoGrise> Photos;
    ImageGrise LitGris(const std::string& chemin) override {
        const auto p = Photos.find(chemin);
        if (p == Photos.end()) return {0, 0, {}, "fichier introuvable"};
        return {p->second.Largeur, p->second.Hauteur, p->second.Gris, {}};
    }
};

// The window's command on a saved document: a folder's photographs chosen through the file
// dialog, their series shown as a mean is, saved on request a line a passage.
struct Photos : ::testing::Test {
    Photos() {
        FormCreate(p, {});
        banc.fichiers.Contenus[Nom] = test::DocumentDeSeries(2);
        banc.dialogues.FichiersChoisis.push_back(Nom);
        FileOpen1Execute(p);
        p.services.images = &images;
        test::ReglagesCouteau r;
        r.Masque = false;
        simulation.emplace(p.Doc, r);
    }
    // Two passages from `debut` to `fin` mm in /photos, and the dialog choosing them.
    void Prend(double debut, double fin) {
        PhotoEntree plein = simulation->PhotoPlein(3);
        std::string csv = "image;position;passage\n" + plein.Description.Image + ";plein;\n";
        images.Photos["/photos/" + plein.Description.Image] = std::move(plein.Image);
        std::vector<double> positions;
        for (double k = debut; k <= fin + 1e-9; k += 0.1) positions.push_back(k);
        for (int passage = 1; passage <= 2; ++passage)
            for (PhotoEntree& e : simulation->Photos(positions, passage, 10u + static_cast<unsigned>(passage))) {
                csv += e.Description.Image + ";" + std::to_string(*e.Description.Position) + ";" +
                       std::to_string(passage) + "\n";
                images.Photos["/photos/" + e.Description.Image] = std::move(e.Image);
            }
        banc.fichiers.Contenus["/photos/positions.csv"] = csv;
        banc.dialogues.FichiersChoisis.push_back("/photos/positions.csv");
    }

    const std::string Nom = "/miroirs/essai.bdc";
    test::BancProgramme banc;
    Programme& p = banc.programme;
    ImagesSimulees images;
    std::optional<test::SimulationCouteau> simulation;
};

TEST_F(Photos, LaSerieDesPhotosMontreeEnregistreeSurDemande) {
    // No positions.csv: the reason, nothing shown.
    banc.dialogues.FichiersChoisis.push_back("/vide/positions.csv");
    ExecuteAction(p, A::PhotosDiametre1);
    ASSERT_EQ(banc.dialogues.Messages.size(), 1u);
    EXPECT_NE(banc.dialogues.Messages[0].Texte.find("n'a pas de fichier positions.csv"), std::string::npos);
    EXPECT_FALSE(p.Moyenne);

    // Photographs that stop short of the zone's null: their page says so, the series is
    // shown with the zone left empty, and nothing is stored.
    Prend(8.5, 10.5);
    ExecuteAction(p, A::PhotosDiametre1);
    ASSERT_TRUE(p.Moyenne && p.Photos) << banc.dialogues.Messages.back().Texte;
    EXPECT_EQ(p.Etat.PageCourante, PagePhotos);
    EXPECT_NE(banc.surface.Ecran.Textes().end(),
              std::find_if(banc.surface.Ecran.Textes().begin(), banc.surface.Ecran.Textes().end(),
                           [](const std::string& t) {
                               return t.rfind("la zone 1 ne s'équilibre sur aucune photo : "
                                              "photographiez au-delà de 10,50 mm", 0) == 0;
                           }));
    EXPECT_EQ(p.Moyenne->Calcul.Serie.Lectures[1][1][1], 0);
    EXPECT_EQ(p.Doc.NombreSeries, 2);

    // The whole sweep: the report at once; saved, a new last series of both passages.
    Prend(8.5, 15.5);
    ExecuteAction(p, A::PhotosDiametre1);
    EXPECT_EQ(p.Etat.PageCourante, PageBulletin);
    EXPECT_TRUE(p.Actions.Active(A::Photos));
    ExecuteAction(p, A::EnregistreMoyenne);
    EXPECT_FALSE(p.Moyenne || p.Photos);
    EXPECT_EQ(p.Doc.NombreSeries, 3);
    EXPECT_TRUE(p.Doc.Modifie);
    for (int passage = 1; passage <= 2; ++passage) {
        EXPECT_EQ(p.Doc.Lectures[0][static_cast<std::size_t>(passage)][1], 1);
        EXPECT_NEAR(p.Doc.Lectures[1][static_cast<std::size_t>(passage)][1], simulation->Verite(1), 0.005);
    }
    EXPECT_EQ(p.Doc.Lectures[0][3][1], 0);
    EXPECT_EQ(p.Doc.Commentaire, "Lectures de 143 photographies\r\nD1 : photos");
}

} // namespace
} // namespace tarvo
