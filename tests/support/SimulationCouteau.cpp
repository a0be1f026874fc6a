/*
 * Renders grey photographs of a mirror seen past a Foucault knife, by geometric optics. The
 * constructor computes the printed mask from the document and precomputes, for each pixel, its
 * radius, side, lighting and window, and every later call reads those arrays. Without a mask they
 * stay empty, so every photograph is empty. Photo and Plein fill linear light and pass it to Rend,
 * which maps it to sRGB through a table, adds seeded Gaussian noise and quantises. Verite bisects
 * for the knife reading at which a zone's two windows are equally lit, each relative to its own
 * full light.
 */
#include "support/SimulationCouteau.h"

#include "optics/Aleatoire.h"
#include "optics/MasqueCouder.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tarvo::test {

namespace {

// The sRGB transfer curve, on input clamped to [0, 1]; for example, 0.5 gives about 0.735.
double Srgb(double v) {
    v = std::clamp(v, 0.0, 1.0);
    return v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
}

// Gaussian draws (Box–Muller) from our reproducible generator.
class Gauss {
  public:
    explicit Gauss(std::uint64_t graine) : alea_(graine) {}
    // Box–Muller turns two uniforms into two independent normals. The second is kept and returned
    // by the next call.
    double Tire() {
        if (reserve_) {
            reserve_ = false;
            return second_;
        }
        // The top 53 bits plus one, times 2⁻⁵³, lie in (0, 1], so log(u) stays finite; v lies in
        // [0, 1).
        const double u = (static_cast<double>(alea_.Suivant() >> 11) + 1) * 0x1p-53;
        const double v = static_cast<double>(alea_.Suivant() >> 11) * 0x1p-53;
        const double r = std::sqrt(-2 * std::log(u));
        second_ = r * std::sin(2 * std::numbers::pi * v);
        reserve_ = true;
        return r * std::cos(2 * std::numbers::pi * v);
    }

  private:
    Aleatoire alea_;
    bool reserve_ = false;
    double second_ = 0;
};

} // namespace

SimulationCouteau::SimulationCouteau(const Document& serie, ReglagesCouteau reglages)
    : reglages_(std::move(reglages)) {
    const ResultatMasque resultat = CalculeMasque(serie);
    // With no mask, zones_ stays 0 and the pixel arrays stay empty.
    if (!resultat.Masque) return;
    const GeometrieMasque& m = *resultat.Masque;
    // Fenetres holds two windows per zone: the even index is the left one and the odd index is the
    // right one.
    zones_ = static_cast<int>(m.Fenetres.size() / 2);
    const auto n =
        static_cast<std::size_t>(reglages_.Largeur) * static_cast<std::size_t>(reglages_.Hauteur);
    // −1 marks pixels off the mirror or in its hole, and every later loop skips them.
    rayon_.assign(n, -1);
    cote_.assign(n, 0);
    eclairage_.assign(n, 0);
    fenetre_.assign(n, -1);
    const double s = reglages_.PixelsParMm;
    const double ca = std::cos(reglages_.AngleEclairage), sa = std::sin(reglages_.AngleEclairage);
    for (int j = 0; j < reglages_.Hauteur; ++j)
        for (int i = 0; i < reglages_.Largeur; ++i) {
            const std::size_t p =
                static_cast<std::size_t>(j) * static_cast<std::size_t>(reglages_.Largeur) +
                static_cast<std::size_t>(i);
            // Coordinates are in mm from the centre, at pixel centres, with y flipped so that it
            // grows upward while rows grow downward.
            const double x = (i + 0.5 - reglages_.Centre.X) / s;
            const double y = (reglages_.Centre.Y - (j + 0.5)) / s;
            const double rho = std::hypot(x, y);
            if (rho > m.RayonMiroir || rho < m.RayonTrou) continue;
            rayon_[p] = static_cast<float>(rho);
            cote_[p] = x < 0 ? -1 : 1;
            // The lighting is linear in the projection onto the lighting direction. With Eclairage
            // 0.10, a rim point along that direction gets 1.05 and the opposite rim gets 0.95.
            eclairage_[p] =
                static_cast<float>(1 + reglages_.Eclairage / 2 * (x * ca + y * sa) / m.RayonMiroir);
            // The printed mask's window, by its definition: between the zone's circles, beyond
            // the vertical bridge, in the zone's band above (odd) or below (even) the diameter.
            for (int z = 1; z <= zones_; ++z) {
                // The zone's radii are read from its left window.
                const FenetreMasque& f = m.Fenetres[static_cast<std::size_t>(2 * (z - 1))];
                const double bande = z % 2 == 1 ? y : -y;
                // Only the outermost zone takes its outer radius with a 1e-9 margin, so pixels
                // exactly at that radius still fall in a window.
                if (rho >= f.RayonInterieur && rho < f.RayonExterieur + (z == zones_ ? 1e-9 : 0) &&
                    std::fabs(x) > m.Pont / 2 && bande > m.Pont / 2 &&
                    bande < m.Pont / 2 + m.Hauteur)
                    fenetre_[p] = static_cast<std::int16_t>(2 * (z - 1) + (x > 0 ? 1 : 0));
            }
        }
}

