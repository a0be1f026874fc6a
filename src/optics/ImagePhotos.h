#pragma once

#include "optics/LecturesPhotos.h"

#include <array>
#include <cstdint>
#include <vector>

namespace tarvo {

// The picture work behind the readings from photographs: linear light, the lit blobs, their
// edges, circles, outlines and filled polygons. Pixel (i, j) covers [i, i + 1] × [j, j + 1],
// its centre at (i + ½, j + ½), y downwards.

// The 8-bit sRGB grey level as linear light, 0..1.
const std::array<float, 256>& TableLineaire();

// The two levels of the picture (Otsu's threshold on its histogram): dark below `Seuil`,
// lit above, with the mean of each class.
struct Seuillage {
    int Seuil = 0;
    double Sombre = 0;
    double Clair = 0;
};
Seuillage SeuilOtsu(const PhotoGrise& image);

// A blob of lit pixels (4-connected): its pixels, centroid and bounding box.
struct Composante {
    std::vector<std::uint32_t> Pixels;
    PointPixel Centre;
    int Xmin = 0, Xmax = 0, Ymin = 0, Ymax = 0;
};
// The blobs of the pixels above `seuil`, the smaller ones than `aireMin` left out.
std::vector<Composante> Composantes(const PhotoGrise& image, int seuil, std::size_t aireMin);

// The blob's pixels that touch a pixel outside it (4-neighbours), as points at their centres.
std::vector<PointPixel> Bord(const Composante& c, int largeur, int hauteur);

// Circles with one common centre, each through its own group of points (algebraic least
// squares): the centre and each group's radius. None when the groups do not fix a centre.
struct CerclesCommuns {
    bool Valide = false;
    PointPixel Centre;
    std::vector<double> Rayons;
};
CerclesCommuns AjusteCercles(const std::vector<std::vector<PointPixel>>& groupes);

// The convex hull, counter-clockwise as drawn (y downwards).
std::vector<PointPixel> Enveloppe(std::vector<PointPixel> points);

// The pixels whose centre lies inside the polygon (even-odd rule), within the picture.
std::vector<std::uint32_t> Remplit(const std::vector<PointPixel>& polygone, int largeur,
                                   int hauteur);

// The pixels, with those that touch them (8-neighbours) added, in increasing order.
std::vector<std::uint32_t> Dilate(const std::vector<std::uint32_t>& pixels, int largeur,
                                  int hauteur);

} // namespace tarvo
