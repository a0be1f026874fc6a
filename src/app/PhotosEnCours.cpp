/*
 * Loads one diameter's photographs from a folder's positions.csv, and builds from the photographs
 * of both diameters a series shown the way a mean is. ChargePhotos reads the positions, asks the
 * platform for each image in grey, and passes them with the series in memory to ReleveLectures. A
 * missing file, a positions error or a reduction error stops everything with one message, while an
 * image that fails keeps its error in its own entry. PrepareSeriePhotos then writes each curve's
 * reading into a copy of the series emptied of readings, so the series shown keeps the zones and
 * characteristics of the one in memory.
 */
#include "app/PhotosEnCours.h"

#include "document/TexteProgramme.h"
#include "optics/LignesValidees.h"
#include "optics/ResumeSerie.h"
#include "platform/Fichiers.h"
#include "platform/Images.h"
#include "platform/Systeme.h"

#include <algorithm>

namespace tarvo {

namespace {

// Absolute names are kept as they are; otherwise the parts are joined with one '/', so "d" and
// "d/" with "p.jpg" both give "d/p.jpg".
std::string Chemin(const std::string& dossier, const std::string& nom) {
    if (!nom.empty() && nom.front() == '/') return nom;
    if (dossier.empty()) return nom;
    return dossier.back() == '/' ? dossier + nom : dossier + "/" + nom;
}

// The folder by its own name: the file keeps no path of the machine that read the photographs.
std::string NomDuDossier(std::string dossier) {
    while (dossier.size() > 1 && dossier.back() == '/') dossier.pop_back();
    // Trailing slashes are trimmed first, so "/a/b/" gives "b".
    const auto barre = dossier.find_last_of('/');
    return barre == std::string::npos ? dossier : dossier.substr(barre + 1);
}

std::string Libelle(int photographies, Systeme* systeme) {
    return Remplace(TexteProgramme(systeme, photographies > 1
                                                ? TARVO_NOOP("Programme", "Lectures de %1 photographies")
                                                : TARVO_NOOP("Programme", "Lectures de %1 photographie")),
                    {std::to_string(photographies)});
}

} // namespace

int PhotosEnCours::Utilisees() const {
    int n = 0;
    for (const auto& d : Diametres)
        if (d) n += d->Utilisees;
    return n;
}

ChargementPhotos ChargePhotos(Fichiers& fichiers, Images& images, const std::string& dossier,
                              const Document& serie, Systeme& systeme) {
    ChargementPhotos chargement;
    const std::string nomPositions = Chemin(dossier, "positions.csv");
    const auto texte = fichiers.Lit(nomPositions);
    if (!texte) {
        chargement.Erreur = Remplace(
            systeme.Traduit("Programme", "Le dossier « %1 » n'a pas de fichier positions.csv."),
            {dossier});
        return chargement;
    }
    const ResultatPositions positions = LitPositions(*texte, &systeme);
    if (!positions.Erreur.empty()) {
        chargement.Erreur = positions.Erreur;
        return chargement;
    }
    std::vector<PhotoEntree> photos;
    photos.reserve(positions.Lignes.size());
    for (const LignePositions& l : positions.Lignes) {
        PhotoEntree p{l, {}, {}};
        ImageGrise lue = images.LitGris(Chemin(dossier, l.Image));
        p.Erreur = std::move(lue.Erreur);
        p.Image = PhotoGrise{lue.Largeur, lue.Hauteur, std::move(lue.Gris)};
        photos.push_back(std::move(p));
    }
    PhotosDiametre d{dossier, ReleveLectures(photos, serie, &systeme), 0};
    if (!d.Resultat.Erreur.empty()) {
        chargement.Erreur = d.Resultat.Erreur;
        return chargement;
    }
    // Only the photographs the reduction marked as used count toward the label.
    d.Utilisees = static_cast<int>(std::count_if(d.Resultat.Usages.begin(), d.Resultat.Usages.end(),
                                                 [](const UsagePhoto& u) { return u.Utilisee; }));
    chargement.Photos = std::move(d);
    return chargement;
}

MoyenneEnCours PrepareSeriePhotos(const Document& serie, const PhotosEnCours& photos,
                                  int nombreSeries, Systeme& systeme) {
    MoyenneEnCours m;
    Document& s = m.Calcul.Serie;
    s = serie;
    const int n = ZonesUtilisees(s);
    // Every reading is cleared, validation flags included, so a passage that no photograph gave
    // stays unvalidated and a zone with no reading stays empty.
    for (auto& zone : s.Lectures)
        for (auto& ligne : zone) ligne = {};
    for (int k = 1; k <= 2; ++k) {
        const auto& d = photos.Diametres[static_cast<std::size_t>(k)];
        if (!d) continue;
        for (const CourbeZone& c : d->Resultat.Courbes) {
            // Curves outside the passages or the zones in use are skipped. A passage is validated
            // even when its zone has no reading.
            if (c.Passage < 1 || c.Passage > LignesMesure || c.Zone < 1 || c.Zone > n) continue;
            s.Lectures[0][static_cast<std::size_t>(c.Passage)][static_cast<std::size_t>(k)] = 1;
            if (c.Lecture)
                s.Lectures[static_cast<std::size_t>(c.Zone)][static_cast<std::size_t>(c.Passage)]
                          [static_cast<std::size_t>(k)] = *c.Lecture;
        }
    }
    CalculeMoyennes(s);
    s.DateSerie = systeme.Aujourdhui();
    s.SerieCourante = 0;
    s.NombreSeries = std::max(nombreSeries, 1);
    const int utilisees = photos.Utilisees();
    std::string dossiers;
    // Each diameter loaded adds a line such as "D1 : name" after the label, giving the folder by
    // its last name only.
    for (int k = 1; k <= 2; ++k)
        if (const auto& d = photos.Diametres[static_cast<std::size_t>(k)])
            dossiers += "\r\n" + Remplace("D%1 : %2", {std::to_string(k), NomDuDossier(d->Dossier)});
    // What the file will hold is French, as everything it holds; the memo shows it in the
    // user's language.
    m.CommentaireEnregistre = Libelle(utilisees, nullptr) + dossiers;
    s.Commentaire = s.Note = Libelle(utilisees, &systeme) + dossiers;
    m.Calcul.Libelle = Libelle(utilisees, &systeme);
    m.Calcul.Lignes = LignesDe(s);
    m.Affichage.Libelle = m.Calcul.Libelle;
    m.Affichage.Lignes = m.Calcul.Lignes;
    m.Affichage.Photos = true;
    m.Affichage.Resume = ResumeDe(s, &m.Calcul.Lignes);
    m.DesPhotos = true;
    return m;
}

} // namespace tarvo
