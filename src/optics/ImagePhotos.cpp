/*
 * The picture primitives behind the photograph readings: an sRGB-to-linear table, Otsu's
 * threshold, a 4-connected flood fill of lit pixels into blobs, the blobs' edge pixels, a
 * least-squares fit of concentric circles, a convex hull, a polygon scan fill and an 8-neighbour
 * dilation. Pixels are indexed as y·width + x in 32 bits. Composantes sorts each blob's pixels so
 * that Bord can test neighbours by binary search. AjusteCercles reads its solution back from the
 * right-hand side after ResoutLineaire.
 */
#include "optics/ImagePhotos.h"

#include "optics/SystemeLineaire.h"

#include <algorithm>
#include <cmath>

namespace tarvo {

namespace {

// sRGB decoding: a linear segment up to 0.04045 and the 2.4 power above it; level 128 gives c ≈
// 0.502 and ≈ 0.216 linear.
std::array<float, 256> CalculeTable() {
    std::array<float, 256> table{};
    for (std::size_t v = 0; v < table.size(); ++v) {
        const double c = static_cast<double>(v) / 255;
        table[v] =
            static_cast<float>(c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
    }
    return table;
}

} // namespace

const std::array<float, 256>& TableLineaire() {
    // The local static is built on the first call only; later calls share it.
    static const std::array<float, 256> table = CalculeTable();
    return table;
}

Seuillage SeuilOtsu(const PhotoGrise& image) {
    std::array<double, 256> histogramme{};
    for (const std::uint8_t g : image.Gris)
        histogramme[g] += 1;
    const double total = static_cast<double>(image.Gris.size());
    double somme = 0;
    for (std::size_t v = 0; v < 256; ++v)
        somme += static_cast<double>(v) * histogramme[v];
    Seuillage s;
    // An empty picture gives Seuil 0 with both means 0.
    if (!(total > 0)) return s;
    // The threshold that makes the two classes most distinct (largest between-class variance).
    double poidsSombre = 0, sommeSombre = 0, meilleur = -1;
    // v stops at 254 because a threshold of 255 would leave no lit pixels. A picture of one grey
    // level never passes the test below, so Seuil stays 0.
    for (std::size_t v = 0; v < 255; ++v) {
        poidsSombre += histogramme[v];
        sommeSombre += static_cast<double>(v) * histogramme[v];
        const double poidsClair = total - poidsSombre;
        if (poidsSombre == 0 || poidsClair == 0) continue;
        const double ms = sommeSombre / poidsSombre;
        const double mc = (somme - sommeSombre) / poidsClair;
        // This is the between-class variance times total², which has the same maximum. With half
        // the pixels at 0 and half at 200, v = 0 gives 0.5N·0.5N·200².
        const double ecart = poidsSombre * poidsClair * (ms - mc) * (ms - mc);
        // The strict > keeps the lowest v among equal maxima.
        if (ecart > meilleur) {
            meilleur = ecart;
            s.Seuil = static_cast<int>(v);
            s.Sombre = ms;
            s.Clair = mc;
        }
    }
    return s;
}

std::vector<Composante> Composantes(const PhotoGrise& image, int seuil, std::size_t aireMin) {
    const auto L = static_cast<std::size_t>(image.Largeur);
    const auto H = static_cast<std::size_t>(image.Hauteur);
    std::vector<std::uint8_t> vu(L * H, 0);
    // Dark pixels start out marked as seen, so the fill walks only pixels above seuil.
    for (std::size_t p = 0; p < L * H; ++p)
        vu[p] = image.Gris[p] > seuil ? 0 : 1;
    std::vector<Composante> composantes;
    // An explicit stack keeps a blob of a million pixels off the call stack.
    std::vector<std::uint32_t> pile;
    for (std::size_t depart = 0; depart < L * H; ++depart) {
        if (vu[depart]) continue;
        Composante c;
        vu[depart] = 1;
        // Each pixel is marked when pushed, so no pixel enters the stack twice.
        pile.assign(1, static_cast<std::uint32_t>(depart));
        while (!pile.empty()) {
            const std::uint32_t p = pile.back();
            pile.pop_back();
            c.Pixels.push_back(p);
            const std::size_t x = p % L, y = p / L;
            auto pousse = [&](std::size_t q) {
                if (!vu[q]) {
                    vu[q] = 1;
                    pile.push_back(static_cast<std::uint32_t>(q));
                }
            };
            if (x > 0) pousse(p - 1);
            if (x + 1 < L) pousse(p + 1);
            if (y > 0) pousse(p - L);
            if (y + 1 < H) pousse(p + L);
        }
        // A blob that is too small is dropped after its fill, so its pixels stay marked and are
        // not walked again.
        if (c.Pixels.size() < aireMin) continue;
        // Bord's binary search needs the pixels in increasing order.
        std::sort(c.Pixels.begin(), c.Pixels.end());
        double sx = 0, sy = 0;
        // Xmin and Ymin start above any coordinate, and Xmax and Ymax start at 0.
        c.Xmin = c.Ymin = static_cast<int>(std::max(L, H));
        for (const std::uint32_t p : c.Pixels) {
            const int x = static_cast<int>(p % L), y = static_cast<int>(p / L);
            sx += x;
            sy += y;
            c.Xmin = std::min(c.Xmin, x);
            c.Xmax = std::max(c.Xmax, x);
            c.Ymin = std::min(c.Ymin, y);
            c.Ymax = std::max(c.Ymax, y);
        }
        const double n = static_cast<double>(c.Pixels.size());
        // The +½ moves the mean index to the pixel centre; pixels x = 2 and 3 give 2.5 + 0.5 =
        // 3.0.
        c.Centre = {sx / n + 0.5, sy / n + 0.5};
        composantes.push_back(std::move(c));
    }
    return composantes;
}

std::vector<PointPixel> Bord(const Composante& c, int largeur, int hauteur) {
    std::vector<PointPixel> bord;
    // The search relies on c.Pixels being sorted, as Composantes leaves it.
    auto dedans = [&](std::int64_t q) {
        return std::binary_search(c.Pixels.begin(), c.Pixels.end(), static_cast<std::uint32_t>(q));
    };
    const std::int64_t L = largeur;
    for (const std::uint32_t p : c.Pixels) {
        const std::int64_t x = p % L, y = p / L;
        // A pixel on the picture's border always counts as edge. The bounds are tested first, so p
        // − 1, p + 1, p − L and p + L stay inside the picture.
        const bool interieur = x > 0 && x + 1 < L && y > 0 && y + 1 < hauteur && dedans(p - 1) &&
                               dedans(p + 1) && dedans(p - L) && dedans(p + L);
        if (!interieur)
            bord.push_back({static_cast<double>(x) + 0.5, static_cast<double>(y) + 0.5});
    }
    return bord;
}

CerclesCommuns AjusteCercles(const std::vector<std::vector<PointPixel>>& groupes) {
    // x² + y² = 2·cx·x + 2·cy·y + e_g for the points of group g, e_g = r_g² − cx² − cy²,
    // about the points' mean to keep the system well scaled.
    CerclesCommuns resultat;
    // The unknowns are cx, cy, then one e_g per group.
    const int n = 2 + static_cast<int>(groupes.size());
    const auto N = static_cast<std::size_t>(n);
    double ox = 0, oy = 0, compte = 0;
    for (const auto& g : groupes)
        for (const PointPixel& p : g) {
            ox += p.X;
            oy += p.Y;
            compte += 1;
        }
    // This tests only the total count (three points per circle plus two for the centre), not each
    // group.
    if (compte < 3 * static_cast<double>(groupes.size()) + 2) return resultat;
    ox /= compte;
    oy /= compte;
    // The normal equations are accumulated point by point. Each point touches only columns 0, 1
    // and its own group's.
    std::vector<double> a(N * N, 0.0), b(N, 0.0);
    for (std::size_t g = 0; g < groupes.size(); ++g)
        for (const PointPixel& p : groupes[g]) {
            const double x = p.X - ox, y = p.Y - oy;
            const double ligne[3] = {2 * x, 2 * y, 1};
            const std::size_t colonnes[3] = {0, 1, 2 + g};
            const double droite = x * x + y * y;
            for (int i = 0; i < 3; ++i) {
                b[colonnes[i]] += ligne[i] * droite;
                for (int j = 0; j < 3; ++j)
                    a[colonnes[i] * N + colonnes[j]] += ligne[i] * ligne[j];
            }
        }
    if (!ResoutLineaire(a, b, n)) return resultat;
    resultat.Centre = {b[0] + ox, b[1] + oy};
    for (std::size_t g = 0; g < groupes.size(); ++g)
        resultat.Rayons.push_back(std::sqrt(std::max(b[2 + g] + b[0] * b[0] + b[1] * b[1], 0.0)));
    resultat.Valide = std::isfinite(resultat.Centre.X) && std::isfinite(resultat.Centre.Y);
    return resultat;
}

std::vector<PointPixel> Enveloppe(std::vector<PointPixel> points) {
    std::sort(points.begin(), points.end(), [](const PointPixel& a, const PointPixel& b) {
        return a.X < b.X || (a.X == b.X && a.Y < b.Y);
    });
    // Fewer than three points come back sorted but otherwise unchanged.
    if (points.size() < 3) return points;
    auto tourne = [](const PointPixel& o, const PointPixel& a, const PointPixel& b) {
        return (a.X - o.X) * (b.Y - o.Y) - (a.Y - o.Y) * (b.X - o.X);
    };
    // Andrew's monotone chain: the lower then the upper chain.
    std::vector<PointPixel> enveloppe(2 * points.size());
    std::size_t k = 0;
    for (const PointPixel& p : points) {
        // A cross product ≤ 0 pops the last point, so collinear points are dropped too.
        while (k >= 2 && tourne(enveloppe[k - 2], enveloppe[k - 1], p) <= 0)
            --k;
        enveloppe[k++] = p;
    }
    // The upper chain never pops below bas, which keeps the lower chain intact.
    const std::size_t bas = k + 1;
    // i runs from n − 2 down to 0, because the last point already ends the lower chain.
    for (std::size_t i = points.size() - 1; i-- > 0;) {
        while (k >= bas && tourne(enveloppe[k - 2], enveloppe[k - 1], points[i]) <= 0)
            --k;
        enveloppe[k++] = points[i];
    }
    // The final point written repeats the first, so it is cut.
    enveloppe.resize(k - 1);
    return enveloppe;
}

std::vector<std::uint32_t> Remplit(const std::vector<PointPixel>& polygone, int largeur,
                                   int hauteur) {
    std::vector<std::uint32_t> pixels;
    if (polygone.size() < 3) return pixels;
    double ymin = polygone[0].Y, ymax = polygone[0].Y;
    for (const PointPixel& p : polygone) {
        ymin = std::min(ymin, p.Y);
        ymax = std::max(ymax, p.Y);
    }
    const int j0 = std::max(0, static_cast<int>(std::floor(ymin)));
    // These are the rows whose centre y = j + ½ can meet the polygon.
    const int j1 = std::min(hauteur - 1, static_cast<int>(std::ceil(ymax)));
    std::vector<double> croisements;
    for (int j = j0; j <= j1; ++j) {
        const double y = j + 0.5;
        croisements.clear();
        for (std::size_t i = 0; i < polygone.size(); ++i) {
            const PointPixel& a = polygone[i];
            const PointPixel& b = polygone[(i + 1) % polygone.size()];
            // The half-open test counts a vertex on the scan line once, and horizontal edges never
            // cross it.
            if ((a.Y <= y) != (b.Y <= y))
                croisements.push_back(a.X + (y - a.Y) * (b.X - a.X) / (b.Y - a.Y));
        }
        std::sort(croisements.begin(), croisements.end());
        for (std::size_t k = 0; k + 1 < croisements.size(); k += 2) {
            // Centres i + ½ within [a, b).
            const int i0 = std::max(0, static_cast<int>(std::ceil(croisements[k] - 0.5)));
            const int i1 =
                std::min(largeur - 1, static_cast<int>(std::ceil(croisements[k + 1] - 0.5)) - 1);
            for (int i = i0; i <= i1; ++i)
                pixels.push_back(static_cast<std::uint32_t>(j) *
                                     static_cast<std::uint32_t>(largeur) +
                                 static_cast<std::uint32_t>(i));
        }
    }
    return pixels;
}

std::vector<std::uint32_t> Dilate(const std::vector<std::uint32_t>& pixels, int largeur,
                                  int hauteur) {
    std::vector<std::uint32_t> resultat;
    // This is only a size guess; neighbourhoods overlap and are merged below.
    resultat.reserve(pixels.size() * 5 / 4 + 16);
    for (const std::uint32_t p : pixels) {
        const int x = static_cast<int>(p % static_cast<std::uint32_t>(largeur));
        const int y = static_cast<int>(p / static_cast<std::uint32_t>(largeur));
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int u = x + dx, v = y + dy;
                if (u >= 0 && u < largeur && v >= 0 && v < hauteur)
                    resultat.push_back(static_cast<std::uint32_t>(v) *
                                           static_cast<std::uint32_t>(largeur) +
                                       static_cast<std::uint32_t>(u));
            }
    }
    // Sorting then unique removes the pixels added by several neighbours.
    std::sort(resultat.begin(), resultat.end());
    resultat.erase(std::unique(resultat.begin(), resultat.end()), resultat.end());
    return resultat;
}

} // namespace tarvo