double SimulationCouteau::X(double rho) const {
    // A supplied Lecture overrides the paraboloid. Otherwise, with X0 10 and R 2400, ρ = 100 reads
    // 10 + 10000/2400 ≈ 14.17.
    return reglages_.Lecture ? reglages_.Lecture(rho)
                             : reglages_.X0 + rho * rho / reglages_.RayonCourbure;
}

PhotoGrise SimulationCouteau::Rend(const std::vector<float>& lumiere, std::uint64_t graine) const {
    PhotoGrise photo;
    photo.Largeur = reglages_.Largeur;
    photo.Hauteur = reglages_.Hauteur;
    photo.Gris.resize(lumiere.size());
    // sRGB by a fine table, interpolated.
    constexpr int Pas = 4096;
    // Pas + 2 entries keep k + 1 in range when the light is exactly 1 and k = Pas.
    std::vector<float> table(Pas + 2);
    for (int k = 0; k <= Pas + 1; ++k)
        table[static_cast<std::size_t>(k)] =
            static_cast<float>(255 * Srgb(static_cast<double>(k) / Pas));
    Gauss bruit(graine);
    // At least 1, so the division below never divides by zero.
    const int q = std::max(1, reglages_.Quantification);
    for (std::size_t p = 0; p < lumiere.size(); ++p) {
        const double v = std::clamp(static_cast<double>(lumiere[p]), 0.0, 1.0) * Pas;
        const auto k = static_cast<std::size_t>(v);
        const double f = v - static_cast<double>(k);
        const double niveau =
            table[k] + f * (table[k + 1] - table[k]) + reglages_.Bruit * bruit.Tire();
        // With q = 4, a level of 129.7 becomes lround(32.4)·4 = 128.
        const long arrondi = std::lround(niveau / q) * q;
        // Noise can push a level past either end, hence the clamp.
        photo.Gris[p] = static_cast<std::uint8_t>(std::clamp(arrondi, 0L, 255L));
    }
    return photo;
}

PhotoGrise SimulationCouteau::Photo(double couteau, std::uint64_t graine) const {
    std::vector<float> lumiere(rayon_.size(), 0.0f);
    // R·w, 2400 × 0.02 = 48 mm² with the defaults.
    const double echelle = reglages_.RayonCourbure * reglages_.Source;
    for (std::size_t p = 0; p < rayon_.size(); ++p) {
        // With the mask, pixels outside its windows stay black, as do pixels off the mirror.
        if (rayon_[p] < 0 || (reglages_.Masque && fenetre_[p] < 0)) continue;
        const double rho = rayon_[p];
        // For example, at ρ = 100 with the knife 0.48 mm past X(ρ): 100·0.48/48 = 1, so a right
        // pixel clamps to 1 and a left one to 0.
        const double t = std::clamp(0.5 + cote_[p] * rho * (couteau - X(rho)) / echelle, 0.0, 1.0);
        lumiere[p] = static_cast<float>(reglages_.Exposition * eclairage_[p] * t);
    }
    return Rend(lumiere, graine);
}

