/*
 * Decodes a picture file into one grey byte per pixel, row after row, in Gris. A missing file or
 * an undecodable image returns zero sizes and a translated Erreur. A grey picture of at most 8
 * bits is copied level for level. Any other picture is converted to RGBA and each row is made grey
 * by GrisLineaire, 4 bytes per pixel.
 */
#include "shell/ImagesQt.h"

#include "optics/GrisLineaire.h"
#include "platform/Systeme.h"
#include "platform/Traduction.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>

#include <algorithm>

namespace tarvo {

ImageGrise ImagesQt::LitGris(const std::string& chemin) {
    ImageGrise image;
    const QString nom = QString::fromStdString(chemin);
    if (!QFileInfo(nom).isFile()) {
        image.Erreur = systeme_.Traduit("Fenetre", "fichier introuvable");
        return image;
    }
    QImageReader lecteur(nom);
    // The pixels are taken as stored, not turned by the file's orientation tag.
    lecteur.setAutoTransform(false);
    const QImage lue = lecteur.read();
    if (lue.isNull()) {
        image.Erreur = systeme_.Traduit("Fenetre", "ce n'est pas une image PNG ou JPEG lisible");
        return image;
    }
    image.Largeur = lue.width();
    image.Hauteur = lue.height();
    const auto largeur = static_cast<std::size_t>(image.Largeur);
    // Width × height bytes, allocated once. Each row is written where the previous one ended.
    image.Gris.resize(largeur * static_cast<std::size_t>(image.Hauteur));
    std::uint8_t* sortie = image.Gris.data();
    if (lue.isGrayscale() && lue.depth() <= 8) {
        const QImage grise = lue.convertToFormat(QImage::Format_Grayscale8);
        for (int y = 0; y < image.Hauteur; ++y, sortie += largeur)
            std::copy_n(grise.constScanLine(y), largeur, sortie);
        return image;
    }
    const QImage rvba = lue.convertToFormat(QImage::Format_RGBA8888);
    for (int y = 0; y < image.Hauteur; ++y, sortie += largeur)
        GrisLineaire(rvba.constScanLine(y), largeur, 4, sortie);
    return image;
}

} // namespace tarvo
