/*
 * Describes an opened document as one JSON object on standard output. The object holds its fields
 * as read and its reading and mean tables. A mean of several series or a photograph series may be
 * shown in place of the document. It also holds the open's messages, then the optical
 * computations. CommandeJson chooses which document to show, EcritJsonDocument writes its fields
 * and EcritLectures its tables. A failed open still writes the object but returns 1. A mean or
 * photo series that cannot be made writes nothing to standard output and returns 1.
 */
#include "cli/Commandes.h"

#include "cli/DialoguesEnregistres.h"
#include "cli/Json.h"
#include "cli/Ouverture.h"
#include "app/MoyenneEnCours.h"
#include "document/Document.h"
#include "platform/Systeme.h"

namespace tarvo {

namespace {

// Readings are indexed [zone][line][diameter], and zone 0 holds a per-line value, written as
// "valide". Only zones 1 to ZonesUtilisees are written.
void EcritLectures(Json& json, const Document& doc) {
    const int n = ZonesUtilisees(doc);
    json.Cle("Lectures");
    json.DebutTableau();
    for (int k = 1; k <= 2; ++k) {
        json.DebutTableau();
        for (int j = 1; j <= LignesMesure; ++j) {
            json.DebutObjet();
            json.Nombre("valide", doc.Lectures[0][j][k]);
            json.Cle("lectures");
            json.DebutTableau();
            for (int i = 1; i <= n; ++i) json.Nombre(doc.Lectures[i][j][k]);
            json.FinTableau();
            json.FinObjet();
        }
        json.FinTableau();
    }
    json.FinTableau();

    // Row LigneMoyennes holds each zone's mean, and at zone 0 the value written as "lignes", once
    // per diameter.
    json.Cle("Moyennes");
    json.DebutTableau();
    for (int k = 1; k <= 2; ++k) {
        json.DebutObjet();
        json.Nombre("lignes", doc.Lectures[0][LigneMoyennes][k]);
        json.Cle("moyennes");
        json.DebutTableau();
        for (int i = 1; i <= n; ++i) json.Nombre(doc.Lectures[i][LigneMoyennes][k]);
        json.FinTableau();
        json.FinObjet();
    }
    json.FinTableau();
}

} // namespace

void EcritJsonDocument(Json& json, const Document& doc) {
    json.Texte("LigneEntete", doc.LigneEntete);
    json.Booleen("FichierOuvert", doc.FichierOuvert);
    json.Texte("Intitule", doc.Intitule);
    json.Nombre("Diametre", doc.Diametre);
    json.Nombre("Focale", doc.Focale);
    json.Nombre("Epaisseur", doc.Epaisseur);
    json.Nombre("CoefDeformation", doc.CoefDeformation);
    json.Nombre("TrouCentral", doc.TrouCentral);
    json.Entier("NombreZones", doc.NombreZones);
    json.Cle("RayonExterieur");
    json.DebutTableau();
    // Only the outer radius of each used zone is written, for zones 1 to ZonesUtilisees.
    for (int i = 1; i <= ZonesUtilisees(doc); ++i) json.Nombre(doc.Zones[i][RayonExterieur]);
    json.FinTableau();
    json.Entier("NombreSeries", doc.NombreSeries);
    json.Entier("SerieCourante", doc.SerieCourante);
    json.Nombre("DateSerie", doc.DateSerie);
    json.Nombre("DiametreSerie", doc.DiametreSerie);
    json.Nombre("FocaleSerie", doc.FocaleSerie);
    json.Nombre("TrouCentralSerie", doc.TrouCentralSerie);
    json.Nombre("RayonCourbure", doc.RayonCourbure);
    EcritLectures(json, doc);
    json.Entier("DiametresValides", doc.DiametresValides);
    json.Texte("Commentaire", doc.Commentaire);
    json.Texte("Note", doc.Note);
    json.Booleen("NombreIncorrect", doc.NombreIncorrect);
    json.Booleen("EntierIncorrect", doc.EntierIncorrect);
    json.Texte("MotifErreur", doc.MotifErreur);
}

int CommandeJson(const OptionsCli& options, ContexteCli& contexte) {
    Document doc;
    DialoguesEnregistres dialogues;
    const bool ouvert =
        OuvreDocumentSansFenetre(doc, options.Fichier, contexte.systeme.Aujourdhui(), options.Serie,
                                 contexte.fichiers, dialogues, &contexte.systeme);
    // A mean that cannot be made writes nothing but why.
    std::optional<MoyenneEnCours> moyenne;
    // A mean is attempted only when the document opened. When it fails, MoyenneDemandee has
    // already written why.
    if (ouvert && options.Moyenne) {
        moyenne = MoyenneDemandee(options, doc, contexte);
        if (!moyenne) return 1;
    }
    std::optional<SeriePhotosCli> photos;
    if (ouvert && !options.Photos.empty()) {
        photos = PhotosDemandees(options, doc, contexte);
        if (!photos) return 1;
        // The photo series is carried as a MoyenneEnCours, so it is shown through the same path as
        // a mean.
        moyenne = photos->Serie;
    }
    // A mean's document is given the opened file's name, header line and open flag.
    // PhotosDemandees already sets these on the photo series.
    if (moyenne && !photos) {
        moyenne->Calcul.Serie.NomFichier = doc.NomFichier;
        moyenne->Calcul.Serie.LigneEntete = doc.LigneEntete;
        moyenne->Calcul.Serie.FichierOuvert = doc.FichierOuvert;
    }
    // The mean or photo series replaces the document in everything written below.
    const Document& montre = moyenne ? moyenne->Calcul.Serie : doc;
    std::string texte;
    Json json(texte);
    json.DebutObjet();
    EcritJsonDocument(json, montre);
    if (photos) EcritJsonPhotos(json, *photos);
    if (moyenne && !photos) {
        json.Cle("Moyenne");
        json.DebutObjet();
        json.Texte("Libelle", moyenne->Calcul.Libelle);
        json.Cle("Series");
        json.DebutTableau();
        // Lists the numbers of the series averaged, then the count of validated lines for
        // diameters 1 and 2.
        for (const int n : moyenne->Calcul.Sources) json.Entier(n);
        json.FinTableau();
        json.Cle("Lignes");
        json.DebutTableau();
        for (int k = 1; k <= 2; ++k) json.Entier(moyenne->Calcul.Lignes.Nombre(k));
        json.FinTableau();
        json.FinObjet();
    }
    // Messages come from the open, such as a read error, so a reader of the JSON sees them.
    json.Cle("messages");
    json.DebutTableau();
    for (const auto& m : dialogues.Messages) {
        json.DebutObjet();
        json.Texte("titre", m.Titre);
        json.Texte("texte", m.Texte);
        json.FinObjet();
    }
    json.FinTableau();
    // The computations write their working values into the document: give them a copy.
    Document calcul = montre;
    // A mean's validated lines are passed explicitly because they exceed what its document holds.
    // For a plain document, nullptr leaves the computations to use the document's own.
    EcritJsonOptique(json, calcul, moyenne ? &moyenne->Calcul.Lignes : nullptr);
    json.FinObjet();
    contexte.sortie << texte << '\n';
    // The exit code reflects only the open; the JSON has been written either way.
    return ouvert ? 0 : 1;
}

} // namespace tarvo
