#include "optics/FenetresPhotos.h"

#include "optics/ImagePhotos.h"
#include "optics/TexteEnLangue.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tarvo {

namespace {

// The mean offset of a blob's edge pixels inside its true edge: a lit pixel is on the edge when
// the next pixel along x or y is dark, so it lies within max(|cos θ|, |sin θ|) of the edge,
// 0.90 on average around a circle, half of it on average.
constexpr double DecalageBord = 0.45;
// Below this contrast (grey levels) between the lit and the dark parts nothing is lit.
constexpr double ContrasteMin = 20;

double Distance(const PointPixel& a, const PointPixel& b) {
    return std::hypot(a.X - b.X, a.Y - b.Y);
}

// The edge points that can lie on a window's arcs: not those along the picture's border.
std::vector<PointPixel> BordUtile(const Composante& c, int largeur, int hauteur) {
    std::vector<PointPixel> bord = Bord(c, largeur, hauteur);
    std::erase_if(bord, [&](const PointPixel& p) {
        return p.X < 1 || p.Y < 1 || p.X > largeur - 1 || p.Y > hauteur - 1;
    });
    return bord;
}

// The points of each group within `tolerance` of the group's farthest from `centre`: its outer
// arc.
std::vector<std::vector<PointPixel>>
ArcsExterieurs(const std::vector<std::vector<PointPixel>>& bords, const PointPixel& centre,
               double tolerance) {
    std::vector<std::vector<PointPixel>> arcs;
    for (const auto& bord : bords) {
        double loin = 0;
        for (const PointPixel& p : bord)
            loin = std::max(loin, Distance(p, centre));
        std::vector<PointPixel> arc;
        for (const PointPixel& p : bord)
            if (Distance(p, centre) >= loin - tolerance) arc.push_back(p);
        arcs.push_back(std::move(arc));
    }
    return arcs;
}

// The number of edge points on the outer arcs about `centre`: largest at the true centre.
std::size_t PointsSurArcs(const std::vector<std::vector<PointPixel>>& bords,
                          const PointPixel& centre) {
    std::size_t n = 0;
    for (const auto& arc : ArcsExterieurs(bords, centre, 1.5))
        n += arc.size();
    return n;
}

struct Paire {
    std::size_t Gauche = 0, Droite = 0;
    double Rayon = 0; // outer, px
    int Zone = 0;
};

void Avertit(FenetresTrouvees& r, Systeme* systeme, const char* modele, double valeur) {
    r.Avertissements.push_back(Remplace(TexteEnLangue(systeme, modele),
                                        {std::to_string(static_cast<long>(std::lround(valeur)))}));
}

// Without a mask: the disc's edge, and the printed mask's windows laid on it.
void Disque(FenetresTrouvees& r, const Composante& disque, const PhotoGrise& fond,
            const GeometrieMasque& masque, Systeme* systeme) {
    const std::vector<PointPixel> bord = BordUtile(disque, fond.Largeur, fond.Hauteur);
    PointPixel centre = disque.Centre;
    double loin = 0;
    for (const PointPixel& p : bord)
        loin = std::max(loin, Distance(p, centre));
    // The rim only: the hole's edge lies well inside it.
    std::vector<PointPixel> rim;
    for (const PointPixel& p : bord)
        if (Distance(p, centre) > 0.8 * loin) rim.push_back(p);
    CerclesCommuns cercle = AjusteCercles({rim});
    for (int passe = 0; passe < 2 && cercle.Valide; ++passe) {
        rim.clear();
        for (const PointPixel& p : bord)
            if (std::fabs(Distance(p, cercle.Centre) - cercle.Rayons[0]) < 3) rim.push_back(p);
        cercle = AjusteCercles({rim});
    }
    if (!cercle.Valide || !(cercle.Rayons[0] > 2)) {
        r.Erreur = TexteEnLangue(systeme, TARVO_NOOP("Pages", "le bord du miroir n'apparaît pas "
                                                              "nettement sur les photos"));
        return;
    }
    r.Centre = cercle.Centre;
    r.PixelsParMm = (cercle.Rayons[0] + DecalageBord) / masque.RayonMiroir;
    const double s = r.PixelsParMm;
    auto enPixels = [&](const PointMm& p) {
        return PointPixel{r.Centre.X + s * p.X, r.Centre.Y - s * p.Y};
    };
    for (const FenetreMasque& f : masque.Fenetres) {
        FenetrePhoto fp;
        fp.Zone = f.Zone;
        fp.Cote = f.Cote;
        for (const PointMm& p : f.Contour)
            fp.Contour.push_back(enPixels(p));
        fp.Milieu = enPixels(f.Milieu);
        fp.Pixels = Remplit(fp.Contour, fond.Largeur, fond.Hauteur);
        if (fp.Pixels.empty()) {
            Avertit(r, systeme, TARVO_NOOP("Pages", "la zone %1 sort des photos"), f.Zone);
            continue;
        }
        r.Fenetres.push_back(std::move(fp));
    }
}

// The blobs in pairs, about the centre that pairs the most of them: each blob with the one at
// its image, mirrored about the vertical through the centre (Tarvo's mask) or turned half round
// it (a classic one). Every two blobs alike in size propose a centre; a window dark on every
// photograph only loses its own pair.
std::vector<Paire> Apparie(const std::vector<Composante>& blobs, PointPixel& centre) {
    const std::size_t n = blobs.size();
    auto aire = [&](std::size_t i) { return static_cast<double>(blobs[i].Pixels.size()); };
    auto image = [&](std::size_t i, const PointPixel& c, bool pointe) {
        return PointPixel{2 * c.X - blobs[i].Centre.X,
                          pointe ? 2 * c.Y - blobs[i].Centre.Y : blobs[i].Centre.Y};
    };
    auto partenaire = [&](std::size_t i, const PointPixel& c, bool pointe) {
        std::size_t meilleur = n;
        double ecart = 0.5 * std::sqrt(aire(i));
        for (std::size_t j = 0; j < n; ++j) {
            if (j == i || std::min(aire(i), aire(j)) < 0.6 * std::max(aire(i), aire(j))) continue;
            const double e = Distance(image(i, c, pointe), blobs[j].Centre);
            if (e < ecart) {
                ecart = e;
                meilleur = j;
            }
        }
        return meilleur;
    };
    auto paires = [&](const PointPixel& c, bool pointe) {
        std::vector<Paire> ps;
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t j = partenaire(i, c, pointe);
            if (j >= n || j < i || partenaire(j, c, pointe) != i) continue;
            Paire p;
            p.Gauche = blobs[i].Centre.X < blobs[j].Centre.X ? i : j;
            p.Droite = p.Gauche == i ? j : i;
            ps.push_back(p);
        }
        return ps;
    };
    std::vector<Paire> retenues;
    for (const bool pointe : {false, true})
        for (std::size_t i = 0; i < n; ++i)
            for (std::size_t j = i + 1; j < n; ++j) {
                const PointPixel c{(blobs[i].Centre.X + blobs[j].Centre.X) / 2,
                                   pointe ? (blobs[i].Centre.Y + blobs[j].Centre.Y) / 2 : centre.Y};
                if (partenaire(i, c, pointe) != j) continue;
                std::vector<Paire> ps = paires(c, pointe);
                if (ps.size() <= retenues.size()) continue;
                // The centre that the pairs found agree on.
                PointPixel moyen{0, 0};
                for (const Paire& p : ps) {
                    moyen.X += (blobs[p.Gauche].Centre.X + blobs[p.Droite].Centre.X) / 2;
                    moyen.Y += (blobs[p.Gauche].Centre.Y + blobs[p.Droite].Centre.Y) / 2;
                }
                const auto k = static_cast<double>(ps.size());
                centre = {moyen.X / k, pointe ? moyen.Y / k : centre.Y};
                retenues = std::move(ps);
            }
    return retenues;
}

