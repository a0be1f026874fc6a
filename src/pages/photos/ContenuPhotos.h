#pragma once

#include "optics/LecturesPhotos.h"
#include "pages/commun/Canvas.h"

#include <string>

namespace tarvo {

class Systeme;

// The photographs of one diameter drawn from (x, y) within `largeur` pixels, lines `ligne`
// pixels apart in the canvas's current font: the heading, the picture with its windows, the
// warnings, the zones' balances and the readings' table. Returns the y below it. Screen and
// paper draw alike, at their own scale.
struct CadrePhotos {
    int X = 0;
    int Y = 0;
    int Largeur = 600;
    int Ligne = 16;
};
int DessinePhotos(Canvas& c, Systeme& systeme, const CadrePhotos& cadre, int diametre,
                  const std::string& dossier, const ResultatPhotos& r);

} // namespace tarvo
