#include "optics/LecturesPhotos.h"

#include "document/Conversions.h"
#include "optics/EquilibrePhotos.h"
#include "optics/FenetresPhotos.h"
#include "optics/ImagePhotos.h"
#include "optics/MasqueCouder.h"
#include "optics/TexteEnLangue.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace tarvo {

namespace {

// Pictures larger than this hold more pixels than an index of ours can number.
constexpr double PixelsMax = 1u << 30;

std::string Millimetres(double v, char separateur) {
    return TexteDecimal(v, 2, separateur);
}

std::string Taille(const PhotoGrise& p) {
    return std::to_string(p.Largeur) + " × " + std::to_string(p.Hauteur);
}

// A window's light in one photograph: the sum of its pixels' linear light, and the standard
// error of that sum from the pixels' noise. The noise is read on the differences between each
// pixel and the one below it (shading and the knife's shadow vary slowly, the noise does not),
// robustly: their median sets a bound past which a difference is an edge, not noise.
// The noise of a window's sum read on the 8 x 8 blocks of the JPEG grid. Compression keeps the
// slow part of the camera's noise and drops the fast part, so that the differences between
// neighbouring pixels see too little of it, and what is left is alike over a block: the sums
// of whole blocks, three by three down a column (a second difference, blind to a steady
// shading), measure the noise the window's sum carries. 0 when the window has too few blocks.
double EcartParBlocs(const PhotoGrise& image, const std::vector<std::uint32_t>& pixels) {
    constexpr std::uint32_t Bloc = 8;
    const std::array<float, 256>& lineaire = TableLineaire();
    const auto largeur = static_cast<std::uint32_t>(image.Largeur);
    const std::uint32_t colonnes = (largeur + Bloc - 1) / Bloc;
    std::map<std::uint32_t, std::pair<double, std::uint32_t>> blocs;
    for (const std::uint32_t p : pixels) {
        auto& b = blocs[(p / largeur / Bloc) * colonnes + (p % largeur) / Bloc];
        b.first += lineaire[image.Gris[p]];
        ++b.second;
    }
    std::vector<double> ecarts;
    for (const auto& [cle, b] : blocs) {
        if (b.second != Bloc * Bloc) continue;
        const auto deux = blocs.find(cle + colonnes), trois = blocs.find(cle + 2 * colonnes);
        if (deux == blocs.end() || trois == blocs.end() || deux->second.second != Bloc * Bloc ||
            trois->second.second != Bloc * Bloc)
            continue;
        ecarts.push_back(std::fabs(b.first - 2 * deux->second.first + trois->second.first));
    }
    if (ecarts.size() < 8) return 0;
    const auto milieu = ecarts.begin() + static_cast<std::ptrdiff_t>(ecarts.size() / 2);
    std::nth_element(ecarts.begin(), milieu, ecarts.end());
    // A second difference of three independent sums has six times their variance.
    const double varianceBloc = std::pow(*milieu / 0.6745, 2) / 6;
    return std::sqrt(varianceBloc * static_cast<double>(pixels.size()) / (Bloc * Bloc));
}

struct Lumiere {
    double Somme = 0;
    double Ecart = 0;
};

Lumiere Mesure(const PhotoGrise& image, const std::vector<std::uint32_t>& pixels,
               std::vector<float>& ecarts) {
    const std::array<float, 256>& lineaire = TableLineaire();
    const std::uint8_t* gris = image.Gris.data();
    const auto largeur = static_cast<std::uint32_t>(image.Largeur);
    const auto taille = static_cast<std::uint32_t>(image.Gris.size());
    ecarts.resize(pixels.size());
    double somme = 0;
    for (std::size_t k = 0; k < pixels.size(); ++k) {
        const std::uint32_t p = pixels[k];
        const std::uint32_t q = p + largeur < taille ? p + largeur : p >= largeur ? p - largeur : p;
        const float v = lineaire[gris[p]];
        somme += v;
        ecarts[k] = std::fabs(v - lineaire[gris[q]]);
    }
    Lumiere l;
    l.Somme = somme;
    if (ecarts.empty()) return l;
    const auto milieu = ecarts.begin() + static_cast<std::ptrdiff_t>(ecarts.size() / 2);
    std::nth_element(ecarts.begin(), milieu, ecarts.end());
    // For a normal noise of σ the differences have σ√2, their median |.| 0.674·σ√2.
    const double sigma0 = *milieu / (0.6745 * std::sqrt(2.0));
    const double borne = std::max(4 * std::sqrt(2.0) * sigma0, 2e-3);
    double carres = 0;
    std::size_t compte = 0;
    for (const float e : ecarts)
        if (e < borne) {
            carres += static_cast<double>(e) * e;
            ++compte;
        }
    const double sigma = compte > 0 ? std::sqrt(carres / (2.0 * static_cast<double>(compte))) : 0;
    l.Ecart = std::max(sigma * std::sqrt(static_cast<double>(pixels.size())),
                       EcartParBlocs(image, pixels));
    return l;
}

// The factors a, b that make a·L + b·R steadiest (nearest 1) over the photographs, and the
// standard error of ln(a/b) from how far it strays. None when the light does not move from
// one window to the other.
struct Facteurs {
    double A = 1, B = 1, Ecart = 0;
};

std::optional<Facteurs> FacteursStables(const std::vector<double>& g,
                                        const std::vector<double>& d) {
    double sgg = 0, sgd = 0, sdd = 0, sg = 0, sd = 0;
    for (std::size_t j = 0; j < g.size(); ++j) {
        sgg += g[j] * g[j];
        sgd += g[j] * d[j];
        sdd += d[j] * d[j];
        sg += g[j];
        sd += d[j];
    }
    const double det = sgg * sdd - sgd * sgd;
    if (g.size() < 3 || !(det > 1e-6 * sgg * sdd)) return std::nullopt;
    Facteurs f;
    f.A = (sg * sdd - sd * sgd) / det;
    f.B = (sd * sgg - sg * sgd) / det;
    if (!(f.A > 0) || !(f.B > 0)) return std::nullopt;
    double residus = 0;
    for (std::size_t j = 0; j < g.size(); ++j)
        residus += std::pow(f.A * g[j] + f.B * d[j] - 1, 2);
    const double s2 = residus / static_cast<double>(g.size() - 2);
    const double vaa = s2 * sdd / det, vbb = s2 * sgg / det, vab = -s2 * sgd / det;
    f.Ecart =
        std::sqrt(std::max(vaa / (f.A * f.A) + vbb / (f.B * f.B) - 2 * vab / (f.A * f.B), 0.0));
    return f;
}

// The light of each half of a pair's windows in every photograph: left near, right near,
// left far, right far (near: closer to the vertical diameter than the window's median pixel).
std::array<std::vector<double>, 4> Moities(const FenetrePhoto& gauche, const FenetrePhoto& droite,
                                           const PointPixel& centre, int largeur,
                                           const std::vector<const PhotoEntree*>& photos) {
    const std::array<float, 256>& lineaire = TableLineaire();
    std::array<std::vector<double>, 4> sommes;
    const FenetrePhoto* fenetres[2] = {&gauche, &droite};
    for (int c = 0; c < 2; ++c) {
        const auto& pixels = fenetres[c]->Pixels;
        std::vector<double> ecart(pixels.size());
        for (std::size_t k = 0; k < pixels.size(); ++k)
            ecart[k] =
                std::fabs(static_cast<double>(pixels[k] % static_cast<std::uint32_t>(largeur)) +
                          0.5 - centre.X);
        std::vector<double> tri = ecart;
        std::nth_element(tri.begin(), tri.begin() + static_cast<std::ptrdiff_t>(tri.size() / 2),
                         tri.end());
        const double median = tri.empty() ? 0 : tri[tri.size() / 2];
        for (const PhotoEntree* p : photos) {
            double pres = 0, loin = 0;
            for (std::size_t k = 0; k < pixels.size(); ++k)
                (ecart[k] < median ? pres : loin) += lineaire[p->Image.Gris[pixels[k]]];
            sommes[static_cast<std::size_t>(c)].push_back(pres);
            sommes[static_cast<std::size_t>(2 + c)].push_back(loin);
        }
    }
    return sommes;
}

ResultatPhotos Echec(std::string motif) {
    ResultatPhotos r;
    r.Erreur = std::move(motif);
    return r;
}

} // namespace

