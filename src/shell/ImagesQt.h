#pragma once

#include "platform/Images.h"

namespace tarvo {

class Systeme;

// The desktop's image decoders: Qt's readers (PNG, JPEG and whatever its plug-ins read). A
// colour picture is made grey in linear light (Rec. 709 weights of the linear channels), then
// encoded back to sRGB, so that the grey levels mean what the file's levels mean.
class ImagesQt final : public Images {
  public:
    explicit ImagesQt(Systeme& systeme) : systeme_(systeme) {}
    ImageGrise LitGris(const std::string& chemin) override;

  private:
    Systeme& systeme_;
};

} // namespace tarvo
