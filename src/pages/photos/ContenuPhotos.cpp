/*
 * Draws the photographs' readings for one diameter on a canvas and returns the y below them. The
 * order is: a bold heading, the detection summary and warnings, the reduced photo with the mask
 * windows outlined, and one balance graph per zone, two a row, beside it. Below those come the
 * table of readings per passage and zone, then two explanatory lines. Positions advance by the
 * line height `Ligne` of CadrePhotos.
 */
#include "pages/photos/ContenuPhotos.h"

#include "pages/commun/MasqueNombre.h"
#include "platform/Systeme.h"
#include "platform/Traduction.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tarvo {

namespace {

constexpr Couleur Rouge{200, 0, 0};
constexpr Couleur Bleu{0, 0, 200};

// Formats with the given mask and the system's decimal separator.
std::string Nombre(double v, std::string_view masque, Systeme& s) {
    return FormateMasque(v, masque, s.SeparateurDecimal());
}

// The picture reduced to `cote` pixels on its longer side (a box average), for drawing.
std::vector<std::uint8_t> Reduite(const PhotoGrise& p, int l, int h) {
    // Each output pixel averages the source block from x·W/l to (x+1)·W/l, widened to at least one
    // pixel. For W = 1000 and l = 400, x = 0 covers source columns 0–1. The mean is truncated.
    std::vector<std::uint8_t> r(static_cast<std::size_t>(l) * static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < l; ++x) {
            const int x0 = x * p.Largeur / l, x1 = std::max(x0 + 1, (x + 1) * p.Largeur / l);
            const int y0 = y * p.Hauteur / h, y1 = std::max(y0 + 1, (y + 1) * p.Hauteur / h);
            long somme = 0;
            for (int j = y0; j < y1; ++j)
                for (int i = x0; i < x1; ++i)
                    somme += p.Gris[static_cast<std::size_t>(j) * static_cast<std::size_t>(p.Largeur) +
                                    static_cast<std::size_t>(i)];
            r[static_cast<std::size_t>(y) * static_cast<std::size_t>(l) + static_cast<std::size_t>(x)] =
                static_cast<std::uint8_t>(somme / ((x1 - x0) * (y1 - y0)));
        }
    return r;
}

// The picture with the windows outlined and labelled; returns its height.
int Image(Canvas& c, const ResultatPhotos& r, int x, int y, int cote) {
    // A missing picture draws nothing and takes no height.
    if (r.Fond.Largeur <= 0 || r.Fond.Hauteur <= 0 || r.Fond.Gris.empty()) return 0;
    // Scales the longer side to `cote`: 3000 × 2000 at cote 300 gives a scale of 0.1, so 300 ×
    // 200.
    const double echelle = static_cast<double>(cote) / std::max(r.Fond.Largeur, r.Fond.Hauteur);
    const int l = std::max(1, static_cast<int>(std::lround(r.Fond.Largeur * echelle)));
    const int h = std::max(1, static_cast<int>(std::lround(r.Fond.Hauteur * echelle)));
    // At most one picture pixel a drawn pixel: a large photograph costs nothing to show.
    const int lr = std::min(l, 400), hr = std::max(1, h * lr / l);
    const std::vector<std::uint8_t> gris = Reduite(r.Fond, lr, hr);
    c.DessineImageGris(x, y, x + l, y + h, lr, hr, gris.data());
    const Plume plume = c.PlumeCourante();
    c.FixeCouleurPlume(Rouge);
    for (const FenetrePhoto& f : r.Fenetres) {
        if (f.Contour.empty()) continue;
        // Photo pixel coordinates to canvas coordinates, with the same scale as the picture.
        const auto px = [&](const PointPixel& p) {
            return Point{x + static_cast<int>(std::lround(p.X * echelle)),
                         y + static_cast<int>(std::lround(p.Y * echelle))};
        };
        const Point debut = px(f.Contour.front());
        c.DeplaceVers(debut.X, debut.Y);
        // Through every contour point, then back to the first to close the outline.
        for (const PointPixel& p : f.Contour) c.TraceVers(px(p).X, px(p).Y);
        c.TraceVers(debut.X, debut.Y);
        const std::string nom = "Z" + std::to_string(f.Zone);
        const Point m = px(f.Milieu);
        c.EcritTexte(m.X - c.LargeurTexte(nom) / 2, m.Y - c.HauteurTexte(nom) / 2, nom);
    }
    c.FixePlume(plume);
    return h;
}

// The balance of one zone: every passage's difference against the knife's position, the
// zero line, each null marked.
void Balance(Canvas& c, Systeme& s, const ResultatPhotos& r, int zone, int x, int y, int l, int h) {
    // Range of this zone's knife positions over every passage, so that all its curves share one
    // horizontal scale.
    double min = 1e300, max = -1e300;
    for (const CourbeZone& k : r.Courbes)
        if (k.Zone == zone)
            for (const double p : k.Positions) {
                min = std::min(min, p);
                max = std::max(max, p);
            }
    c.Rectangle(x, y, x + l, y + h);
    const std::string titre = "Z" + std::to_string(zone);
    c.EcritTexte(x + 3, y + 2, titre);
    // With no positions, or a single one, only the frame and title are drawn.
    if (!(max > min)) return;
    const auto X = [&](double p) { return x + static_cast<int>(std::lround((p - min) / (max - min) * (l - 1))); };
    // A difference of +1 maps to the top, −1 to the bottom and 0 to the middle, clamped: with h =
    // 61, 0 maps to y + 30.
    const auto Y = [&](double d) {
        return y + static_cast<int>(std::lround((1 - std::clamp(d, -1.0, 1.0)) / 2 * (h - 1)));
    };
    const Plume plume = c.PlumeCourante();
    c.FixeStylePlume(StylePlume::Pointille);
    c.DeplaceVers(x, Y(0));
    c.TraceVers(x + l, Y(0));
    c.FixePlume(plume);
    for (const CourbeZone& k : r.Courbes) {
        if (k.Zone != zone || k.Positions.empty()) continue;
        c.FixeCouleurPlume(Bleu);
        // Differences is read at the same index as Positions, so it needs at least as many
        // entries.
        c.DeplaceVers(X(k.Positions[0]), Y(k.Differences[0]));
        for (std::size_t i = 1; i < k.Positions.size(); ++i)
            c.TraceVers(X(k.Positions[i]), Y(k.Differences[i]));
        // The reading is marked by a red tick a third of the height tall, centred on the zero
        // line.
        if (k.Lecture) {
            c.FixeCouleurPlume(Rouge);
            c.DeplaceVers(X(*k.Lecture), Y(0) - h / 6);
            c.TraceVers(X(*k.Lecture), Y(0) + h / 6);
        }
        c.FixePlume(plume);
    }
    // The range's bounds go at the bottom corners, formatted with two decimals.
    const std::string gauche = Nombre(min, "#0.00", s), droite = Nombre(max, "#0.00", s);
    c.EcritTexte(x + 3, y + h - c.HauteurTexte(gauche) - 1, gauche);
    c.EcritTexte(x + l - 3 - c.LargeurTexte(droite), y + h - c.HauteurTexte(droite) - 1, droite);
}

// The highest zone number. Zones are taken as numbered from 1, and zone z gets column or graph z −
// 1.
int Zones(const ResultatPhotos& r) {
    int n = 0;
    for (const CourbeZone& k : r.Courbes) n = std::max(n, k.Zone);
    return n;
}

// The readings, a line a passage and a column a zone, each with its standard error.
int Table(Canvas& c, Systeme& s, const ResultatPhotos& r, int x, int y, int ligne) {
    const int n = Zones(r);
    const std::string entete = s.Traduit("Pages", "Passage");
    // Column widths come from the header and from a sample reading, each plus one line height of
    // gap.
    const int premiere = c.LargeurTexte(entete) + ligne;
    const int colonne = c.LargeurTexte("00,0000 ± 0,0000") + ligne;
    c.EcritTexte(x, y, entete);
    for (int z = 1; z <= n; ++z) {
        const std::string t = "Z" + std::to_string(z);
        c.EcritTexte(x + premiere + (z - 1) * colonne, y, t);
    }
    c.DeplaceVers(x, y + ligne);
    c.TraceVers(x + premiere + n * colonne, y + ligne);
    y += ligne + 2;
    // Passages 1 to Passages, one line each. A curve is written in its zone's column; one without
    // a reading shows a dash.
    for (int p = 1; p <= r.Passages; ++p) {
        c.EcritTexte(x, y, std::to_string(p));
        for (const CourbeZone& k : r.Courbes) {
            if (k.Passage != p) continue;
            // A tenth of a micron: the readings are good to a few.
            const std::string t = k.Lecture ? Nombre(*k.Lecture, "#0.0000", s) + " ± " +
                                                  Nombre(k.Sigma, "#0.0000", s)
                                            : std::string("—");
            c.EcritTexte(x + premiere + (k.Zone - 1) * colonne, y, t);
        }
        y += ligne;
    }
    return y;
}

} // namespace

