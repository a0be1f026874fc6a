/*
 * Finds the knife position where a difference curve crosses zero. TrouveZero picks a sign change,
 * takes up to two more points on each side of that pair while they are not saturated, and measures
 * positions in spacings from the pair's middle. Ajuste fits a weighted polynomial through the
 * normal equations, Racine finds its root nearest the middle, and the error comes from the fit's
 * covariance, the residuals and the shift of a lower-degree fit's root. When no usable root is
 * found, the straight line through the pair gives the reading.
 */
#include "optics/EquilibrePhotos.h"

#include "optics/SystemeLineaire.h"

#include <algorithm>
#include <cmath>

namespace tarvo {

namespace {

// Beyond this the windows are wholly dark or wholly lit on one side: the curve there says
// nothing of where it crosses.
constexpr double Sature = 0.97;

// Covariance is the inverse of the normal matrix, row by row, (degree+1)²; Valide stays false when
// the inversion or the solve fails.
struct Ajustement {
    bool Valide = false;
    std::vector<double> Coefficients; // in u
    std::vector<double> Covariance;
};

// Horner's scheme with coefficients by increasing power: c = {1, 2, 3} at u = 2 gives 1 + 4 + 12 =
// 17.
double Polynome(const std::vector<double>& c, double u) {
    double v = 0;
    for (std::size_t i = c.size(); i-- > 0;)
        v = v * u + c[i];
    return v;
}

// Horner's scheme on i·c[i] for i from the last index down to 1, the constant term dropped.
double Derivee(const std::vector<double>& c, double u) {
    double v = 0;
    for (std::size_t i = c.size(); i-- > 1;)
        v = v * u + static_cast<double>(i) * c[i];
    return v;
}

// Accumulates XᵀWX and XᵀWd over the powers of u; the solution lands in `second`. An empty inverse
// marks a singular system, such as fewer distinct positions than degree + 1.
Ajustement Ajuste(const std::vector<double>& u, const std::vector<double>& d,
                  const std::vector<double>& poids, int degre) {
    Ajustement a;
    const auto n = static_cast<std::size_t>(degre + 1);
    std::vector<double> normale(n * n, 0.0), second(n, 0.0);
    for (std::size_t k = 0; k < u.size(); ++k) {
        double pi = 1;
        for (std::size_t i = 0; i < n; ++i, pi *= u[k]) {
            second[i] += poids[k] * pi * d[k];
            double pj = 1;
            for (std::size_t j = 0; j < n; ++j, pj *= u[k])
                normale[i * n + j] += poids[k] * pi * pj;
        }
    }
    a.Covariance = InverseMatrice(normale, degre + 1);
    if (a.Covariance.empty() || !ResoutLineaire(normale, second, degre + 1)) return a;
    a.Coefficients = second;
    a.Valide = true;
    return a;
}

// The root of the polynomial nearest the middle of the bracketing pair (u = 0), if any within
// the points' reach.
std::optional<double> Racine(const std::vector<double>& c, double umin, double umax) {
    // Keeps the end whose sign matches fa; 60 halvings shrink a 0.05 interval to about 4e-20,
    // below a double's precision near these values.
    auto bissecte = [&](double a, double b) {
        double fa = Polynome(c, a);
        for (int k = 0; k < 60; ++k) {
            const double m = (a + b) / 2, fm = Polynome(c, m);
            if ((fm >= 0) == (fa >= 0)) {
                a = m;
                fa = fm;
            } else {
                b = m;
            }
        }
        return (a + b) / 2;
    };
    // The bracketing pair lies at u = −0.5 and +0.5, so a sign change there is tried first.
    if ((Polynome(c, -0.5) >= 0) != (Polynome(c, 0.5) >= 0)) return bissecte(-0.5, 0.5);
    // Outward from the bracket, step by step on each side.
    constexpr double Pas = 0.05;
    // At each distance the right step is tried before the left, so the root nearest the middle
    // wins; a step is tried only when it lies wholly within [umin, umax].
    for (double e = 0.5; e < std::max(-umin, umax); e += Pas) {
        if (e + Pas <= umax && (Polynome(c, e) >= 0) != (Polynome(c, e + Pas) >= 0))
            return bissecte(e, e + Pas);
        if (-e - Pas >= umin && (Polynome(c, -e) >= 0) != (Polynome(c, -e - Pas) >= 0))
            return bissecte(-e - Pas, -e);
    }
    return std::nullopt;
}

} // namespace

ZeroEquilibre TrouveZero(const std::vector<double>& positions,
                         const std::vector<double>& differences,
                         const std::vector<double>& sigmas) {
    ZeroEquilibre zero;
    const std::size_t n = positions.size();
    // Fewer than two points or lists of unequal size: Lecture stays empty.
    if (n < 2 || differences.size() != n || sigmas.size() != n) return zero;
    auto signe = [](double d) { return d >= 0; };
    // The crossings in the curve's overall sense; the middle one if noise makes several.
    const bool descend = differences.back() < differences.front();
    std::vector<std::size_t> croisements, tous;
    for (std::size_t j = 0; j + 1 < n; ++j)
        if (signe(differences[j]) != signe(differences[j + 1])) {
            tous.push_back(j);
            if ((differences[j + 1] < differences[j]) == descend) croisements.push_back(j);
        }
    if (croisements.empty()) croisements = tous;
    if (croisements.empty()) return zero;
    const std::size_t j = croisements[croisements.size() / 2];
    std::size_t premier = j, dernier = j + 1;
    // The extension stops at the first point with |difference| ≥ 0.97, at most two before j and
    // three after it (two past j + 1).
    while (premier > 0 && j - premier < 2 && std::fabs(differences[premier - 1]) < Sature)
        --premier;
    while (dernier + 1 < n && dernier - j < 3 && std::fabs(differences[dernier + 1]) < Sature)
        ++dernier;
    const double centre = (positions[j] + positions[j + 1]) / 2;
    const double pas = positions[j + 1] - positions[j];
    if (!(pas > 0)) return zero;
    std::vector<double> u, d, poids;
    for (std::size_t k = premier; k <= dernier; ++k) {
        // Positions 10 and 12 bracketing the null give centre 11 and spacing 2; a point at 14 sits
        // at u = 1.5.
        u.push_back((positions[k] - centre) / pas);
        d.push_back(differences[k]);
        // Weight 1/σ², with σ floored at 1e-7 so a zero error still gives a finite weight.
        poids.push_back(1 / std::pow(std::max(sigmas[k], 1e-7), 2));
    }
    const std::size_t m = u.size();
    // At most six points are gathered: 2–3 give a line, 4–5 a parabola, 6 a cubic.
    const int degre = m >= 6 ? 3 : m >= 4 ? 2 : 1;
    const Ajustement a = Ajuste(u, d, poids, degre);
    std::optional<double> racine;
    if (a.Valide) racine = Racine(a.Coefficients, u.front(), u.back());
    double u0 = 0, variance = 0;
    const double pente = racine ? Derivee(a.Coefficients, *racine) : 0;
    // var(u0) = gᵀCg / slope², g the powers of u0, scaled up by the reduced chi-square when it
    // exceeds 1.
    if (racine && pente != 0) {
        u0 = *racine;
        double chi2 = 0;
        for (std::size_t k = 0; k < m; ++k)
            chi2 += poids[k] * std::pow(d[k] - Polynome(a.Coefficients, u[k]), 2);
        const double liberte = static_cast<double>(m) - degre - 1;
        const double facteur = liberte > 0 ? std::max(1.0, chi2 / liberte) : 1.0;
        const auto N = static_cast<std::size_t>(degre + 1);
        std::vector<double> g(N);
        for (std::size_t i = 0; i < N; ++i)
            g[i] = std::pow(u0, static_cast<double>(i));
        double vp = 0;
        for (std::size_t i = 0; i < N; ++i)
            for (std::size_t k = 0; k < N; ++k)
                vp += g[i] * a.Covariance[i * N + k] * g[k];
        variance = facteur * std::max(vp, 0.0) / (pente * pente);
        // The squared shift to a lower-degree fit's root is added, or 1/12 when that fit has no
        // root; a line through three points adds nothing.
        if (degre >= 2) {
            const Ajustement b = Ajuste(u, d, poids, degre - 1);
            const std::optional<double> r =
                b.Valide ? Racine(b.Coefficients, u.front(), u.back()) : std::nullopt;
            variance += r ? std::pow(*r - u0, 2) : 1.0 / 12;
        } else if (m == 2) {
            variance += 1.0 / 12;
        }
        zero.Pente = pente / pas;
    } else {
        // The straight line between the bracketing pair.
        const double dj = differences[j], dk = differences[j + 1];
        // dj = 0.2 and dk = −0.6 give u0 = −0.5 + 0.2/0.8 = −0.25.
        u0 = -0.5 + dj / (dj - dk);
        variance = 1.0 / 12;
        zero.Pente = (dk - dj) / pas;
    }
    // Back to positions: with centre 11 and spacing 2, u0 = −0.25 reads 10.5, and variance 1/12
    // gives σ = 2/√12 ≈ 0.58.
    zero.Lecture = centre + u0 * pas;
    zero.Sigma = pas * std::sqrt(variance);
    return zero;
}

} // namespace tarvo
