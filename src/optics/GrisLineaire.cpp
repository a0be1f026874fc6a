#include "optics/GrisLineaire.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace tarvo {

namespace {

// Tables, so that a photograph of a million pixels costs no power function per pixel; the
// linear grey is encoded back from 16,384 steps, finer than an 8-bit level anywhere.
constexpr int PasEncodage = 16384;

struct Tables {
    std::array<float, 256> Lineaire{};
    std::vector<std::uint8_t> Encode = std::vector<std::uint8_t>(PasEncodage + 1);
    Tables() {
        for (std::size_t i = 0; i < 256; ++i) {
            const double v = static_cast<double>(i) / 255;
            Lineaire[i] = static_cast<float>(v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4));
        }
        for (std::size_t i = 0; i <= PasEncodage; ++i) {
            const double l = static_cast<double>(i) / PasEncodage;
            const double e = l <= 0.0031308 ? 12.92 * l : 1.055 * std::pow(l, 1 / 2.4) - 0.055;
            Encode[i] = static_cast<std::uint8_t>(std::lround(255 * e));
        }
    }
};

const Tables& LesTables() {
    static const Tables tables;
    return tables;
}

} // namespace

void GrisLineaire(const std::uint8_t* pixels, std::size_t nombre, int pas, std::uint8_t* gris) {
    const Tables& t = LesTables();
    const auto p = static_cast<std::size_t>(pas);
    for (std::size_t i = 0; i < nombre; ++i, pixels += p) {
        const float l = 0.2126f * t.Lineaire[pixels[0]] + 0.7152f * t.Lineaire[pixels[1]] +
                        0.0722f * t.Lineaire[pixels[2]];
        gris[i] = t.Encode[static_cast<std::size_t>(std::lround(std::clamp(l, 0.0f, 1.0f) * PasEncodage))];
    }
}

} // namespace tarvo