// Through a mask: pairs, centre, scale, zones.
void Masque(FenetresTrouvees& r, const std::vector<Composante>& blobs, const PhotoGrise& fond,
            const GeometrieMasque& masque, Systeme* systeme) {
    // The lit pixels' centroid: the height to start from.
    PointPixel centre;
    double aire = 0;
    for (const Composante& c : blobs) {
        const double a = static_cast<double>(c.Pixels.size());
        centre.X += a * c.Centre.X;
        centre.Y += a * c.Centre.Y;
        aire += a;
    }
    centre = {centre.X / aire, centre.Y / aire};
    std::vector<Paire> paires = Apparie(blobs, centre);
    if (paires.empty()) {
        r.Erreur = TexteEnLangue(systeme, TARVO_NOOP("Pages", "aucune paire de fenêtres "
                                                              "symétriques n'apparaît sur les "
                                                              "photos"));
        return;
    }
    std::vector<std::vector<PointPixel>> bords;
    int haut = fond.Hauteur, bas = 0;
    for (const Paire& p : paires)
        for (const std::size_t i : {p.Gauche, p.Droite}) {
            bords.push_back(BordUtile(blobs[i], fond.Largeur, fond.Hauteur));
            haut = std::min(haut, blobs[i].Ymin);
            bas = std::max(bas, blobs[i].Ymax);
        }
    // The centre's height: where the most edge points lie on the outer arcs (a mask's windows
    // need not be symmetric about the horizontal diameter), then the arcs' common centre.
    const double etendue = bas - haut + 1;
    double meilleurY = centre.Y;
    std::size_t meilleur = 0;
    for (double y = haut - etendue; y <= bas + etendue; y += 1) {
        const std::size_t n = PointsSurArcs(bords, {centre.X, y});
        if (n > meilleur) {
            meilleur = n;
            meilleurY = y;
        }
    }
    centre.Y = meilleurY;
    std::vector<double> rayons;
    for (double tolerance : {2.0, 1.5, 1.5}) {
        const CerclesCommuns cercles = AjusteCercles(ArcsExterieurs(bords, centre, tolerance));
        if (!cercles.Valide) break;
        centre = cercles.Centre;
        rayons = cercles.Rayons;
    }
    if (rayons.size() != 2 * paires.size()) {
        r.Erreur = TexteEnLangue(systeme, TARVO_NOOP("Pages", "le centre des fenêtres ne se "
                                                              "trouve pas sur les photos"));
        return;
    }
    for (std::size_t k = 0; k < paires.size(); ++k)
        paires[k].Rayon = (rayons[2 * k] + rayons[2 * k + 1]) / 2 + DecalageBord;

    // The scale that puts the most pairs on a zone's outer radius, refined over them.
    std::vector<double> exterieurs, largeurs;
    for (std::size_t k = 0; k < masque.Fenetres.size(); k += 2) {
        exterieurs.push_back(masque.Fenetres[k].RayonExterieur);
        largeurs.push_back(masque.Fenetres[k].RayonExterieur - masque.Fenetres[k].RayonInterieur);
    }
    auto assigne = [&](double s, std::vector<Paire>& ps) {
        std::size_t n = 0;
        for (Paire& p : ps) {
            p.Zone = 0;
            double ecart = 1e300;
            for (std::size_t z = 0; z < exterieurs.size(); ++z) {
                const double e = std::fabs(p.Rayon / s - exterieurs[z]);
                if (e < 0.3 * largeurs[z] && e < ecart) {
                    ecart = e;
                    p.Zone = static_cast<int>(z) + 1;
                }
            }
        }
        // One pair a zone: the nearest.
        for (Paire& p : ps)
            for (const Paire& q : ps)
                if (&p != &q && p.Zone != 0 && q.Zone == p.Zone &&
                    std::fabs(q.Rayon / s - exterieurs[static_cast<std::size_t>(q.Zone - 1)]) <
                        std::fabs(p.Rayon / s - exterieurs[static_cast<std::size_t>(p.Zone - 1)]))
                    p.Zone = 0;
        for (const Paire& p : ps)
            n += p.Zone != 0;
        return n;
    };
    double echelle = 0;
    std::size_t apparies = 0;
    double residu = 1e300;
    for (const Paire& p : paires)
        for (const double e : exterieurs) {
            const double s = p.Rayon / e;
            std::size_t n = assigne(s, paires);
            double somme = 0;
            for (const Paire& q : paires)
                if (q.Zone != 0)
                    somme +=
                        std::fabs(q.Rayon / s - exterieurs[static_cast<std::size_t>(q.Zone - 1)]);
            if (n > apparies || (n == apparies && somme < residu)) {
                apparies = n;
                residu = somme;
                echelle = s;
            }
        }
    if (apparies == 0) {
        r.Erreur = TexteEnLangue(systeme, TARVO_NOOP("Pages", "aucune fenêtre des photos ne "
                                                              "correspond aux zones de la série"));
        return;
    }
    assigne(echelle, paires);
    double sxy = 0, sxx = 0;
    for (const Paire& p : paires)
        if (p.Zone != 0) {
            const double e = exterieurs[static_cast<std::size_t>(p.Zone - 1)];
            sxy += p.Rayon * e;
            sxx += e * e;
        }
    r.Centre = centre;
    r.PixelsParMm = sxy / sxx;

    std::vector<bool> pris(blobs.size(), false);
    for (const Paire& p : paires) {
        pris[p.Gauche] = pris[p.Droite] = true;
        if (p.Zone == 0) {
            Avertit(
                r, systeme,
                TARVO_NOOP("Pages", "une fenêtre à %1 px du centre ne correspond à aucune zone"),
                p.Rayon);
            continue;
        }
        for (const std::size_t i : {p.Gauche, p.Droite}) {
            FenetrePhoto f;
            f.Zone = p.Zone;
            f.Cote = i == p.Gauche ? -1 : 1;
            f.Contour = Enveloppe(Bord(blobs[i], fond.Largeur, fond.Hauteur));
            f.Milieu = blobs[i].Centre;
            f.Pixels = Dilate(blobs[i].Pixels, fond.Largeur, fond.Hauteur);
            r.Fenetres.push_back(std::move(f));
        }
    }
    for (std::size_t i = 0; i < blobs.size(); ++i)
        if (!pris[i])
            Avertit(
                r, systeme,
                TARVO_NOOP("Pages", "une fenêtre à %1 px du centre ne correspond à aucune zone"),
                Distance(blobs[i].Centre, centre));
    std::sort(r.Fenetres.begin(), r.Fenetres.end(),
              [](const FenetrePhoto& a, const FenetrePhoto& b) {
                  return a.Zone < b.Zone || (a.Zone == b.Zone && a.Cote < b.Cote);
              });
}

} // namespace

