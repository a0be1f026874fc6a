/*
 * Holds the pictures the browser decoded, by name, as one grey value per pixel. LitGris returns a
 * copy of the stored picture, or one carrying a translated not-found error.
 */
#include "web/ImagesWeb.h"

#include "optics/GrisLineaire.h"
#include "platform/Systeme.h"

namespace tarvo {

ImageGrise ImagesWeb::LitGris(const std::string& chemin) {
    const auto i = images_.find(chemin);
    if (i != images_.end()) return i->second;
    ImageGrise absente;
    absente.Erreur = systeme_.Traduit("Fenetre", "fichier introuvable");
    return absente;
}

void ImagesWeb::Depose(const std::string& nom, int largeur, int hauteur, const std::uint8_t* rvba) {
    ImageGrise& image = images_[nom];
    // A name given again replaces its former picture entirely.
    image = {};
    if (rvba == nullptr || largeur <= 0 || hauteur <= 0) {
        image.Erreur = systeme_.Traduit("Fenetre", "ce n'est pas une image PNG ou JPEG lisible");
        return;
    }
    image.Largeur = largeur;
    image.Hauteur = hauteur;
    const std::size_t n = static_cast<std::size_t>(largeur) * static_cast<std::size_t>(hauteur);
    image.Gris.resize(n);
    // 4 is the number of bytes of an RGBA pixel.
    GrisLineaire(rvba, n, 4, image.Gris.data());
}

} // namespace tarvo