PhotoGrise SimulationCouteau::Plein(std::uint64_t graine) const {
    std::vector<float> lumiere(rayon_.size(), 0.0f);
    for (std::size_t p = 0; p < rayon_.size(); ++p)
        if (rayon_[p] >= 0 && (!reglages_.Masque || fenetre_[p] >= 0))
            lumiere[p] = static_cast<float>(reglages_.Exposition * eclairage_[p]);
    return Rend(lumiere, graine);
}

double SimulationCouteau::Verite(int zone) const {
    struct Point {
        double Rho, X, Lumiere;
    };
    std::vector<Point> cotes[2];
    double total[2] = {0, 0};
    for (std::size_t p = 0; p < rayon_.size(); ++p)
        if (fenetre_[p] >= 0 && fenetre_[p] / 2 == zone - 1) {
            const int c = fenetre_[p] % 2;
            cotes[c].push_back({rayon_[p], X(rayon_[p]), eclairage_[p]});
            // Each side's total is its light with the knife withdrawn; the exposure is omitted
            // because it cancels in the ratios.
            total[c] += eclairage_[p];
        }
    const double echelle = reglages_.RayonCourbure * reglages_.Source;
    // Left's relative light minus right's: falls as the knife moves on.
    auto ecart = [&](double k) {
        double part[2] = {0, 0};
        for (int c = 0; c < 2; ++c)
            for (const Point& pt : cotes[c])
                part[c] += pt.Lumiere *
                           std::clamp(0.5 + (2 * c - 1) * pt.Rho * (k - pt.X) / echelle, 0.0, 1.0);
        return part[0] / total[0] - part[1] / total[1];
    };
    // At the low end, the left side is lit and the right is dark, so ecart is +1; at the high end
    // it is −1. The upper bound is raised past every pixel's X so that the sign change lies inside
    // the interval.
    double bas = X(0) - 100, haut = X(0) + 100;
    for (const auto& c : cotes)
        for (const Point& pt : c)
            haut = std::max(haut, pt.X + 100);
    for (int k = 0; k < 100; ++k) {
        const double m = (bas + haut) / 2;
        (ecart(m) > 0 ? bas : haut) = m;
    }
    return (bas + haut) / 2;
}

std::vector<PhotoEntree> SimulationCouteau::Photos(const std::vector<double>& positions,
                                                   int passage, std::uint64_t graine) const {
    std::vector<PhotoEntree> photos;
    for (std::size_t k = 0; k < positions.size(); ++k) {
        PhotoEntree e;
        e.Description.Image =
            "photo_" + std::to_string(passage) + "_" + std::to_string(k + 1) + ".jpg";
        e.Description.Position = positions[k];
        e.Description.Passage = passage;
        // Each photograph gets the seed graine + 7919·k, so the test's first passage uses 100,
        // 8019, 15938 and so on.
        e.Image = Photo(positions[k], graine + 7919 * k);
        photos.push_back(std::move(e));
    }
    return photos;
}

PhotoEntree SimulationCouteau::PhotoPlein(std::uint64_t graine) const {
    PhotoEntree e;
    // No position is set, which the test writes as "plein".
    e.Description.Image = "plein.jpg";
    e.Image = Plein(graine);
    return e;
}

std::vector<std::uint8_t> SimulationCouteau::Rvb(const PhotoGrise& photo) {
    std::vector<std::uint8_t> rvb;
    rvb.reserve(photo.Gris.size() * 3);
    for (const std::uint8_t g : photo.Gris)
        rvb.insert(rvb.end(), {g, g, g});
    return rvb;
}

} // namespace tarvo::test
