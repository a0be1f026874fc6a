/*
 * Holds each action's enabled state and hint, and each toolbar button's pressed state, and tells
 * an observer when one of them changes. Each setter compares first and returns when nothing
 * changes, so the observer hears only real changes.
 */
#include "app/EtatActions.h"

namespace tarvo {

// Every action starts enabled, with the hint from its own description. The arrays are written
// directly, so building the object notifies nobody.
EtatActions::EtatActions() {
    for (std::size_t i = 0; i < NombreActions; ++i) {
        const auto a = static_cast<Action>(i);
        Actives[i] = true;
        Indications[i] = std::string(Description(a).Indication);
    }
    // Cut and copy start disabled; they follow the focus of the editor and the memo.
    Actives[Indice(Action::Couper1)] = false;
    Actives[Indice(Action::Copier1)] = false;
}

void EtatActions::Active(Action a, bool actif) {
    if (Actives[Indice(a)] == actif) return;
    Actives[Indice(a)] = actif;
    if (Observateur) Observateur->ActionChangee(a);
}

void EtatActions::FixeIndication(Action a, const std::string& indication) {
    if (Indications[Indice(a)] == indication) return;
    Indications[Indice(a)] = indication;
    if (Observateur) Observateur->ActionChangee(a);
}

void EtatActions::Enfonce(Bouton b, bool enfonce) {
    const auto i = static_cast<std::size_t>(b);
    if (Enfonces[i] == enfonce) return;
    Enfonces[i] = enfonce;
    if (Observateur) Observateur->BoutonChange(b);
}

// Each action listed returns true. The last return covers a value outside the enumerators, such as
// one cast from a number.
bool CommandeDisponible(Action a) {
    switch (a) {
    case Action::FileNew1:
    case Action::FileOpen1:
    case Action::FileSave1:
    case Action::FileSaveAs1:
    case Action::Imprimer1:
    case Action::FileExit1:
    case Action::Aide:
    case Action::Apropos:
    case Action::EditeCaracteristiques1:
    case Action::Feuille_Travail:
    case Action::Mesures:
    case Action::NouvellesMesures:
    case Action::EditionDesMesures:
    case Action::BulletinDeControle:
    case Action::Analyse:
    case Action::Historique:
    case Action::MoyenneSeries:
    case Action::EnregistreMoyenne:
    case Action::Ombres:
    case Action::MasqueCouder:
    case Action::PhotosDiametre1:
    case Action::PhotosDiametre2:
    case Action::Photos:
    case Action::PageMoins:
    case Action::PagePlus:
    case Action::Annuler:
    case Action::Couper1:
    case Action::Copier1:
    case Action::Coller1:
        return true;
    }
    return false;
}

} // namespace tarvo
