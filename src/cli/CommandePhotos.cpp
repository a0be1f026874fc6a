/*
 * Turns the --photos folders into a series of readings and writes what the photographs gave as
 * JSON. PhotosDemandees loads up to two folders, one per diameter, against the document's zones.
 * It reports load errors and warnings on the error stream and refuses the series when any zone
 * lacks a reading. Otherwise it prepares the series and numbers it as the document's next one.
 * EcritJsonPhotos writes, per loaded diameter, the centre, the scale, how each image was used,
 * each zone's readings and the warnings.
 */
#include "cli/Commandes.h"

#include "app/PhotosEnCours.h"
#include "cli/Json.h"
#include "cli/MessagesCli.h"
#include "document/Document.h"
#include "platform/Systeme.h"
#include "platform/Traduction.h"

namespace tarvo {

std::optional<SeriePhotosCli> PhotosDemandees(const OptionsCli& options, const Document& doc,
                                              ContexteCli& contexte) {
    if (options.Photos.empty()) return std::nullopt;
    Systeme& systeme = contexte.systeme;
    // Without an image reader, the command fails before any folder is read.
    if (!contexte.images) {
        contexte.erreurs << AvecPrefixe(systeme, systeme.Traduit("Commande",
                                                                 "les images ne peuvent pas être lues ici"))
                         << '\n';
        return std::nullopt;
    }
    SeriePhotosCli s;
    bool complete = true;
    // k is the diameter, 1 for the first folder and 2 for the second, and indexes Diametres
    // directly. Folders beyond the second are not read.
    for (std::size_t k = 1; k <= options.Photos.size() && k <= 2; ++k) {
        ChargementPhotos charge = ChargePhotos(contexte.fichiers, *contexte.images,
                                               options.Photos[k - 1], doc, systeme);
        // A folder that cannot be loaded stops the command at once with its error.
        if (!charge.Photos) {
            contexte.erreurs << AvecPrefixe(systeme, charge.Erreur) << '\n';
            return std::nullopt;
        }
        // Every warning is told; a zone without a reading stops the command.
        for (const std::string& a : charge.Photos->Resultat.Avertissements)
            contexte.erreurs << AvecPrefixe(systeme, a) << '\n';
        // The loop goes on after a missing reading, so both folders' warnings are reported before
        // the refusal.
        for (const CourbeZone& c : charge.Photos->Resultat.Courbes) complete &= c.Lecture.has_value();
        s.Photos.Diametres[k] = std::move(charge.Photos);
    }
    if (!complete) return std::nullopt;
    s.Serie = PrepareSeriePhotos(doc, s.Photos, doc.NombreSeries, systeme);
    // Shown as if it were the document's last series.
    Document& serie = s.Serie.Calcul.Serie;
    // For example, a document with 4 series shows this one as series 5 of 5.
    serie.SerieCourante = serie.NombreSeries = doc.NombreSeries + 1;
    serie.NomFichier = doc.NomFichier;
    serie.LigneEntete = doc.LigneEntete;
    serie.FichierOuvert = doc.FichierOuvert;
    return s;
}

void EcritJsonPhotos(Json& json, const SeriePhotosCli& s) {
    json.Cle("Photos");
    json.DebutObjet();
    json.Texte("Libelle", s.Serie.Calcul.Libelle);
    json.Cle("Diametres");
    json.DebutTableau();
    for (std::size_t k = 1; k <= 2; ++k) {
        const auto& d = s.Photos.Diametres[k];
        // A diameter with no folder, such as 2 when one folder was given, is left out rather than
        // written as null.
        if (!d) continue;
        const ResultatPhotos& r = d->Resultat;
        json.DebutObjet();
        json.Entier("Diametre", static_cast<long long>(k));
        json.Texte("Dossier", d->Dossier);
        json.Booleen("AvecMasque", r.AvecMasque);
        json.Cle("Centre");
        json.DebutTableau();
        json.Nombre(r.Centre.X);
        json.Nombre(r.Centre.Y);
        json.FinTableau();
        json.Nombre("PixelsParMm", r.PixelsParMm);
        json.Cle("Images");
        json.DebutTableau();
        for (const UsagePhoto& u : r.Usages) {
            json.DebutObjet();
            json.Texte("Image", u.Image);
            json.Booleen("Utilisee", u.Utilisee);
            json.Texte("Motif", u.Motif);
            json.FinObjet();
        }
        json.FinTableau();
        json.Cle("Lectures");
        json.DebutTableau();
        for (const CourbeZone& c : r.Courbes) {
            json.DebutObjet();
            json.Entier("Zone", c.Zone);
            json.Entier("Passage", c.Passage);
            // A zone without a reading gets null for both its reading and its standard error.
            if (c.Lecture) {
                json.Nombre("Lecture", *c.Lecture);
                json.Nombre("Sigma", c.Sigma);
            } else {
                json.Nul("Lecture");
                json.Nul("Sigma");
            }
            json.FinObjet();
        }
        json.FinTableau();
        json.Cle("Avertissements");
        json.DebutTableau();
        for (const std::string& a : r.Avertissements) json.Texte(a);
        json.FinTableau();
        json.FinObjet();
    }
    json.FinTableau();
    json.FinObjet();
}

} // namespace tarvo
