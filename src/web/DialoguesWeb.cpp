/*
 * Shows the program's dialogs through the script's functions and turns their answers into C++
 * values, freeing each text the script allocates. A file name proposed beforehand is handed out
 * once instead of showing the open dialog. While a list dialog is shown, liste_ lets EtatListe
 * answer the script about its boxes.
 */
#include "web/DialoguesWeb.h"

#include "platform/Systeme.h"
#include "web/JsonWeb.h"
#include "web/Pont.h"

#include <cstdlib>
#include <memory>

namespace tarvo {

namespace {

// A text the script allocated, taken over: nothing when it gave none.
std::optional<std::string> Repris(char* texte) {
    // The guard frees the script's text on every path, after it has been copied; a null text means
    // no answer.
    const std::unique_ptr<char, decltype(&std::free)> garde(texte, &std::free);
    if (!texte) return std::nullopt;
    return std::string(texte);
}

} // namespace

void DialoguesWeb::Avertissement(const std::string& titre, const std::string& texte) {
    tw_message(0, titre.c_str(), texte.c_str());
}

void DialoguesWeb::Message(const std::string& texte) {
    tw_message(1, "Tarvo", texte.c_str());
}

void DialoguesWeb::Erreur(const std::string& texte) {
    tw_message(2, "Tarvo", texte.c_str());
}

Reponse DialoguesWeb::Confirmation(const std::string& texte, bool avecAnnuler, Reponse parDefaut) {
    const int r = tw_confirmation(texte.c_str(), avecAnnuler ? 1 : 0, static_cast<int>(parDefaut));
    if (r == static_cast<int>(Reponse::Oui)) return Reponse::Oui;
    if (r == static_cast<int>(Reponse::Non)) return Reponse::Non;
    // Any other value the script gives back counts as Annuler.
    return Reponse::Annuler;
}

void DialoguesWeb::Bip() {
    tw_bip();
}

std::optional<std::string> DialoguesWeb::ChoisitFichierAOuvrir(const DialogueFichier& dialogue) {
    if (propose_) {
        // A proposed name is given once without a dialog. Moving from the optional leaves it
        // engaged, so the reset is what makes the next call ask the user.
        std::optional<std::string> nom = std::move(propose_);
        propose_.reset();
        return nom;
    }
    std::optional<std::string> nom =
        Repris(tw_choisit_fichier_a_ouvrir(dialogue.Titre.c_str(), dialogue.Extension.c_str()));
    tw_apporte_choix();
    // An empty name means no file was chosen.
    if (nom && nom->empty()) return std::nullopt;
    return nom;
}

std::optional<std::string> DialoguesWeb::ChoisitFichierAEnregistrer(const DialogueFichier& dialogue,
                                                                    const std::string& nomPropose) {
    std::optional<std::string> nom = Repris(
        tw_choisit_fichier_a_enregistrer(dialogue.Titre.c_str(), nomPropose.c_str()));
    if (nom && nom->empty()) return std::nullopt;
    return nom;
}

std::vector<ElementListe> DialoguesWeb::EtatListe(const std::vector<bool>& coches) const {
    if (!liste_ || !liste_->Etat) return {};
    return liste_->Etat(coches);
}

std::optional<std::vector<int>> DialoguesWeb::ChoisitDansListe(const DialogueListe& dialogue) {
    if (!dialogue.Etat || dialogue.Nombre <= 0) return std::nullopt;
    const std::string description =
        "{\"titre\":" + ChaineJson(dialogue.Titre) + ",\"texte\":" + ChaineJson(dialogue.Texte) +
        ",\"nombre\":" + std::to_string(dialogue.Nombre) +
        ",\"minimum\":" + std::to_string(dialogue.Minimum) +
        ",\"annuler\":" + ChaineJson(systeme_.Traduit("Fenetre", "Annuler")) + "}";
    // liste_ points at the caller's dialog only during the script's call, while EtatListe may be
    // called back; it is cleared before anything returns.
    liste_ = &dialogue;
    const std::optional<std::string> reponse = Repris(tw_choisit_dans_liste(description.c_str()));
    liste_ = nullptr;
    if (!reponse) return std::nullopt;
    // The boxes checked, as their numbers separated by commas.
    std::vector<int> choisis;
    std::size_t debut = 0;
    // With "0,2", the first comma is at 1, giving 0; then debut is 2, no comma is found, giving 2.
    // An empty answer gives no numbers, and a part that is not a number gives 0.
    while (debut < reponse->size()) {
        const std::size_t fin = std::min(reponse->find(',', debut), reponse->size());
        choisis.push_back(std::atoi(reponse->substr(debut, fin - debut).c_str()));
        debut = fin + 1;
    }
    if (static_cast<int>(choisis.size()) < dialogue.Minimum) return std::nullopt;
    return choisis;
}

} // namespace tarvo
