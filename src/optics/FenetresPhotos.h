#pragma once

#include "optics/LecturesPhotos.h"
#include "optics/MasqueCouder.h"

#include <string>
#include <vector>

namespace tarvo {

// The zones' windows in the photographs, found on `fond` (the flat photograph, or the
// brightest of each pixel over the set).
// - Through a mask the lit area is several blobs, in pairs mirrored about the vertical
//   diameter (Tarvo's mask) or opposite across the centre (a classic one): the pairs give the
//   centre (their outer edges are arcs about it), their outer radii the scale, matched to the
//   zones' radii; each window averages its blob and the pixels around it, where a blurred edge
//   still passes light.
// - Without a mask the mirror is one disc: its edge gives the centre and the scale, and each
//   zone is read on the two windows of Tarvo's printed mask laid on the picture.
struct FenetresTrouvees {
    std::string Erreur;
    bool AvecMasque = false;
    PointPixel Centre;
    double PixelsParMm = 0;
    std::vector<FenetrePhoto> Fenetres;
    std::vector<std::string> Avertissements;
};
FenetresTrouvees TrouveFenetres(const PhotoGrise& fond, const GeometrieMasque& masque,
                                Systeme* systeme);

} // namespace tarvo
