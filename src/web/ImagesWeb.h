#pragma once

#include "platform/Images.h"

#include <map>
#include <string>

namespace tarvo {

class Systeme;

// The page's pictures: the browser decodes the files the user chose (the script hands their
// RGBA pixels, or that it could not), the program reads them by name as the desktop reads
// files.
class ImagesWeb final : public Images {
  public:
    explicit ImagesWeb(Systeme& systeme) : systeme_(systeme) {}
    ImageGrise LitGris(const std::string& chemin) override;

    // A picture decoded (`rvba` of largeur x hauteur pixels), or unreadable (null `rvba`).
    void Depose(const std::string& nom, int largeur, int hauteur, const std::uint8_t* rvba);
    // The pictures of a former choice, forgotten.
    void Oublie() { images_.clear(); }

  private:
    Systeme& systeme_;
    std::map<std::string, ImageGrise> images_;
};

} // namespace tarvo
