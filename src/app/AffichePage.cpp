/*
 * Draws the current page and resets the window for a new document. AffichePage refreshes the Save
 * command and the memo, builds a page context from the program and hands it to the one drawer
 * chosen by PageCourante; the analysis page is drawn again when its uncertainties are ready. The
 * window reset paints the page bitmap, disables the commands that need a document and ends with
 * the model's own reset.
 */
#include "app/Commandes.h"
#include "app/Principale.h"
#include "app/Programme.h"
#include "pages/analyse/PageAnalyse.h"
#include "pages/bulletin/PageBulletin.h"
#include "pages/caracteristiques/PageCaracteristiques.h"
#include "pages/feuille/PageFeuille.h"
#include "pages/historique/PageHistorique.h"
#include "pages/mesures/PageMesures.h"
#include "pages/ombres/PageOmbres.h"
#include "pages/photos/PagePhotos.h"

namespace tarvo {

void AffichePage(Programme& p) {
    // Save only for a changed document that already has a file name; an untitled one goes through
    // Save As.
    p.Actions.Active(Action::FileSave1, p.Doc.Modifie && !p.Doc.NomFichier.empty());
    ContextePage contexte = p.Contexte();
    p.principale.FixeTexteNote(contexte.doc.Note);
    // A PageCourante outside these ten values leaves the page undrawn.
    if (p.Etat.PageCourante == PageCaracteristiques) {
        AfficheCaracteristiques(contexte);
    } else if (p.Etat.PageCourante == PageBulletin) {
        AfficheBulletin(contexte);
        // The drawer put the last series' comment back in the memo's text.
        p.principale.FixeTexteNote(contexte.doc.Note);
    } else if (p.Etat.PageCourante == PageFeuille) {
        AfficheFeuille(contexte);
    } else if (p.Etat.PageCourante == PageMesures) {
        AfficheMesures(contexte, ModeMesures::Consultation);
    } else if (p.Etat.PageCourante == PageNouvellesMesures) {
        AfficheMesures(contexte, ModeMesures::Nouvelles);
    } else if (p.Etat.PageCourante == PageEditionMesures) {
        AfficheMesures(contexte, ModeMesures::Edition);
    } else if (p.Etat.PageCourante == PageAnalyse) {
        AfficheAnalyse(contexte);
    } else if (p.Etat.PageCourante == PageHistorique) {
        AfficheHistorique(contexte);
    } else if (p.Etat.PageCourante == PageOmbres) {
        AfficheOmbres(contexte);
    } else if (p.Etat.PageCourante == PagePhotos) {
        AffichePhotos(contexte);
    }
}

void Programme::IncertitudesPretes() {
    // A print job draws its page once, with what it has: no second drawing inside it.
    if (Etat.PageCourante == PageAnalyse && !Etat.ModeImpression) AffichePage(*this);
}

void InitialiseDocumentFenetre(Programme& p) {
    Canvas& canvas = p.surface.CanvasFenetre();
    // The brush is put back after the fill so the solid style does not carry over into later
    // drawing.
    const Brosse brosse = canvas.BrosseCourante();
    canvas.FixeStyleBrosse(StyleBrosse::Plein);
    canvas.RemplitRectangle(0, 0, p.surface.LargeurControle(Controle::Fenetre),
                            p.surface.HauteurControle(Controle::Fenetre));
    canvas.FixeBrosse(brosse);
    p.services.fenetre.FixeTitre("Tarvo");
    // Commands that need a loaded document stay off until one is loaded; Print is turned on.
    for (Action a : {Action::FileSave1, Action::Feuille_Travail, Action::NouvellesMesures,
                     Action::EditionDesMesures, Action::BulletinDeControle, Action::Analyse,
                     Action::Historique, Action::MoyenneSeries, Action::EnregistreMoyenne,
                     Action::Ombres, Action::MasqueCouder, Action::PhotosDiametre1,
                     Action::PhotosDiametre2, Action::Photos})
        p.Actions.Active(a, false);
    p.Actions.Active(Action::Imprimer1, true);
    p.principale.FixeTexteNote("");
    p.Etat.NouvelleSerie = false;
    // The model's reset comes last, with today's date from the system.
    InitialiseDocument(p.Doc, p.services.systeme.Aujourdhui());
}

} // namespace tarvo
