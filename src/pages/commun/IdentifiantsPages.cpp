/*
 * Maps a page name given on the command line to a page identifier. Exact identifiers are tried
 * first, then the plain lower-case forms. Both comparisons are exact, so "BULLETIN" matches
 * nothing and yields nullopt.
 */
#include "pages/commun/IdentifiantsPages.h"

#include <array>
#include <utility>

namespace tarvo {

std::optional<std::string> IdentifiantPage(std::string_view nom) {
    static constexpr std::array<std::string_view, 11> identifiants{
        PageCaracteristiques, PageFeuille,    PageMesures, PageNouvellesMesures,
        PageEditionMesures,   PageBulletin,   PageAnalyse, PageHistorique,
        PageOmbres,           PagePhotos,     PageMasque};
    for (const std::string_view identifiant : identifiants)
        if (nom == identifiant) return std::string(identifiant);
    // Tried only after no exact identifier matched.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 11> simples{{
        {"caracteristiques", PageCaracteristiques},
        {"feuille", PageFeuille},
        {"mesures", PageMesures},
        {"nouvellesmesures", PageNouvellesMesures},
        {"editionmesures", PageEditionMesures},
        {"bulletin", PageBulletin},
        {"analyse", PageAnalyse},
        {"historique", PageHistorique},
        {"ombres", PageOmbres},
        {"photos", PagePhotos},
        {"masque", PageMasque},
    }};
    for (const auto& [simple, identifiant] : simples)
        if (nom == simple) return std::string(identifiant);
    return std::nullopt;
}

} // namespace tarvo
