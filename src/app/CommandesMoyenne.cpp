/*
 * Handles the mean of several series: which commands may keep it on screen, leaving it, building
 * it from series chosen in a list, and appending it to the document as a new series. The mean
 * lives in p.Moyenne, with p.Photos beside it when it comes from photographs, and is shown in
 * place of the series in memory. Building the mean reads the series back from the saved file and
 * appending it extends the document, so both refuse while changes are unsaved.
 */
#include "app/Commandes.h"
#include "app/MetAJourActions.h"
#include "app/NouvelleSerie.h"
#include "app/Programme.h"
#include "platform/Traduction.h"

namespace tarvo {

namespace {

constexpr const char* SauvegarderAvantMoyenne = TARVO_NOOP(
    "Programme", "Il faut d'abord sauvegarder le fichier pour faire la moyenne de séries.");
constexpr const char* SauvegarderAvantAjout =
    TARVO_NOOP("Programme", "Il faut d'abord sauvegarder le fichier pour ajouter la moyenne "
                            "comme nouvelle série.");
constexpr const char* SauvegarderAvantPhotos =
    TARVO_NOOP("Programme", "Il faut d'abord sauvegarder le fichier pour ajouter les lectures des "
                            "photos comme nouvelle série.");
constexpr const char* TitreMoyenne = TARVO_NOOP("Programme", "Tarvo - Moyenne des séries");
constexpr const char* TexteMoyenne = TARVO_NOOP(
    "Programme", "Cochez au moins deux séries à réunir. Elles doivent avoir le même diamètre, la "
                 "même focale et le même trou central : celles qui ne peuvent pas entrer dans "
                 "la moyenne sont grisées, avec la raison.");

} // namespace

// Any command not listed here loses the mean before it runs.
bool GardeLaMoyenne(const Programme& p, Action a) {
    switch (a) {
    case Action::Imprimer1:
    case Action::Aide:
    case Action::Apropos:
    case Action::Couper1:
    case Action::Copier1:
    case Action::Coller1:
    case Action::BulletinDeControle:
    case Action::Analyse:
    case Action::Historique:
    case Action::Ombres:
    case Action::MasqueCouder:
    case Action::MoyenneSeries:
    case Action::EnregistreMoyenne:
    case Action::Photos:
        return true;
    case Action::PhotosDiametre1:
    case Action::PhotosDiametre2:
        // The other diameter's photographs join those shown.
        return p.Photos.has_value();
    case Action::PageMoins:
    case Action::PagePlus:
        // On the history they turn the table's pages, the mean's line with them.
        return p.Etat.PageCourante == PageHistorique;
    default:
        return false;
    }
}

// Mean and photos are dropped together, with the pages' pointers to them, and the commands are
// updated for a document with no mean shown.
void QuitteMoyenne(Programme& p) {
    if (!p.Moyenne) return;
    p.Moyenne.reset();
    p.Photos.reset();
    p.Pages.Moyenne = nullptr;
    p.Pages.Photos = {};
    MetAJourActions(p.Doc, p.Actions, false);
}

void MoyenneSeriesExecute(Programme& p) {
    if (p.surface.ControleVisible(Controle::Saisie)) ValideEditeur(p);
    Document& doc = p.Doc;
    Systeme& systeme = p.services.systeme;
    // The series are read back from the file, so the file must exist and hold every change.
    if (doc.Modifie || doc.ModifieBulletin || doc.NomFichier.empty()) {
        p.services.dialogues.Message(systeme.Traduit("Programme", SauvegarderAvantMoyenne));
        return;
    }
    // Every series as the file holds it.
    const std::vector<Document> series = SeriesDuFichier(p.services.fichiers, doc.NomFichier);
    if (series.size() < 2) {
        p.services.dialogues.Message(systeme.Traduit(
            "Programme", "Il faut au moins deux séries mesurées pour en faire la moyenne."));
        return;
    }
    const char sep = systeme.SeparateurDecimal();
    DialogueListe liste{systeme.Traduit("Programme", TitreMoyenne),
                        systeme.Traduit("Programme", TexteMoyenne),
                        static_cast<int>(series.size()),
                        {},
                        2};
    // Given the check states, it rebuilds every line. With checks {no, yes, no}, series 1 is the
    // reference: series 0 and 2 are greyed when MotifIncompatible gives a reason against it,
    // series 1 only when MotifSansLigne does; with nothing checked every series is tested by
    // MotifSansLigne alone.
    liste.Etat = [&](const std::vector<bool>& coches) {
        // The first series checked is the reference the others must agree with.
        const Document* reference = nullptr;
        for (std::size_t i = 0; i < coches.size() && !reference; ++i)
            if (coches[i]) reference = &series[i];
        std::vector<ElementListe> elements;
        for (const Document& s : series) {
            ElementListe e;
            e.Libelle = Remplace(systeme.Traduit("Programme", "Série %1 — %2 — %3"),
                                 {std::to_string(s.SerieCourante), systeme.DateCourte(s.DateSerie),
                                  LignesDeSerie(s, &systeme)});
            auto motif = reference && reference != &s
                             ? MotifIncompatible(*reference, s, sep, &systeme)
                             : MotifSansLigne(s, &systeme);
            e.Actif = !motif;
            e.Motif = motif.value_or("");
            elements.push_back(std::move(e));
        }
        return elements;
    };
    const auto choix = p.services.dialogues.ChoisitDansListe(liste);
    // A cancelled dialog or fewer than two series chosen leaves everything as it was.
    if (!choix || choix->size() < 2) return;
    std::vector<const Document*> sources;
    for (const int i : *choix)
        sources.push_back(&series[static_cast<std::size_t>(i)]);
    p.Moyenne = PrepareMoyenne(sources, doc.NombreSeries, systeme);
    // A page that cannot show a mean gives way to the report; the history stays, with -1 choosing
    // the mean's line.
    if (!PageDeSerie(p.Etat.PageCourante) && p.Etat.PageCourante != PageHistorique)
        p.Etat.PageCourante = PageBulletin;
    if (p.Etat.PageCourante == PageHistorique) p.Pages.LigneHistorique = -1;
    MetAJourActions(doc, p.Actions, true);
    AffichePage(p);
}

void EnregistreMoyenneExecute(Programme& p) {
    if (!p.Moyenne) return;
    Document& doc = p.Doc;
    if (doc.Modifie || doc.ModifieBulletin) {
        p.services.dialogues.Message(
            p.services.systeme.Traduit("Programme", p.Moyenne->DesPhotos ? SauvegarderAvantPhotos
                                                                         : SauvegarderAvantAjout));
        return;
    }
    // The copy is taken first because QuitteMoyenne resets p.Moyenne.
    const MoyenneEnCours m = *p.Moyenne;
    QuitteMoyenne(p);
    // A new series as the measurement command starts one, then the mean's means in it.
    EtatProgramme& etat = p.Etat;
    const PlaceNouvelleSerie enCours{etat.NouvelleAjoutee, etat.SerieARelire};
    // A new series already under way is handed over so that its place is reused, and the state
    // takes the place returned.
    const PlaceNouvelleSerie place = CommenceNouvelleSerie(doc, p.services.systeme.Aujourdhui(),
                                                           etat.NouvelleSerie ? &enCours : nullptr);
    etat.NouvelleAjoutee = place.Ajoutee;
    etat.SerieARelire = place.SerieARelire;
    etat.NouvelleSerie = true;
    // The new series is filled from the copy, then shown on the report page.
    RemplitNouvelleSerie(doc, m);
    etat.PageCourante = PageBulletin;
    MetAJourActions(doc, p.Actions);
    AffichePage(p);
}

} // namespace tarvo