int DessinePhotos(Canvas& c, Systeme& s, const CadrePhotos& cadre, int diametre,
                  const std::string& dossier, const ResultatPhotos& r) {
    const int x = cadre.X, l = cadre.Largeur, u = cadre.Ligne;
    int y = cadre.Y;
    // The bold state is saved so the heading's bold does not leak into the rest.
    const bool gras = c.PoliceCourante().Gras;
    c.FixeGras(true);
    c.EcritTexte(x, y, Remplace(s.Traduit("Pages", "Diamètre %1 : %2"),
                                {std::to_string(diametre), dossier}));
    c.FixeGras(gras);
    y += u;
    const std::string trouve =
        r.AvecMasque
            ? s.Traduit("Pages", "Fenêtres du masque trouvées sur la photo")
            : s.Traduit("Pages", "Sans masque : fenêtres virtuelles de la forme du masque imprimé");
    c.EcritTexte(x, y, Remplace(s.Traduit("Pages", "%1 ; centre (%2 ; %3) px, %4 px/mm"),
                                {trouve, Nombre(r.Centre.X, "#0.0", s), Nombre(r.Centre.Y, "#0.0", s),
                                 Nombre(r.PixelsParMm, "#0.000", s)}));
    y += u;
    c.FixeCouleurPlume(Noir);
    for (const std::string& a : r.Avertissements) {
        c.EcritTexte(x, y, a);
        y += u;
    }
    y += u / 2;
    // The picture's side is the smaller of 2/5 of the width and 20 lines.
    const int cote = std::min(l * 2 / 5, 20 * u);
    const int hImage = Image(c, r, x, y, cote);
    // The balances beside the picture, two a row.
    const int n = Zones(r);
    // With l = 1000 and u = 20: cote = 400, the graphs start 420 right of x, each is (1000 − 400 −
    // 20 − 10) / 2 = 285 wide and max(60, 114) = 114 high.
    const int xg = x + cote + u, lg = (l - cote - u - u / 2) / 2, hg = std::max(3 * u, lg * 2 / 5);
    int yg = y;
    for (int z = 1; z <= n; ++z) {
        const int colonne = (z - 1) % 2;
        Balance(c, s, r, z, xg + colonne * (lg + u / 2), yg, lg, hg);
        // Moves down after the second column, or after the last zone when that one ends a half
        // row.
        if (colonne == 1 || z == n) yg += hg + u / 2;
    }
    // The table starts below the taller of the picture and the graphs.
    y = std::max(y + hImage, yg) + u;
    y = Table(c, s, r, x, y, u);
    c.EcritTexte(x, y, s.Traduit("Pages", "Chaque lecture est la position du couteau où les deux "
                                          "fenêtres de la zone sont également éclairées,"));
    y += u;
    c.EcritTexte(x, y, s.Traduit("Pages", "en lumière linéaire, divisées par la photo plein champ "
                                          "s'il y en a une ; σ : son écart type."));
    return y + u;
}

} // namespace tarvo
