/*
 * Runs the two photograph commands. The first asks for a diameter's positions.csv, reduces the
 * photographs in its folder against the series in memory, and shows the series of their readings
 * in place of that series. The second returns to the photographs' page. Loading keeps any
 * photographs already loaded for the other diameter, so the series shown is rebuilt from both
 * diameters each time.
 */
#include "app/Commandes.h"
#include "app/MetAJourActions.h"
#include "app/PhotosEnCours.h"
#include "app/Programme.h"
#include "platform/Traduction.h"

namespace tarvo {

namespace {

constexpr const char* TitreChoixPhotos =
    TARVO_NOOP("Programme", "Tarvo - Photos du diamètre %1 : le fichier positions.csv du dossier");
constexpr const char* FiltrePhotos =
    TARVO_NOOP("Programme", "Positions des photos positions.csv|positions.csv|Tous fichiers *.*|*.*");

// Cuts the path at its last '/': "a/b/positions.csv" gives "a/b", and a bare name gives ".".
std::string Dossier(const std::string& fichier) {
    const auto barre = fichier.find_last_of('/');
    return barre == std::string::npos ? std::string(".") : fichier.substr(0, barre);
}

} // namespace

void PhotosExecute(Programme& p, int diametre) {
    if (p.surface.ControleVisible(Controle::Saisie)) ValideEditeur(p);
    Systeme& systeme = p.services.systeme;
    // Without an image service nothing can be decoded, so the command stops before asking for a
    // file.
    if (!p.services.images) return;
    const auto fichier = p.services.dialogues.ChoisitFichierAOuvrir(
        {Remplace(systeme.Traduit("Programme", TitreChoixPhotos), {std::to_string(diametre)}), "csv",
         systeme.Traduit("Programme", FiltrePhotos)});
    if (!fichier) return;
    // The photographs are read against the zones of the series in memory, never of a mean.
    const ChargementPhotos charge =
        ChargePhotos(p.services.fichiers, *p.services.images, Dossier(*fichier), p.Doc, systeme);
    if (!charge.Photos) {
        p.services.dialogues.Message(charge.Erreur);
        return;
    }
    // The new result goes onto a copy of the photographs already shown and replaces only slot
    // `diametre`, so the other diameter's readings stay in the rebuilt series.
    PhotosEnCours photos = p.Photos.value_or(PhotosEnCours{});
    photos.Diametres[static_cast<std::size_t>(diametre)] = *charge.Photos;
    MoyenneEnCours serie = PrepareSeriePhotos(p.Doc, photos, p.Doc.NombreSeries, systeme);
    QuitteMoyenne(p);
    p.Moyenne = std::move(serie);
    p.Photos = std::move(photos);
    // A zone that does not balance is told on the photographs' page; the others show the
    // report at once.
    p.Etat.PageCourante =
        charge.Photos->Resultat.Avertissements.empty() ? PageBulletin : PagePhotos;
    MetAJourActions(p.Doc, p.Actions, true, true);
    AffichePage(p);
}

void PagePhotosExecute(Programme& p) {
    if (!p.Photos) return;
    if (p.surface.ControleVisible(Controle::Saisie)) ValideEditeur(p);
    p.Etat.PageCourante = PagePhotos;
    AffichePage(p);
}

} // namespace tarvo