ResultatPhotos ReleveLectures(const std::vector<PhotoEntree>& photos, const Document& serie,
                              Systeme* systeme) {
    const char separateur = systeme != nullptr ? systeme->SeparateurDecimal() : ',';
    auto texte = [&](const char* modele) { return TexteEnLangue(systeme, modele); };

    // The photographs: readable, one size, one at each position of a passage.
    const PhotoEntree* plein = nullptr;
    std::vector<const PhotoEntree*> couteau;
    for (const PhotoEntree& p : photos) {
        const PhotoGrise& im = p.Image;
        std::string motif = p.Erreur;
        if (motif.empty() && (im.Largeur <= 0 || im.Hauteur <= 0 ||
                              static_cast<double>(im.Largeur) * im.Hauteur > PixelsMax ||
                              im.Gris.size() != static_cast<std::size_t>(im.Largeur) *
                                                    static_cast<std::size_t>(im.Hauteur)))
            motif = texte(TARVO_NOOP("Pages", "elle ne contient aucune image"));
        if (!motif.empty())
            return Echec(Remplace(texte(TARVO_NOOP("Pages", "l'image « %1 » est illisible : %2")),
                                  {p.Description.Image, motif}));
        if (!p.Description.Position) {
            if (plein != nullptr)
                return Echec(
                    Remplace(texte(TARVO_NOOP("Pages", "les images « %1 » et « %2 » sont "
                                                       "toutes deux la photo plein champ")),
                             {plein->Description.Image, p.Description.Image}));
            plein = &p;
        } else if (std::isfinite(*p.Description.Position)) {
            couteau.push_back(&p);
        }
    }
    if (couteau.empty())
        return Echec(texte(TARVO_NOOP("Pages", "aucune photo n'a de position du couteau")));
    const PhotoGrise& premiere = couteau.front()->Image;
    for (const PhotoEntree& p : photos)
        if (p.Image.Largeur != premiere.Largeur || p.Image.Hauteur != premiere.Hauteur)
            return Echec(
                Remplace(texte(TARVO_NOOP("Pages", "les images « %1 » (%2 pixels) et « %3 » "
                                                   "(%4 pixels) n'ont pas la même taille")),
                         {couteau.front()->Description.Image, Taille(premiere), p.Description.Image,
                          Taille(p.Image)}));
    std::stable_sort(couteau.begin(), couteau.end(),
                     [](const PhotoEntree* a, const PhotoEntree* b) {
                         return a->Description.Passage < b->Description.Passage ||
                                (a->Description.Passage == b->Description.Passage &&
                                 *a->Description.Position < *b->Description.Position);
                     });
    for (std::size_t k = 0; k + 1 < couteau.size(); ++k) {
        const LignePositions& a = couteau[k]->Description;
        const LignePositions& b = couteau[k + 1]->Description;
        if (a.Passage == b.Passage && std::fabs(*a.Position - *b.Position) < 1e-9)
            return Echec(Remplace(texte(TARVO_NOOP("Pages", "les images « %1 » et « %2 » sont à la "
                                                            "même position (%3 mm) au passage %4")),
                                  {a.Image, b.Image, Millimetres(*a.Position, separateur),
                                   std::to_string(a.Passage)}));
    }
    const ResultatMasque masque =
        systeme != nullptr ? CalculeMasque(serie, *systeme) : CalculeMasque(serie);
    if (!masque.Masque) return Echec(masque.Motif);

    // The picture to find the windows on.
    ResultatPhotos r;
    r.Largeur = premiere.Largeur;
    r.Hauteur = premiere.Hauteur;
    if (plein != nullptr) {
        r.Fond = plein->Image;
    } else {
        r.Fond = premiere;
        for (const PhotoEntree* p : couteau) {
            const std::uint8_t* g = p->Image.Gris.data();
            for (std::size_t i = 0; i < r.Fond.Gris.size(); ++i)
                r.Fond.Gris[i] = std::max(r.Fond.Gris[i], g[i]);
        }
    }
    FenetresTrouvees fenetres = TrouveFenetres(r.Fond, *masque.Masque, systeme);
    if (!fenetres.Erreur.empty()) return Echec(fenetres.Erreur);
    r.AvecMasque = fenetres.AvecMasque;
    r.Centre = fenetres.Centre;
    r.PixelsParMm = fenetres.PixelsParMm;
    r.Fenetres = std::move(fenetres.Fenetres);
    r.Avertissements = std::move(fenetres.Avertissements);

    // Every window's light in every photograph.
    const std::size_t nf = r.Fenetres.size();
    std::vector<float> tampon;
    std::vector<Lumiere> lumieres(couteau.size() * nf), pleins(nf);
    for (std::size_t j = 0; j < couteau.size(); ++j)
        for (std::size_t w = 0; w < nf; ++w)
            lumieres[j * nf + w] = Mesure(couteau[j]->Image, r.Fenetres[w].Pixels, tampon);
    if (plein != nullptr)
        for (std::size_t w = 0; w < nf; ++w)
            pleins[w] = Mesure(plein->Image, r.Fenetres[w].Pixels, tampon);

    std::vector<int> passages;
    for (const PhotoEntree* p : couteau)
        if (std::find(passages.begin(), passages.end(), p->Description.Passage) == passages.end())
            passages.push_back(p->Description.Passage);
    r.Passages = static_cast<int>(passages.size());

    const int zones = static_cast<int>(masque.Masque->Fenetres.size() / 2);
    for (int z = 1; z <= zones; ++z) {
        std::size_t gauche = nf, droite = nf;
        for (std::size_t w = 0; w < nf; ++w)
            if (r.Fenetres[w].Zone == z) (r.Fenetres[w].Cote < 0 ? gauche : droite) = w;
        if (gauche == nf || droite == nf) {
            r.Avertissements.push_back(
                Remplace(texte(TARVO_NOOP("Pages", "la zone %1 n'a pas de fenêtre sur les photos")),
                         {std::to_string(z)}));
            continue;
        }
        // Each window's light relative to its light with the knife withdrawn: the flat
        // photograph's, or without one the factors that keep L + R steady over the photographs
        // (what one side loses at a point of a zone the mirror point opposite gains).
        double fg = 1, fd = 1, ecartFacteurs = 0;
        if (plein != nullptr) {
            fg = 1 / pleins[gauche].Somme;
            fd = 1 / pleins[droite].Somme;
        } else {
            std::vector<double> sg(couteau.size()), sd(couteau.size());
            for (std::size_t j = 0; j < couteau.size(); ++j) {
                sg[j] = lumieres[j * nf + gauche].Somme;
                sd[j] = lumieres[j * nf + droite].Somme;
            }
            if (const auto f = FacteursStables(sg, sd)) {
                fg = f->A;
                fd = f->B;
                // The lighting's ratio across the pair varies within it: the factors of the
                // halves nearer and farther from the vertical diameter span it, and the ratio
                // that weighs the window's light as a flat photograph would lies anywhere in that
                // span (a uniform spread: its width / √12).
                double variation = 0;
                const auto moities =
                    Moities(r.Fenetres[gauche], r.Fenetres[droite], r.Centre, r.Largeur, couteau);
                const auto pres = FacteursStables(moities[0], moities[1]);
                const auto loin = FacteursStables(moities[2], moities[3]);
                if (pres && loin)
                    variation =
                        std::fabs(std::log(pres->A / pres->B) - std::log(loin->A / loin->B));
                ecartFacteurs = std::hypot(f->Ecart, variation / std::sqrt(12.0)) / 2;
            } else {
                fg = 1 / static_cast<double>(r.Fenetres[gauche].Pixels.size());
                fd = 1 / static_cast<double>(r.Fenetres[droite].Pixels.size());
            }
        }
        auto relatif2 = [](const Lumiere& l) {
            return l.Somme > 0 ? std::pow(l.Ecart / l.Somme, 2) : 0.0;
        };
        for (const int passage : passages) {
            CourbeZone c;
            c.Zone = z;
            c.Passage = passage;
            std::vector<double> sigmas;
            for (std::size_t j = 0; j < couteau.size(); ++j) {
                if (couteau[j]->Description.Passage != passage) continue;
                const Lumiere& lg = lumieres[j * nf + gauche];
                const Lumiere& ld = lumieres[j * nf + droite];
                const double l = fg * lg.Somme, d = fd * ld.Somme;
                if (!(l + d > 0)) continue;
                double v = relatif2(lg) + relatif2(ld);
                if (plein != nullptr) v += relatif2(pleins[gauche]) + relatif2(pleins[droite]);
                c.Positions.push_back(*couteau[j]->Description.Position);
                c.Differences.push_back((l - d) / (l + d));
                sigmas.push_back(2 * l * d / ((l + d) * (l + d)) * std::sqrt(v));
            }
            const ZeroEquilibre zero = TrouveZero(c.Positions, c.Differences, sigmas);
            c.Lecture = zero.Lecture;
            c.Sigma =
                zero.Pente != 0 ? std::hypot(zero.Sigma, ecartFacteurs / zero.Pente) : zero.Sigma;
            r.Courbes.push_back(std::move(c));
        }
    }

    // The zones that never balance: on which side of the photographs their null lies, by the
    // sense of the curves that cross (or the zone's own, |d| shrinking towards one end).
    double sens = 0;
    for (const CourbeZone& c : r.Courbes)
        if (c.Lecture && c.Differences.size() >= 2)
            sens += c.Differences.back() < c.Differences.front() ? -1 : 1;
    for (int z = 1; z <= zones; ++z) {
        std::vector<const CourbeZone*> sans;
        std::size_t courbes = 0;
        for (const CourbeZone& c : r.Courbes)
            if (c.Zone == z) {
                ++courbes;
                if (!c.Lecture && !c.Differences.empty()) sans.push_back(&c);
            }
        if (sans.empty()) continue;
        auto conseil = [&](const std::vector<const CourbeZone*>& cs, const char* modeleAuDela,
                           const char* modeleEnDeca, const std::string& passage) {
            double somme = 0, debut = 0, fin = 0, bas = 1e300, haut = -1e300;
            for (const CourbeZone* c : cs) {
                for (const double d : c->Differences)
                    somme += d;
                debut += std::fabs(c->Differences.front());
                fin += std::fabs(c->Differences.back());
                bas = std::min(bas, c->Positions.front());
                haut = std::max(haut, c->Positions.back());
            }
            const double pente = sens != 0 ? sens : (fin < debut) == (somme > 0) ? -1 : 1;
            const bool auDela = (somme > 0) == (pente < 0);
            r.Avertissements.push_back(Remplace(
                texte(auDela ? modeleAuDela : modeleEnDeca),
                {std::to_string(z), Millimetres(auDela ? haut : bas, separateur), passage}));
        };
        if (sans.size() == courbes) {
            conseil(sans,
                    TARVO_NOOP("Pages", "la zone %1 ne s'équilibre sur aucune photo : "
                                        "photographiez au-delà de %2 mm"),
                    TARVO_NOOP("Pages", "la zone %1 ne s'équilibre sur aucune photo : "
                                        "photographiez en deçà de %2 mm"),
                    "");
        } else {
            for (const CourbeZone* c : sans)
                conseil({c},
                        TARVO_NOOP("Pages", "la zone %1 ne s'équilibre pas au passage %3 : "
                                            "photographiez au-delà de %2 mm"),
                        TARVO_NOOP("Pages", "la zone %1 ne s'équilibre pas au passage %3 : "
                                            "photographiez en deçà de %2 mm"),
                        std::to_string(c->Passage));
        }
    }

    for (const PhotoEntree& p : photos) {
        UsagePhoto u;
        u.Image = p.Description.Image;
        u.Utilisee = true;
        if (&p == plein)
            u.Motif = texte(TARVO_NOOP("Pages", "photo plein champ : l'éclairage de chaque "
                                                "fenêtre"));
        r.Usages.push_back(std::move(u));
    }
    return r;
}

} // namespace tarvo
