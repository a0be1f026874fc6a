#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tarvo {

// A picture file decoded by the platform into grey levels as the file holds them (sRGB, not
// linear), row after row; or why it could not be read, in the user's language.
struct ImageGrise {
    int Largeur = 0;
    int Hauteur = 0;
    std::vector<std::uint8_t> Gris;
    std::string Erreur;
};

// The platform's image decoders (PNG and JPEG at least): Qt's readers on the desktop, the
// browser's in the web page.
class Images {
  public:
    virtual ~Images() = default;
    virtual ImageGrise LitGris(const std::string& chemin) = 0;
};

} // namespace tarvo
