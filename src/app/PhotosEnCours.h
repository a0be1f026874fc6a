#pragma once

#include "app/MoyenneEnCours.h"
#include "optics/LecturesPhotos.h"

#include <array>
#include <optional>
#include <string>

namespace tarvo {

class Fichiers;
class Images;
class Systeme;

// The photographs of one diameter: their folder, what the reduction made of them, and how many
// were used.
struct PhotosDiametre {
    std::string Dossier;
    ResultatPhotos Resultat;
    int Utilisees = 0;
};

// The photographs of each diameter (indices 1 and 2) behind the series shown in place of the
// series in memory, as a mean is: computed, never stored unless the user asks.
struct PhotosEnCours {
    std::array<std::optional<PhotosDiametre>, 3> Diametres;
    int Utilisees() const;
};

// FOLDER/positions.csv and the photographs it names, decoded by the platform and reduced
// against the zones of `serie`: the photographs, or the message that stops everything (in the
// language of `systeme`).
struct ChargementPhotos {
    std::optional<PhotosDiametre> Photos;
    std::string Erreur;
};
ChargementPhotos ChargePhotos(Fichiers& fichiers, Images& images, const std::string& dossier,
                              const Document& serie, Systeme& systeme);

// The series of these photographs, ready to be shown as a mean is: the zones and
// characteristics of `serie`, on each diameter photographed one line per passage (a zone
// without a null left empty), dated today; its comment says where it came from.
MoyenneEnCours PrepareSeriePhotos(const Document& serie, const PhotosEnCours& photos,
                                  int nombreSeries, Systeme& systeme);

} // namespace tarvo
