/*
 * Entry point: picks the language from the arguments and the locale variables, answers --help and
 * --version, then either starts the window program or runs a headless command. A headless line is
 * parsed, its document checked by VerifieDocument, and then --pdf and --png go to RendPage, which
 * opens the document and draws one page without a window. The other commands run through
 * ExecuteCommande into a string buffer that Publie writes to standard output only at the end. Exit
 * status: 0 success, 1 failure, 2 usage error.
 */
#include "app/Langue.h"
#include "app/MoyenneEnCours.h"
#include "cli/Commandes.h"
#include "cli/DialoguesEnregistres.h"
#include "cli/LigneCommande.h"
#include "cli/MessagesCli.h"
#include "cli/Ouverture.h"
#include "document/Document.h"
#include "pages/commun/IdentifiantsPages.h"
#include "platform/Traduction.h"
#include "posix/FichiersPosix.h"
#include "posix/SystemePosix.h"
#include "shell/Application.h"
#include "shell/ImagesQt.h"
#include "shell/RenduSansFenetre.h"
#include "shell/SystemeQt.h"
#include "shell/Traducteur.h"

#include <QtGlobal>

#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

// tarvo --pdf / --png: a page of a document drawn without a window.
int RendPage(const tarvo::OptionsCli& options, const tarvo::Traducteur& traducteur) {
    tarvo::SystemeQt systeme(&traducteur);
    // The page name is checked before the document is opened, so an unknown page ends with the
    // usage status 2 without reading the file.
    if (!tarvo::IdentifiantPage(options.Page)) {
        std::cerr << tarvo::AvecPrefixe(
                         systeme, tarvo::Remplace(systeme.Traduit("Commande", "page inconnue : %1"),
                                                  {options.Page}))
                  << "\n"
                  << tarvo::UsageCli(systeme);
        return 2;
    }
    tarvo::FichiersPosix fichiers;
    tarvo::DialoguesEnregistres dialogues;
    tarvo::Document doc;
    // The opening's messages are collected by DialoguesEnregistres and written to the error stream
    // even when the opening succeeded, before a failure returns 1.
    const bool ouvert = tarvo::OuvreDocumentSansFenetre(doc, options.Fichier, systeme.Aujourdhui(),
                                                        options.Serie, fichiers, dialogues, &systeme);
    tarvo::EcritMessages(dialogues.Messages, systeme, std::cerr);
    if (!ouvert) return 1;
    std::optional<tarvo::MoyenneEnCours> moyenne;
    std::optional<tarvo::SeriePhotosCli> photos;
    // Whatever PhotosDemandees prints on its output stream goes to a discarded buffer; only its
    // errors reach the error stream. The photos' series becomes the average drawn on the page.
    if (!options.Photos.empty()) {
        tarvo::ImagesQt images(systeme);
        std::ostringstream rien;
        tarvo::ContexteCli contexte{fichiers, systeme, rien, std::cerr, &images};
        photos = tarvo::PhotosDemandees(options, doc, contexte);
        if (!photos) return 1;
        moyenne = photos->Serie;
    }
    // Coming after the photos, a --moyenne average replaces the photos' series when both options
    // are given.
    if (options.Moyenne) {
        tarvo::ChoixMoyenne choix = tarvo::MoyenneDesSeries(
            tarvo::SeriesDuFichier(fichiers, doc.NomFichier), *options.Moyenne, systeme);
        if (!choix.Moyenne) {
            std::cerr << tarvo::AvecPrefixe(systeme, choix.Erreur) << "\n";
            return 1;
        }
        moyenne = std::move(choix.Moyenne);
    }
    const auto format = options.ModeCli == tarvo::OptionsCli::Mode::Pdf ? tarvo::FormatRendu::Pdf
                                                                        : tarvo::FormatRendu::Png;
    tarvo::EtatPages::ReglagesOmbres ombres;
    // A zone past the document's used zones depends on the document, not on the line, so it ends
    // with 1 and no usage text: --zone 7 on a series of 5 zones prints that the series has only 5
    // zones.
    if (options.ZoneCouteau && *options.ZoneCouteau > tarvo::ZonesUtilisees(doc)) {
        std::cerr << tarvo::AvecPrefixe(
                         systeme,
                         tarvo::Remplace(systeme.Traduit("Commande", "--zone %1 : la série n'a que "
                                                                     "%2 zones."),
                                         {std::to_string(*options.ZoneCouteau),
                                          std::to_string(tarvo::ZonesUtilisees(doc))}))
                  << "\n";
        return 1;
    }
    // Only the options given override the defaults of ReglagesOmbres.
    if (options.ZoneCouteau) ombres.Zone = *options.ZoneCouteau;
    if (options.LignesParPouce) ombres.LignesParPouce = *options.LignesParPouce;
    if (options.Decalage) ombres.Decalage = *options.Decalage;
    const tarvo::ResultatRendu rendu = tarvo::RendPageSansFenetre(
        doc, systeme, options.Page, format, options.Sortie, moyenne ? &*moyenne : nullptr, ombres,
        photos ? &photos->Photos : nullptr);
    if (!rendu.Reussi) {
        std::cerr << tarvo::AvecPrefixe(systeme, rendu.Message) << "\n";
        return 1;
    }
    return 0;
}

// A window needs a display, unless a Qt platform was chosen explicitly (offscreen ...).
bool AffichageDisponible() {
    // Any of the three variables with a non-empty value counts; an empty value is taken as unset.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (const char* valeur = std::getenv(variable); valeur != nullptr && valeur[0] != '\0')
            return true;
    return false;
}

