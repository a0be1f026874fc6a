/*
 * Forwards each request to the attached programme's actions, state, view or main window. Every
 * method first checks Programme_ and, when none is attached, does nothing, returns false or
 * returns an empty string. Page buttons are kept exclusive: pressing one page's button releases
 * the eight others.
 */
#include "app/SurfaceProgramme.h"

#include "app/MetAJourActions.h"
#include "app/Principale.h"
#include "app/Programme.h"

#include <array>
#include <utility>

namespace tarvo {

void SurfaceProgramme::EnfonceBoutonPage(BoutonPage bouton) {
    if (!Programme_) return;
    // Pairs each page with its toolbar button. The loop sets all nine, pressed only for the page
    // asked, so the button of the page shown before is released. A page that is not in the table
    // leaves all nine released.
    static constexpr std::array<std::pair<BoutonPage, Bouton>, 9> boutons{{
        {BoutonPage::ToolCaracteristiques, Bouton::ToolCaracteristiques},
        {BoutonPage::ToolTravail, Bouton::ToolTravail},
        {BoutonPage::ToolAnciennes, Bouton::ToolAnciennes},
        {BoutonPage::ToolNouvelles, Bouton::ToolNouvelles},
        {BoutonPage::ToolEdition, Bouton::ToolEdition},
        {BoutonPage::ToolBulletin, Bouton::ToolBulletin},
        {BoutonPage::ToolAnalyse, Bouton::ToolAnalyse},
        {BoutonPage::ToolHistorique, Bouton::ToolHistorique},
        {BoutonPage::ToolOmbres, Bouton::ToolOmbres},
    }};
    for (const auto& [page, barre] : boutons)
        Programme_->Actions.Enfonce(barre, page == bouton);
}

void SurfaceProgramme::FixeContexteAide(int contexte) {
    // The help context is only stored here, in the programme's state.
    if (Programme_) Programme_->Etat.ContexteAide = contexte;
}

void SurfaceProgramme::FixeConseilImprimer(const std::string& conseil) {
    if (Programme_) Programme_->Actions.FixeIndication(Action::Imprimer1, conseil);
}

void SurfaceProgramme::MetAJourActions() {
    // Which actions are enabled also depends on whether a mean and a photograph series are in
    // progress, passed as the presence of those optional values.
    if (Programme_)
        tarvo::MetAJourActions(Programme_->Doc, Programme_->Actions,
                               Programme_->Moyenne.has_value(), Programme_->Photos.has_value());
}

void SurfaceProgramme::MetAJourVue() {
    if (Programme_) Programme_->vue.MetAJourVue();
}

// False when no programme is attached, so callers need no separate check.
bool SurfaceProgramme::MesuresActive() {
    return Programme_ != nullptr && Programme_->Actions.Active(Action::Mesures);
}

void SurfaceProgramme::FermeAides() {
    if (Programme_) Programme_->principale.FermeAides();
}

std::string SurfaceProgramme::TexteSaisie() {
    // An empty text when no programme is attached.
    return Programme_ ? Programme_->principale.TexteSaisie() : std::string();
}

void SurfaceProgramme::FixeTexteSaisie(const std::string& texte) {
    if (Programme_) Programme_->principale.FixeTexteSaisie(texte);
}

void SurfaceProgramme::FixeLongueurMaxSaisie(int longueur) {
    if (Programme_) Programme_->principale.FixeLongueurMaxSaisie(longueur);
}

void SurfaceProgramme::FixeIndicationSaisie(const std::string& indication) {
    if (Programme_) Programme_->principale.FixeIndicationSaisie(indication);
}

void SurfaceProgramme::SelectionneSaisie() {
    if (Programme_) Programme_->principale.SelectionneSaisie();
}

} // namespace tarvo