FenetresTrouvees TrouveFenetres(const PhotoGrise& fond, const GeometrieMasque& masque,
                                Systeme* systeme) {
    FenetresTrouvees r;
    const Seuillage seuil = SeuilOtsu(fond);
    std::vector<Composante> blobs;
    if (seuil.Clair - seuil.Sombre >= ContrasteMin) blobs = Composantes(fond, seuil.Seuil, 16);
    std::size_t plusGrand = 0, total = 0;
    for (const Composante& c : blobs) {
        plusGrand = std::max(plusGrand, c.Pixels.size());
        total += c.Pixels.size();
    }
    // Specks of light are no window.
    std::erase_if(blobs, [&](const Composante& c) { return 50 * c.Pixels.size() < plusGrand; });
    if (blobs.empty()) {
        r.Erreur = TexteEnLangue(systeme, TARVO_NOOP("Pages", "aucune fenêtre éclairée "
                                                              "n'apparaît sur les photos"));
        return r;
    }
    const auto grand =
        std::max_element(blobs.begin(), blobs.end(), [](const auto& a, const auto& b) {
            return a.Pixels.size() < b.Pixels.size();
        });
    // One round blob holding nearly all the light: the bare mirror.
    const double largeur = grand->Xmax - grand->Xmin + 1, hauteur = grand->Ymax - grand->Ymin + 1;
    const double remplissage =
        static_cast<double>(grand->Pixels.size()) / (std::numbers::pi / 4 * largeur * hauteur);
    const bool disque = 5 * grand->Pixels.size() >= 4 * total && remplissage > 0.6 &&
                        largeur < 1.25 * hauteur && hauteur < 1.25 * largeur;
    r.AvecMasque = !disque;
    if (disque)
        Disque(r, *grand, fond, masque, systeme);
    else
        Masque(r, blobs, fond, masque, systeme);
    if (r.Erreur.empty() && r.Fenetres.empty())
        r.Erreur = TexteEnLangue(systeme, TARVO_NOOP("Pages", "aucune fenêtre éclairée "
                                                              "n'apparaît sur les photos"));
    if (!r.Erreur.empty()) r.Fenetres.clear();
    return r;
}

} // namespace tarvo