// Qt's own diagnostics that only repeat what the program says in its own words, or that the
// headless runs do not concern: the runtime folder of a session without one, a painter that
// could not begin on a file that cannot be written. Everything else goes through.
void FiltreDiagnostics(QtMsgType type, const QMessageLogContext& contexte, const QString& message) {
    // Messages are dropped by their prefix only; every other one is forwarded to
    // qt_message_output, Qt's default handler.
    for (const char* debut : {"QStandardPaths: XDG_RUNTIME_DIR not set", "QPainter::begin",
                              "QPainter::end", "QPainter::setRenderHint", "QPainter::save",
                              "QPainter::restore"})
        if (message.startsWith(QLatin1String(debut))) return;
    qt_message_output(type, contexte, message);
}

// `--langue` without fr or en, in the language chosen otherwise.
std::string RefusLangue(tarvo::Systeme& systeme, const std::string& valeur) {
    if (valeur.empty()) return systeme.Traduit("Commande", "--langue demande fr ou en");
    return tarvo::Remplace(
        systeme.Traduit("Commande", "--langue demande fr ou en (et non « %1 »)"), {valeur});
}

// What a headless command printed, written whole on standard output at its end: a write
// that fails (a full disk, a closed output) is reported and ends the program with 1.
int Publie(const std::string& texte, int statut, tarvo::Systeme& systeme) {
    // StatutApresSortie combines the command's status with the result of the write, so a command
    // that succeeded still ends with 1 when its output could not be written.
    return tarvo::StatutApresSortie(statut, tarvo::EcritDescripteur(STDOUT_FILENO, texte),
                                    systeme, std::cerr);
}

} // namespace

int main(int argc, char* argv[]) {
    // ChoisitLangue takes the language option out of the arguments; what remains is in
    // langue.Arguments and is the only list used from here on.
    const tarvo::ChoixLangue langue =
        tarvo::ChoisitLangue(std::vector<std::string>(argv + 1, argv + argc), std::getenv("LC_ALL"),
                             std::getenv("LC_MESSAGES"), std::getenv("LANG"));
    const std::vector<std::string>& arguments = langue.Arguments;
    const tarvo::Traducteur traducteur(langue.Choisie);
    tarvo::SystemePosix posix;
    tarvo::SystemeTraduit systeme(posix, traducteur);
    if (langue.Refusee) {
        std::cerr << tarvo::AvecPrefixe(systeme, RefusLangue(systeme, *langue.Refusee)) << "\n"
                  << tarvo::UsageCli(systeme);
        return 2;
    }
    // --help and --version win wherever they stand, even on a line that would otherwise be a usage
    // error; the first of them met decides.
    for (const std::string& a : arguments) {
        if (a == "--help" || a == "-h") return Publie(tarvo::UsageCli(systeme), 0, systeme);
        if (a == "--version" || a == "-V")
            return Publie(std::string("tarvo ") + TARVO_VERSION + "\n", 0, systeme);
    }
    const tarvo::AnalyseCli analyse = tarvo::AnalyseLigneCommande(arguments, systeme);
    if (!analyse.SansFenetre) {
        // Without a display the window cannot open: exit 1, pointing to the headless --pdf and
        // --png.
        if (!AffichageDisponible()) {
            std::cerr << tarvo::AvecPrefixe(
                             systeme,
                             systeme.Traduit("Commande",
                                             "pas d'affichage graphique pour ouvrir la fenêtre ; "
                                             "--pdf et --png dessinent une page sans fenêtre."))
                      << "\n"
                      << tarvo::UsageCli(systeme);
            return 1;
        }
        // The window's arguments without the language option.
        std::vector<std::string> restes{argv[0]};
        restes.insert(restes.end(), arguments.begin(), arguments.end());
        std::vector<char*> pointeurs;
        for (std::string& r : restes) pointeurs.push_back(r.data());
        pointeurs.push_back(nullptr);
        int n = static_cast<int>(restes.size());
        return tarvo::LanceFenetre(n, pointeurs.data(), traducteur);
    }
    // The filter is installed only for headless runs: the window branch has already returned.
    qInstallMessageHandler(FiltreDiagnostics);
    // Headless options that could not be parsed: the parser's error and the usage text, status 2.
    if (!analyse.Options) {
        std::cerr << tarvo::AvecPrefixe(systeme, analyse.Erreur) << "\n"
                  << tarvo::UsageCli(systeme);
        return 2;
    }
    tarvo::FichiersPosix fichiers;
    const tarvo::RefusCli refus = tarvo::VerifieDocument(*analyse.Options, fichiers, systeme);
    if (refus.Code != 0) {
        std::cerr << tarvo::AvecPrefixe(systeme, refus.Message) << "\n";
        // Only a usage refusal (2) adds the usage text; a document refusal (1) prints its message
        // alone.
        if (refus.Code == 2) std::cerr << tarvo::UsageCli(systeme);
        return refus.Code;
    }
    const auto mode = analyse.Options->ModeCli;
    if (mode == tarvo::OptionsCli::Mode::Pdf || mode == tarvo::OptionsCli::Mode::Png)
        return RendPage(*analyse.Options, traducteur);
    // The output is buffered so that Publie can write it whole and report a failed write; the
    // image decoders serve --photos.
    std::ostringstream sortie;
    tarvo::ImagesQt images(systeme);
    tarvo::ContexteCli contexte{fichiers, systeme, sortie, std::cerr, &images};
    const int statut = tarvo::ExecuteCommande(*analyse.Options, contexte);
    return Publie(sortie.str(), statut, systeme);
}
