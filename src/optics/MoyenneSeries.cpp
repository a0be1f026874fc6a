/*
 * Checks whether a series may join an average, and builds the averaged series. A series is refused
 * if it has no validated line, or if its diameter, focal length or central hole differ from the
 * reference's, or if its zone count differs. CalculeMoyenne pools the validated lines of every
 * source, per diameter, into a copy of the first source. It then rewrites that copy's readings:
 * one row per pooled line, plus a mean row holding the line count and each zone's mean.
 */
#include "optics/MoyenneSeries.h"

#include "document/Conversions.h"
#include "document/TexteProgramme.h"
#include "optics/Precision.h"

#include <cmath>


namespace tarvo {

namespace {

// Series values within this of each other are the same setting (they are typed to 0.1 mm).
constexpr double Tolerance = 0.0001;

std::string Millimetres(double v, char sep) {
    return TexteDecimal(v, 1, sep) + " mm";
}

} // namespace

// Any validated line, on either diameter, is enough to keep the series.
std::optional<std::string> MotifSansLigne(const Document& serie, Systeme* systeme) {
    const LignesValidees lignes = LignesDe(serie);
    if (lignes.Nombre(1) + lignes.Nombre(2) == 0)
        return TexteProgramme(systeme, TARVO_NOOP("Programme", "aucune ligne validée"));
    return std::nullopt;
}

std::optional<std::string> MotifIncompatible(const Document& reference, const Document& serie,
                                             char sep, Systeme* systeme) {
    // A series with no validated line is refused before any setting is compared.
    if (auto motif = MotifSansLigne(serie, systeme)) return motif;
    // Written as a negated `<=` so that a NaN setting counts as different.
    auto differe = [](double a, double b) { return !(std::fabs(a - b) <= Tolerance); };
    // The series' value against the reference's.
    auto ecart = [&](const char* modele, double valeur, double attendue) {
        return Remplace(TexteProgramme(systeme, modele),
                        {Millimetres(valeur, sep), Millimetres(attendue, sep)});
    };
    if (differe(serie.DiametreSerie, reference.DiametreSerie))
        return ecart(TARVO_NOOP("Programme", "diamètre de %1 au lieu de %2"), serie.DiametreSerie,
                     reference.DiametreSerie);
    if (differe(serie.FocaleSerie, reference.FocaleSerie))
        return ecart(TARVO_NOOP("Programme", "focale de %1 au lieu de %2"), serie.FocaleSerie,
                     reference.FocaleSerie);
    if (differe(serie.TrouCentralSerie, reference.TrouCentralSerie))
        return ecart(TARVO_NOOP("Programme", "trou central de %1 au lieu de %2"),
                     serie.TrouCentralSerie, reference.TrouCentralSerie);
    if (serie.NombreZones != reference.NombreZones)
        return Remplace(TexteProgramme(systeme, TARVO_NOOP("Programme", "%1 zones au lieu de %2")),
                        {std::to_string(serie.NombreZones), std::to_string(reference.NombreZones)});
    return std::nullopt;
}

std::string LibelleMoyenne(const std::vector<int>& sources, Systeme* systeme) {
    std::string liste;
    for (std::size_t i = 0; i < sources.size(); ++i)
        liste += (i == 0 ? "" : ", ") + std::to_string(sources[i]);
    return Remplace(TexteProgramme(systeme, TARVO_NOOP("Programme", "Moyenne des séries %1")),
                    {liste});
}

MoyenneDeSeries CalculeMoyenne(const std::vector<const Document*>& sources) {
    MoyenneDeSeries m;
    // With no source, an empty result is returned, including an empty label.
    if (sources.empty()) return m;
    // The first source supplies every field of the result that the steps below do not overwrite.
    m.Serie = *sources.front();
    for (const Document* s : sources) {
        m.Sources.push_back(s->SerieCourante);
        const LignesValidees lignes = LignesDe(*s);
        for (int k = 1; k <= 2; ++k) {
            auto& tout = m.Lignes.Diametres[static_cast<std::size_t>(k)];
            const auto& ajout = lignes.Diametres[static_cast<std::size_t>(k)];
            tout.insert(tout.end(), ajout.begin(), ajout.end());
        }
    }
    m.Libelle = LibelleMoyenne(m.Sources);

    Document& d = m.Serie;
    // Zone count taken from the first source; compatible sources share it.
    const int n = ZonesUtilisees(d);
    // Every reading is cleared first, so none of the first source's own rows survives where the
    // pooled lines are fewer.
    for (auto& zone : d.Lectures)
        for (auto& ligne : zone) ligne = {};
    for (int k = 1; k <= 2; ++k) {
        const auto& lignes = m.Lignes.Diametres[static_cast<std::size_t>(k)];
        if (lignes.empty()) continue;
        // At most LignesMesure pooled lines are stored as rows; row j goes to index j + 1, and row
        // 0 of column k flags it as present.
        for (std::size_t j = 0; j < lignes.size() && j < LignesMesure; ++j) {
            d.Lectures[0][j + 1][k] = 1;
            for (int i = 1; i <= n; ++i)
                d.Lectures[i][j + 1][k] = lignes[j][static_cast<std::size_t>(i)];
        }
        // The mean row's zone-0 cell holds the number of pooled lines for this diameter.
        d.Lectures[0][LigneMoyennes][k] = static_cast<double>(lignes.size());
        for (int i = 1; i <= n; ++i) {
            // Summed in Etendu and divided there, then converted back with EnDouble.
            Etendu somme = 0;
            for (const auto& ligne : lignes) somme += ligne[static_cast<std::size_t>(i)];
            d.Lectures[i][LigneMoyennes][k] = EnDouble(somme / static_cast<Etendu>(lignes.size()));
        }
    }
    // Bit 1 means diameter 1 has lines and bit 2 means diameter 2 has; lines only on diameter 2
    // give 2, and lines on both give 3.
    d.DiametresValides = static_cast<std::uint8_t>((m.Lignes.Nombre(1) > 0 ? 1 : 0) +
                                                   (m.Lignes.Nombre(2) > 0 ? 2 : 0));
    // The latest of the sources' dates.
    for (const Document* s : sources)
        if (s->DateSerie > d.DateSerie) d.DateSerie = s->DateSerie;
    // Comment and note both carry the label, e.g. "Moyenne des séries 3, 5, 7".
    d.Commentaire = d.Note = m.Libelle;
    return m;
}

} // namespace tarvo
