#pragma once

#include "document/Document.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvo {

class Systeme;

// Knife-edge readings taken from photographs of the mirror seen past the knife, one per knife
// position: the zones' windows found in the pictures, the brightness of each zone's two
// windows at every position, and the position where the two are equal. Pure computation: the
// platform decodes the images and hands grey pixels.

// A photograph as the platform decoded it: grey levels as the sRGB file holds them (not
// linear), row after row.
struct PhotoGrise {
    int Largeur = 0;
    int Hauteur = 0;
    std::vector<std::uint8_t> Gris;
};

// One line of positions.csv: the image's file name, the knife's position in mm as read on
// the tester (none for the flat photograph, "plein"), the passage 1..10. `Ligne` is the
// line's number in the file (1 is the header).
struct LignePositions {
    std::string Image;
    std::optional<double> Position;
    int Passage = 1;
    int Ligne = 0;
};

// positions.csv read: its lines, or the first fault with its line number and what is wrong
// (in the language of `systeme`, French without one).
struct ResultatPositions {
    std::vector<LignePositions> Lignes;
    std::string Erreur;
};
ResultatPositions LitPositions(std::string_view texte, Systeme* systeme = nullptr);

// A photograph handed to the reduction: its line of positions.csv and its pixels (empty
// pixels with `Erreur` set when the platform could not read it).
struct PhotoEntree {
    LignePositions Description;
    PhotoGrise Image;
    std::string Erreur;
};

struct PointPixel {
    double X = 0;
    double Y = 0;
};

// A window found (through a mask) or laid out (without one) in the pictures: its zone, its
// side (-1 left, +1 right), its outline in pixels for drawing, the place of its label, and
// the pixels it averages (indices into the picture).
struct FenetrePhoto {
    int Zone = 0;
    int Cote = 1;
    std::vector<PointPixel> Contour;
    PointPixel Milieu;
    std::vector<std::uint32_t> Pixels;
};

// What became of one photograph: used, or why not (in the user's language).
struct UsagePhoto {
    std::string Image;
    bool Utilisee = false;
    std::string Motif;
};

// The balance of one zone over one passage: (position, difference) for every photograph of
// the passage, the difference being (L - R) / (L + R) of the two windows' mean linear
// brightness, each divided by the flat photograph's; the null found, with its standard
// error, or none.
struct CourbeZone {
    int Zone = 0;
    int Passage = 1;
    std::vector<double> Positions;
    std::vector<double> Differences;
    std::optional<double> Lecture;
    double Sigma = 0;
};

struct ResultatPhotos {
    // A fault that leaves no reading at all (no photograph, sizes that differ, two photographs
    // at one position and passage, no window found...): the message, nothing else is set.
    std::string Erreur;
    bool AvecMasque = false;
    int Largeur = 0;
    int Hauteur = 0;
    // The picture the windows were found on: the flat photograph, else the brightest of each
    // pixel over the set (grey as the files hold it, for showing).
    PhotoGrise Fond;
    PointPixel Centre;
    double PixelsParMm = 0;
    std::vector<FenetrePhoto> Fenetres;
    // Windows seen that match no zone, zones without a null ("la zone 4 ne s'équilibre sur
    // aucune photo : photographiez au-delà de 14,10 mm"), in the user's language.
    std::vector<std::string> Avertissements;
    std::vector<UsagePhoto> Usages;
    // Every zone and passage, zone by zone then passage by passage.
    std::vector<CourbeZone> Courbes;
    int Passages = 0;
};

// The readings of the zones of `serie` (its zone radii, diameter and hole) from these
// photographs. Messages in the language of `systeme` (French without one), numbers with its
// decimal separator.
ResultatPhotos ReleveLectures(const std::vector<PhotoEntree>& photos, const Document& serie,
                              Systeme* systeme = nullptr);

} // namespace tarvo
