/*
 * Runs the headless Save As. It opens the document without a window and, when --photos is given,
 * appends the photographs' series as a new last series. It then drives the ordinary Save As
 * through recorded dialogues: the file choice is answered with the output name, and the overwrite
 * question with Yes or Cancel. Messages from both the open and the save go to the error stream,
 * and the saved name goes to standard output. Returns 1 on a failed open, a refused photo series,
 * an overwrite without --overwrite or a failed save, and 0 otherwise.
 */
#include "cli/Commandes.h"

#include "app/NouvelleSerie.h"
#include "cli/DialoguesEnregistres.h"
#include "cli/FenetreSansEcran.h"
#include "cli/MessagesCli.h"
#include "cli/Ouverture.h"
#include "document/Document.h"
#include "document/Enregistrement.h"
#include "platform/Services.h"
#include "platform/Traduction.h"

namespace tarvo {

namespace {

// Writes every recorded dialogue message to the error stream, under the title "Tarvo".
void AfficheMessages(const DialoguesEnregistres& dialogues, ContexteCli& contexte) {
    EcritMessages(dialogues.Messages, contexte.systeme, contexte.erreurs, "Tarvo");
}

} // namespace

int CommandeEnregistreSous(const OptionsCli& options, ContexteCli& contexte) {
    Document doc;
    DialoguesEnregistres dialogues;
    if (!OuvreDocumentSansFenetre(doc, options.Fichier, contexte.systeme.Aujourdhui(),
                                  std::nullopt, contexte.fichiers, dialogues, &contexte.systeme)) {
        AfficheMessages(dialogues, contexte);
        contexte.erreurs << Remplace(contexte.systeme.Traduit(
                                         "Commande", "Le document %1 n'a pas pu être ouvert."),
                                     {options.Fichier})
                         << '\n';
        return 1;
    }
    // The open may have shown messages (a read error): the user must see them too.
    AfficheMessages(dialogues, contexte);
    // Cleared so that the open's messages are not written a second time after the save.
    dialogues.Messages.clear();
    // The photographs' series appended as a new last one, or nothing written.
    if (!options.Photos.empty()) {
        const auto photos = PhotosDemandees(options, doc, contexte);
        // PhotosDemandees has already written its reasons on the error stream.
        if (!photos) return 1;
        // The new series is dated today and then filled with the readings the photographs gave.
        CommenceNouvelleSerie(doc, contexte.systeme.Aujourdhui(), nullptr);
        RemplitNouvelleSerie(doc, photos->Serie);
    }

    // Save As with the name given: the overwrite question is answered by --overwrite.
    dialogues.FichiersChoisis.push_back(options.Sortie);
    // Answers are queued before the save. The file dialogue returns the output name, and an
    // overwrite question, if asked, gets Yes only with --overwrite; otherwise Cancel stops the
    // save.
    dialogues.Reponses.push_back(options.Ecrase ? Reponse::Oui : Reponse::Annuler);
    FenetreSansEcran fenetre;
    Services services{contexte.fichiers, dialogues, contexte.systeme, fenetre};
    Historique historique;
    EnregistreSous(doc, services, historique);
    AfficheMessages(dialogues, contexte);
    // A question asked means the output file already existed, and without --overwrite it was
    // cancelled, so the command tells how to replace it.
    if (!dialogues.Questions.empty() && !options.Ecrase) {
        contexte.erreurs << Remplace(contexte.systeme.Traduit("Commande",
                                                              "Le fichier %1 existe déjà ; ajoutez "
                                                              "--overwrite pour le remplacer."),
                                     {ForceExtension(options.Sortie)})
                         << '\n';
        return 1;
    }
    // Any other way the save can fail.
    if (!doc.EnregistrementReussi) {
        contexte.erreurs << contexte.systeme.Traduit("Commande",
                                                     "Le document n'a pas été enregistré.")
                         << '\n';
        return 1;
    }
    // Prints the file name the document holds after the save.
    contexte.sortie << doc.NomFichier << '\n';
    return 0;
}

} // namespace tarvo
