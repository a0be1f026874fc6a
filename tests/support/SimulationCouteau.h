#pragma once

#include "document/Document.h"
#include "optics/LecturesPhotos.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace tarvo::test {

// A mirror photographed past the knife of a moving-source Foucault tester, by geometric
// optics: the ray from the mirror point at radius ρ, horizontal position x, crosses the axis
// at the tester reading X(ρ) (X0 + ρ²/R for a paraboloid); the knife at reading k passes
// clamp(½ + sgn(x)·ρ·(k − X(ρ))/(R·w), 0, 1) of it, w the width of the source's image. The
// picture: that fraction times a lighting uneven across the mirror, through Tarvo's printed
// mask or on the bare mirror, in sRGB with the camera's noise.
struct ReglagesCouteau {
    int Largeur = 640;
    int Hauteur = 480;
    PointPixel Centre{320, 240};
    double PixelsParMm = 2;
    bool Masque = true;
    // The lighting goes from 1 − Eclairage/2 to 1 + Eclairage/2 across the mirror, along the
    // direction at this angle from x.
    double Eclairage = 0.10;
    double AngleEclairage = 0.6;
    double Exposition = 0.8; // linear light of a fully lit point of mean lighting
    double Bruit = 2;        // Gaussian, in sRGB grey levels
    int Quantification = 1;  // the file keeps multiples of this grey level (JPEG's loss, roughly)
    double RayonCourbure = 2400;
    double X0 = 10;
    double Source = 0.02;                  // w, mm
    std::function<double(double)> Lecture; // X(ρ); none: X0 + ρ²/R
};

class SimulationCouteau {
  public:
    SimulationCouteau(const Document& serie, ReglagesCouteau reglages);

    // The photograph with the knife at `couteau`, and with it withdrawn (every window lit).
    PhotoGrise Photo(double couteau, std::uint64_t graine) const;
    PhotoGrise Plein(std::uint64_t graine) const;

    // The knife reading where zone `zone`'s windows of the printed mask are equally lit, each
    // relative to its light with the knife withdrawn, without noise: the reading's meaning.
    double Verite(int zone) const;

    // The photographs at these positions for one passage ("photo_<passage>_<n>.jpg"), and the
    // flat one ("plein.jpg").
    std::vector<PhotoEntree> Photos(const std::vector<double>& positions, int passage,
                                    std::uint64_t graine) const;
    PhotoEntree PhotoPlein(std::uint64_t graine) const;

    // The grey picture as 8-bit RGB, row after row, for a file.
    static std::vector<std::uint8_t> Rvb(const PhotoGrise& photo);

  private:
    double X(double rho) const;
    PhotoGrise Rend(const std::vector<float>& lumiere, std::uint64_t graine) const;

    ReglagesCouteau reglages_;
    int zones_ = 0;
    // Each pixel: its radius (mm, negative off the mirror or in the hole), side, lighting,
    // and window (2·(zone − 1) + (right), −1 outside the printed mask's windows).
    std::vector<float> rayon_;
    std::vector<std::int8_t> cote_;
    std::vector<float> eclairage_;
    std::vector<std::int16_t> fenetre_;
};

} // namespace tarvo::test
