#pragma once

#include <optional>
#include <vector>

namespace tarvo {

// The knife position where one zone's two windows are equally lit, from the differences
// (L − R)/(L + R) measured at the photographed positions (increasing), each with its
// standard error.
//
// The difference changes sign between two photographs; a weighted least-squares polynomial
// through them and up to two more on each side, while those are not saturated, gives the
// null: a line through 2 or 3 points, a parabola through 4 or 5, a cubic through 6. Its error
// is the fit's (the measured errors, scaled up by the residuals when they exceed them) and the
// change of the null under a polynomial one degree lower, which the curve's bend makes; a
// null drawn from two points alone knows nothing of that bend, and takes the spacing / √12.
struct ZeroEquilibre {
    std::optional<double> Lecture;
    double Sigma = 0;
    double Pente = 0; // d(difference)/d(position) at the null
};
ZeroEquilibre TrouveZero(const std::vector<double>& positions,
                         const std::vector<double>& differences, const std::vector<double>& sigmas);

} // namespace tarvo
