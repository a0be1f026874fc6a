/*
 * Reads positions.csv into one entry per photograph: image name, knife position or the flat
 * "plein" mark, and passage. Each entry keeps its line number in the file. Blank lines are skipped
 * but still counted, so messages point at the true line. The first non-blank line is treated as a
 * header unless its second field is already a position. The first fault empties the result and
 * leaves one localized message. Rogne, Champs, EstPlein and Position do the field-level work.
 */
#include "optics/LecturesPhotos.h"

#include "document/Conversions.h"
#include "optics/TexteEnLangue.h"

#include <charconv>
#include <cmath>

namespace tarvo {

namespace {

// Strips spaces and tabs at both ends, then one pair of surrounding double quotes.
std::string_view Rogne(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t'))
        t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t'))
        t.remove_suffix(1);
    // A spreadsheet may quote its fields.
    if (t.size() >= 2 && t.front() == '"' && t.back() == '"') t = t.substr(1, t.size() - 2);
    return t;
}

std::vector<std::string_view> Champs(std::string_view ligne, char separateur) {
    std::vector<std::string_view> champs;
    std::size_t debut = 0;
    for (;;) {
        // When no separator is left, fin is npos and npos - debut still exceeds what remains, so
        // substr takes the rest of the line; the result therefore always has at least one field.
        const std::size_t fin = ligne.find(separateur, debut);
        champs.push_back(Rogne(ligne.substr(debut, fin - debut)));
        if (fin == std::string_view::npos) break;
        debut = fin + 1;
    }
    return champs;
}

bool EstPlein(std::string_view t) {
    // Case-insensitive match: OR-ing 0x20 lowers ASCII capitals, so "PLEIN" and "Plein" both
    // match.
    if (t.size() != 5) return false;
    for (std::size_t i = 0; i < 5; ++i)
        if ((t[i] | 0x20) != "plein"[i]) return false;
    return true;
}

// A position in mm, with a decimal point or comma, whatever the system's: read as the
// program reads every number.
std::optional<double> Position(std::string_view t) {
    // A leading '+' is removed before conversion; infinite or NaN values are rejected.
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    const std::optional<double> v = ConvertitNombre(t);
    if (!v || !std::isfinite(*v)) return std::nullopt;
    return v;
}

} // namespace

ResultatPositions LitPositions(std::string_view texte, Systeme* systeme) {
    ResultatPositions r;
    // Clears any lines already read, so a fault never comes back with partial data, and returns a
    // copy of the result.
    auto faute = [&](int ligne, const std::string& motif) {
        r.Lignes.clear();
        r.Erreur =
            Remplace(TexteEnLangue(systeme, TARVO_NOOP("Pages", "positions.csv, ligne %1 : %2")),
                     {std::to_string(ligne), motif});
        return r;
    };
    auto texteDe = [&](const char* modele) { return TexteEnLangue(systeme, modele); };
    // Skips a UTF-8 byte-order mark.
    if (texte.starts_with("\xEF\xBB\xBF")) texte.remove_prefix(3);
    // The fields are parted by ';', since a position may have a decimal comma; a file with no
    // ';' at all comes from a spreadsheet that parts them by ',' and writes decimal points.
    const char separateur = texte.find(';') == std::string_view::npos ? ',' : ';';
    int numero = 0;
    bool entete = false;
    int lignePlein = 0;
    bool vide = true;
    std::size_t debut = 0;
    // The bound `<=` lets a last line without a newline be read; after a trailing newline, debut
    // equals size and yields an empty line that is skipped.
    while (debut <= texte.size()) {
        std::size_t fin = texte.find('\n', debut);
        if (fin == std::string_view::npos) fin = texte.size();
        std::string_view ligne = texte.substr(debut, fin - debut);
        debut = fin + 1;
        ++numero;
        if (!ligne.empty() && ligne.back() == '\r') ligne.remove_suffix(1);
        // A line holding only blanks is skipped, but numero has already advanced for it.
        if (Rogne(ligne).empty()) continue;
        vide = false;
        const std::vector<std::string_view> champs = Champs(ligne, separateur);
        // Always present, because Champs returns at least one field.
        const std::string_view image = champs[0];
        const std::string_view position = champs.size() > 1 ? champs[1] : std::string_view();
        // The first line is the header, unless it already names a photograph and its position.
        if (!entete) {
            entete = true;
            // Rows such as "image;position" are skipped, while "a.jpg;12,3" or "a.jpg;plein" on
            // the first line are kept as data.
            if (!EstPlein(position) && !Position(position)) continue;
        }
        if (image.empty())
            return faute(numero, texteDe(TARVO_NOOP("Pages", "il manque le nom de l'image")));
        LignePositions l;
        l.Image = std::string(image);
        l.Ligne = numero;
        if (position.empty())
            return faute(numero, texteDe(TARVO_NOOP("Pages", "il manque la position du couteau")));
        if (EstPlein(position)) {
            // A second flat photograph is refused, and the message names the line of the first.
            if (lignePlein != 0)
                return faute(numero, Remplace(texteDe(TARVO_NOOP("Pages", "une seule photo plein "
                                                                          "champ est permise (déjà "
                                                                          "ligne %1)")),
                                              {std::to_string(lignePlein)}));
            lignePlein = numero;
        } else {
            l.Position = Position(position);
            if (!l.Position)
                return faute(numero, Remplace(texteDe(TARVO_NOOP("Pages", "la position « %1 » "
                                                                          "n'est pas un nombre")),
                                              {position}));
        }
        // The passage is optional and stays 1 when absent. from_chars must consume the whole
        // field, so "2b", "+2", "0" and "11" are all refused.
        if (champs.size() > 2 && !champs[2].empty()) {
            int passage = 0;
            const std::string_view p = champs[2];
            const auto [fin2, err] = std::from_chars(p.data(), p.data() + p.size(), passage);
            if (err != std::errc() || fin2 != p.data() + p.size() || passage < 1 || passage > 10)
                return faute(numero,
                             texteDe(TARVO_NOOP("Pages", "le passage doit aller de 1 à 10")));
            l.Passage = passage;
        }
        r.Lignes.push_back(std::move(l));
    }
    // True only when every line was blank or the text was empty.
    if (vide) {
        r.Erreur = texteDe(TARVO_NOOP("Pages", "positions.csv est vide"));
    } else {
        // At least one line with a numeric position is required. A file holding only a header, or
        // only the flat photograph, ends here with its lines cleared.
        bool photo = false;
        for (const LignePositions& l : r.Lignes)
            photo = photo || l.Position.has_value();
        if (!photo) {
            r.Lignes.clear();
            r.Erreur = texteDe(TARVO_NOOP("Pages", "positions.csv ne donne la position d'aucune "
                                                   "photo"));
        }
    }
    return r;
}

} // namespace tarvo
