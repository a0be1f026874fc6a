#pragma once

#include "platform/Images.h"

namespace tarvo {

class Systeme;

// The desktop's image decoders: Qt's readers (PNG, JPEG and whatever its plug-ins read); a
// colour picture made grey as the readings take it (optics/GrisLineaire.h).
class ImagesQt final : public Images {
  public:
    explicit ImagesQt(Systeme& systeme) : systeme_(systeme) {}
    ImageGrise LitGris(const std::string& chemin) override;

  private:
    Systeme& systeme_;
};

} // namespace tarvo
