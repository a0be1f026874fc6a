/*
 * Shared pieces of the page drawers: the shape of the mirror read from the conic constant, the
 * window state of each page, and the screen and paper headers and footers. EtatFenetre looks the
 * page up in the EtatsPages table and applies its row to the Surface. The screen helpers share a
 * fixed layout: a series selector box at x 19–117 and a name line starting at x 71. The paper
 * header centres a title, right-aligns a date and centres a name line beneath it. Every drawing
 * helper sets its font before it measures text, because the widths it centres on depend on that
 * font.
 */
#include "pages/commun/EnteteEtPied.h"

#include "document/Conversions.h"
#include "document/Document.h"
#include "optics/TexteEnLangue.h"
#include "pages/commun/IdentifiantsPages.h"

#include <array>

namespace tarvo {

// Open bounds, so K counts as parabolic only within 0.001 of −1: −1.0005 is parabolic, while
// −1.001 and −0.999 are not.
bool EstParabolique(double k) {
    return k > -1.001 && k < -0.999;
}

// Spherical only when K lies strictly within 0.001 of zero. The two ranges never overlap, so the
// order of the tests elsewhere does not matter.
bool EstSpherique(double k) {
    return k > -0.001 && k < 0.001;
}

// Untranslated suffix for paper titles. The leading space lets it be appended straight to a title,
// and any other K adds nothing.
std::string SuffixeForme(double k) {
    if (EstParabolique(k)) return " parabolique";
    if (EstSpherique(k)) return " sphérique";
    return std::string();
}

// The same three-way choice as SuffixeForme, but it picks one of three whole titles and translates
// it in the "Pages" context.
std::string TitreDeForme(Systeme& systeme, const TitreParForme& titre, double k) {
    if (EstParabolique(k)) return systeme.Traduit("Pages", titre.Parabolique);
    if (EstSpherique(k)) return systeme.Traduit("Pages", titre.Spherique);
    return systeme.Traduit("Pages", titre.Quelconque);
}

namespace {

// One row of window state per page: the toolbar button shown down, the help context, the print
// hint key, whether the status bar is set and to what, and whether the cancel button is shown.
struct EtatPage {
    std::string_view Page;
    BoutonPage Bouton;
    int ContexteAide;
    std::string_view ConseilImprimer;
    bool AvecStatut;
    std::string_view Statut;
    bool Annuler;
};

// Shared by the rows of the three measure pages.
constexpr std::string_view ImprimerMesures =
    TARVO_NOOP("Pages", "Imprimer |Imprimer ce tableau de mesures");
constexpr std::string_view CliquerCellule =
    TARVO_NOOP("Pages", "Cliquer sur la cellulle à modifier");

// PageMasque has no row, so EtatFenetre changes nothing for it. A row with AvecStatut and an empty
// Statut clears the status bar, while AvecStatut false leaves the bar as it was.
constexpr std::array<EtatPage, 10> EtatsPages{{
    {PageCaracteristiques, BoutonPage::ToolCaracteristiques, 3100,
     TARVO_NOOP("Pages", "Imprimer |Imprimer le document affiché"), true, "", false},
    {PageFeuille, BoutonPage::ToolTravail, 3200,
     TARVO_NOOP("Pages", "Imprimer |Imprimer la feuille de travail"), true, "", false},
    {PageMesures, BoutonPage::ToolAnciennes, 3300, ImprimerMesures, true,
     TARVO_NOOP("Pages", "Utiliser les flèches pour changer de série de mesures"), false},
    {PageNouvellesMesures, BoutonPage::ToolNouvelles, 3300, ImprimerMesures, true, CliquerCellule,
     true},
    {PageEditionMesures, BoutonPage::ToolEdition, 3300, ImprimerMesures, true, CliquerCellule,
     false},
    {PageBulletin, BoutonPage::ToolBulletin, 3400,
     TARVO_NOOP("Pages", "Imprimer |Imprimer le bulletin de contrôle"), false, "", false},
    {PageAnalyse, BoutonPage::ToolAnalyse, 3500,
     TARVO_NOOP("Pages", "Imprimer |Imprimer l'analyse du miroir"), false, "", false},
    {PageHistorique, BoutonPage::ToolHistorique, 3600,
     TARVO_NOOP("Pages", "Imprimer |Imprimer l'historique du miroir"), false, "", false},
    {PageOmbres, BoutonPage::ToolOmbres, 3700,
     TARVO_NOOP("Pages", "Imprimer |Imprimer les ombres simulées"), false, "", false},
    {PagePhotos, BoutonPage::Aucun, 3800,
     TARVO_NOOP("Pages", "Imprimer |Imprimer les photos et leurs lectures"), false, "", false},
}};

// Place of `Bouton_Annuler` on the new-series page.
constexpr int GaucheAnnuler = 467;
constexpr int HautAnnuler = 64;

} // namespace

// Gives the page bitmap `Fenetre` and the frame `Fiche` the same width in one call.
void FixeLargeurPage(Surface& surface, int largeur) {
    surface.FixeLargeurControle(Controle::Fenetre, largeur);
    surface.FixeLargeurFiche(largeur);
}

namespace {

// A linear search of EtatsPages, so an unknown page changes nothing. The systeme pointer is passed
// on to TexteEnLangue as it is, including nullptr.
void EtatFenetre(Surface& surface, std::string_view page, Systeme* systeme) {
    for (const EtatPage& etat : EtatsPages) {
        if (etat.Page != page) continue;
        surface.EnfonceBoutonPage(etat.Bouton);
        surface.FixeContexteAide(etat.ContexteAide);
        // An empty status stays empty: it is no text of the catalogue.
        if (etat.AvecStatut)
            surface.FixeTexteStatut(etat.Statut.empty() ? std::string()
                                                        : TexteEnLangue(systeme, etat.Statut));
        // The print hint is set on every listed page, translated like the status text.
        surface.FixeConseilImprimer(TexteEnLangue(systeme, etat.ConseilImprimer));
        if (etat.Annuler)
            surface.PlaceControle(Controle::BoutonAnnuler, GaucheAnnuler, HautAnnuler);
        // Visibility is set on every listed page, so the cancel button placed for the new-series
        // page is hidden again on the others.
        surface.AfficheControle(Controle::BoutonAnnuler, etat.Annuler);
        // The shadows' setting boxes belong to their page alone; it shows them itself.
        if (page != PageOmbres)
            for (const Controle c :
                 {Controle::ReglageZone, Controle::ReglageLignes, Controle::ReglageDecalage})
                surface.AfficheControle(c, false);
        // Page identifiers are distinct in the table, so the first match is the only one.
        return;
    }
}

} // namespace

// Translates the status and print hint through this system.
void EtatFenetrePage(Surface& surface, std::string_view page, Systeme& systeme) {
    EtatFenetre(surface, page, &systeme);
}

// Same as the other overload, with no system passed to TexteEnLangue.
void EtatFenetrePage(Surface& surface, std::string_view page) {
    EtatFenetre(surface, page, nullptr);
}

// Measures TitreSonde in Arial at height 30, bold. True when it fits in LargeurSondeMax; the font
// must be set first because the width depends on it.
bool SondePolices(Canvas& canvas) {
    canvas.FixeNomPolice(PoliceArial);
    canvas.FixeHauteurPolice(30);
    canvas.FixeGras(true);
    return canvas.LargeurTexte(TitreSonde) <= LargeurSondeMax;
}

// Centres the title at the top of the page (y 0): a 300 px title on an 800 px page starts at x
// 250. A title wider than the page gets a negative left. Bold only with small fonts.
TitreDessine DessineTitreEcran(Canvas& canvas, int largeurPage, std::string_view titre, int hauteur,
                               bool petitesPolices) {
    canvas.FixeNomPolice(PoliceArial);
    canvas.FixeHauteurPolice(hauteur);
    canvas.FixeGras(petitesPolices);
    TitreDessine t;
    t.Largeur = canvas.LargeurTexte(titre);
    t.Hauteur = canvas.HauteurTexte(titre);
    t.Gauche = (largeurPage - t.Largeur) / 2;
    canvas.EcritTexte(t.Gauche, 0, titre);
    return t;
}

// Writes the date in Arial 14, regular, at y 7, and returns its width so the caller can place what
// follows.
int DessineDateEcran(Canvas& canvas, int abscisse, std::string_view date) {
    canvas.FixeNomPolice(PoliceArial);
    canvas.FixeHauteurPolice(14);
    canvas.FixeGras(false);
    canvas.EcritTexte(abscisse, 7, date);
    return canvas.LargeurTexte(date);
}

// Right-aligns the translated "de " so that it ends at x 67, and starts the name at x 71, leaving
// a 4 px gap. Uses whatever font is current.
void DessineNomEcran(Canvas& canvas, Systeme& systeme, int y, std::string_view intitule) {
    const std::string de = systeme.Traduit("Pages", "de ");
    canvas.EcritTexte(67 - canvas.LargeurTexte(de), y, de);
    canvas.EcritTexte(71, y, intitule);
}

// The arrows sit at x 20 and x 100. The outer rectangle frames the whole selector, and the inner
// one (37–100) frames the number that DessineTexteSerie centres.
void CadreSelecteurSeries(Surface& surface, Canvas& canvas) {
    for (const Controle precedente : {Controle::DownRelache, Controle::DownNeutre})
        surface.PlaceControle(precedente, 20, 3);
    for (const Controle suivante : {Controle::UpRelache, Controle::UpNeutre})
        surface.PlaceControle(suivante, 100, 3);
    canvas.Rectangle(19, 1, 117, 20);
    canvas.Rectangle(37, 1, 100, 20);
}

// The series number replaces %1 in the translated pattern.
std::string TexteNumeroSerie(Systeme& systeme, int serie) {
    return Remplace(systeme.Traduit("Pages", "Série N°%1"), {std::to_string(serie)});
}

void DessineNumeroSerie(Canvas& canvas, Systeme& systeme, int serie) {
    DessineTexteSerie(canvas, TexteNumeroSerie(systeme, serie));
}

// Centres the text in the 64 × 16 box at (36, 3): a text 40 px wide starts at x 36 + 12 = 48.
void DessineTexteSerie(Canvas& canvas, std::string_view texte) {
    canvas.FixeNomPolice(PoliceArial);
    canvas.FixeHauteurPolice(13);
    canvas.FixeGras(false);
    canvas.EcritTexte(36 + (64 - canvas.LargeurTexte(texte)) / 2,
                      3 + (16 - canvas.HauteurTexte(texte)) / 2, texte);
}

namespace {

// The title, the date and the name line of the paper header.
int Entete(Canvas& canvas, const std::string& titre, std::string_view date,
           const std::string& ligneNom, bool nomGras) {
    // Title at size 20, centred at y 0. The date is at size 10 with its bottom level with the
    // title's. The name line goes just below the title. Returns only the title's height.
    const int largeurPage = canvas.Largeur();
    canvas.FixeTaillePolice(20);
    const int hauteurTitre = canvas.HauteurTexte(titre);
    canvas.EcritTexte((largeurPage - canvas.LargeurTexte(titre)) / 2, 0, titre);

    canvas.FixeTaillePolice(10);
    // "MM" is only measured, never written, so the date stops two M-widths short of the right
    // edge.
    const std::string dateMM = std::string(date) + "MM";
    canvas.EcritTexte(largeurPage - canvas.LargeurTexte(dateMM),
                      hauteurTitre - canvas.HauteurTexte(date), date);
    // An empty name line draws nothing. Bold is reset afterwards so that it does not carry over to
    // later text.
    if (!ligneNom.empty()) {
        canvas.FixeGras(nomGras);
        canvas.EcritTexte((largeurPage - canvas.LargeurTexte(ligneNom)) / 2, hauteurTitre,
                          ligneNom);
        canvas.FixeGras(false);
    }
    return hauteurTitre;
}

// Sets a solid white brush, then writes the footer text followed by `AdresseAuteur`, centred at y.
void PiedPapier(Canvas& canvas, int y, std::string_view texte) {
    canvas.FixeCouleurBrosse(Blanc);
    canvas.FixeStyleBrosse(StyleBrosse::Plein);
    const std::string pied = std::string(texte) + std::string(AdresseAuteur);
    canvas.EcritTexte((canvas.Largeur() - canvas.LargeurTexte(pied)) / 2, y, pied);
}

} // namespace

// Untranslated header: the title plus the shape suffix, and "de " plus the name. An empty Intitule
// gives no name line.
int DessineEntetePapier(Canvas& canvas, const Document& doc, std::string_view titre,
                        std::string_view date, bool nomGras) {
    return Entete(canvas, std::string(titre) + SuffixeForme(doc.CoefDeformation), date,
                  doc.Intitule.empty() ? std::string() : "de " + FormeAffichable(doc.Intitule),
                  nomGras);
}

// Translated header: the title is chosen by shape, and the name is placed into "de %1" in the
// user's language.
int DessineEntetePapier(Canvas& canvas, Systeme& systeme, const Document& doc,
                        const TitreParForme& titre, std::string_view date, bool nomGras) {
    return Entete(canvas, TitreDeForme(systeme, titre, doc.CoefDeformation), date,
                  doc.Intitule.empty() ? std::string()
                                       : Remplace(systeme.Traduit("Pages", "de %1"),
                                                  {FormeAffichable(doc.Intitule)}),
                  nomGras);
}

// The footer text translated before it is written.
void DessinePiedPapier(Canvas& canvas, int y, Systeme& systeme) {
    PiedPapier(canvas, y, systeme.Traduit("Pages", TextePied));
}

// The footer text written untranslated.
void DessinePiedPapier(Canvas& canvas, int y) {
    PiedPapier(canvas, y, TextePied);
}

} // namespace tarvo
