#pragma once

#include <cstddef>
#include <cstdint>

namespace tarvo {

// The grey of colour pixels as the photographs' readings take it: each channel's sRGB level
// made linear, the Rec. 709 weights of the linear channels, encoded back to an sRGB level.
// `pixels` holds `nombre` pixels of `pas` bytes, red, green and blue first in each; the
// shells hand what their decoders give (Qt's RGBA, the browser's ImageData).
void GrisLineaire(const std::uint8_t* pixels, std::size_t nombre, int pas, std::uint8_t* gris);

} // namespace tarvo
