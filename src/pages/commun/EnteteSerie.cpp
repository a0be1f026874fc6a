/*
 * Screen helpers for the pages that show one series: clearing the page, the series arrows and
 * status text, a displayed mean of series, and a title fitted to a fixed width. SelecteurSeries
 * combines the status text, VisibiliteFleches and the selector frame. A mean shown in place of the
 * series disables browsing and labels the page with its own text.
 */
#include "pages/commun/EnteteSerie.h"

#include "optics/MoyenneSeries.h"
#include "pages/commun/EnteteEtPied.h"

#include <algorithm>
#include <string>

namespace tarvo {

namespace {

constexpr int HauteurTitre = 20;
// The title is redrawn at the height that makes it about 6500 / 20 = 325 px wide.
constexpr int LargeurTitreVisee = 6500;

} // namespace

// Fills with a default brush over the wider of the window and the page, so that nothing of a wider
// previous page is left; then refreshes command states.
void EffaceEcran(Surface& surface, Canvas& c, int largeurPage) {
    c.FixeBrosse(Brosse{});
    c.FixePlume(Plume{});
    c.RemplitRectangle(0, 0, std::max(surface.LargeurControle(Controle::Fenetre), largeurPage),
                       surface.HauteurControle(Controle::Fenetre));
    surface.MetAJourActions();
}

// With 3 series and series 1 current, up is live and down neutral. While a mean is shown, or
// Mesures is disabled, both arrows are neutral.
void VisibiliteFleches(Surface& surface, const Document& doc, bool moyenne) {
    const bool mesures = surface.MesuresActive() && !moyenne;
    const int serie = doc.SerieCourante;
    surface.AfficheControle(Controle::UpRelache, mesures && serie < doc.NombreSeries);
    surface.AfficheControle(Controle::UpNeutre, !mesures || serie == doc.NombreSeries);
    surface.AfficheControle(Controle::DownRelache, mesures && serie >= 2);
    surface.AfficheControle(Controle::DownNeutre, !mesures || serie <= 1);
}

// The mean's status takes priority. Otherwise the browsing hint appears only with more than one
// series, and in every other case the status bar is left as it was.
void SelecteurSeries(Surface& surface, Systeme& systeme, Canvas& c, const Document& doc,
                     const MoyenneAffichee* moyenne) {
    if (moyenne)
        surface.FixeTexteStatut(StatutMoyenne(systeme, *moyenne));
    else if (surface.MesuresActive() && doc.NombreSeries > 1)
        surface.FixeTexteStatut(systeme.Traduit("Pages", StatutSeries));
    VisibiliteFleches(surface, doc, moyenne != nullptr);
    CadreSelecteurSeries(surface, c);
}

// Without source numbers the stored label is used as it is.
std::string LibelleMoyenneAffichee(Systeme& systeme, const MoyenneAffichee& moyenne) {
    return moyenne.Sources.empty() ? moyenne.Libelle : LibelleMoyenne(moyenne.Sources, &systeme);
}

void DessineMoyenneEcran(Canvas& c, Systeme& systeme, int y, const Document& doc,
                         const MoyenneAffichee& moyenne) {
    // DessineTexteSerie changes the font, so the body font is saved and restored around it.
    const Police corps = c.PoliceCourante();
    DessineTexteSerie(c, moyenne.Photos ? systeme.Traduit("Pages", "Photos")
                                        : systeme.Traduit("Pages", "Moyenne"));
    c.FixePolice(corps);
    const std::string libelle = LibelleMoyenneAffichee(systeme, moyenne);
    if (doc.Intitule.empty())
        c.EcritTexte(71, y, libelle);
    else
        DessineNomEcran(c, systeme, y, doc.Intitule + " — " + libelle);
}

std::string StatutMoyenne(Systeme& systeme, const MoyenneAffichee& moyenne) {
    return Remplace(systeme.Traduit("Pages", "%1, non enregistrée : Affichage, Enregistrer comme "
                                             "nouvelle série, pour la garder"),
                    {LibelleMoyenneAffichee(systeme, moyenne)});
}

// Measures at height 20, then scales the height so the title is about 6500 / width px: a title 260
// px wide at 20 becomes height 25, about 325 px wide. A zero width keeps height 20. Returns the
// title height plus its 5 px top offset.
int TitreAjuste(Canvas& c, const MiseEnPage& m, std::string_view titre) {
    c.FixeHauteurPolice(HauteurTitre);
    c.FixeGras(m.PetitesPolices);
    const int largeur = c.LargeurTexte(titre);
    c.FixeHauteurPolice(largeur > 0 ? std::max(1, LargeurTitreVisee / largeur) : HauteurTitre);
    c.EcritTexte((m.AbscisseDate + 120 - c.LargeurTexte(titre)) / 2, 5, titre);
    return c.HauteurTexte(titre) + 5;
}

} // namespace tarvo
