#include "shell/ImagesQt.h"

#include "platform/Systeme.h"
#include "platform/Traduction.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>

#include <array>
#include <cmath>
#include <vector>

namespace tarvo {

namespace {

double Lineaire(double v) {
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double Encode(double l) {
    return l <= 0.0031308 ? 12.92 * l : 1.055 * std::pow(l, 1 / 2.4) - 0.055;
}

// The grey of a colour pixel is computed in linear light, then encoded back: tables, so that a
// photograph of a million pixels costs no power function per pixel.
constexpr int PasEncodage = 16384;

struct Tables {
    std::array<float, 256> Lin{};
    std::vector<std::uint8_t> Enc = std::vector<std::uint8_t>(PasEncodage + 1);
    Tables() {
        for (int i = 0; i < 256; ++i) Lin[static_cast<std::size_t>(i)] = static_cast<float>(Lineaire(i / 255.0));
        for (int i = 0; i <= PasEncodage; ++i)
            Enc[static_cast<std::size_t>(i)] =
                static_cast<std::uint8_t>(std::lround(255 * Encode(static_cast<double>(i) / PasEncodage)));
    }
};

} // namespace

ImageGrise ImagesQt::LitGris(const std::string& chemin) {
    ImageGrise image;
    const QString nom = QString::fromStdString(chemin);
    if (!QFileInfo(nom).isFile()) {
        image.Erreur = systeme_.Traduit("Fenetre", "fichier introuvable");
        return image;
    }
    QImageReader lecteur(nom);
    lecteur.setAutoTransform(false);
    const QImage lue = lecteur.read();
    if (lue.isNull()) {
        image.Erreur = systeme_.Traduit("Fenetre", "ce n'est pas une image PNG ou JPEG lisible");
        return image;
    }
    image.Largeur = lue.width();
    image.Hauteur = lue.height();
    image.Gris.resize(static_cast<std::size_t>(image.Largeur) * static_cast<std::size_t>(image.Hauteur));
    auto* sortie = image.Gris.data();
    if (lue.isGrayscale() && lue.depth() <= 8) {
        const QImage grise = lue.convertToFormat(QImage::Format_Grayscale8);
        for (int y = 0; y < image.Hauteur; ++y, sortie += image.Largeur)
            std::copy_n(grise.constScanLine(y), image.Largeur, sortie);
        return image;
    }
    const Tables t;
    const QImage rvb = lue.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.Hauteur; ++y) {
        const auto* ligne = reinterpret_cast<const QRgb*>(rvb.constScanLine(y));
        for (int x = 0; x < image.Largeur; ++x) {
            const QRgb p = ligne[x];
            const float l = 0.2126f * t.Lin[static_cast<std::size_t>(qRed(p))] +
                            0.7152f * t.Lin[static_cast<std::size_t>(qGreen(p))] +
                            0.0722f * t.Lin[static_cast<std::size_t>(qBlue(p))];
            *sortie++ = t.Enc[static_cast<std::size_t>(std::lround(std::min(l, 1.0f) * PasEncodage))];
        }
    }
    return image;
}

} // namespace tarvo
