/*
 * Builds the mean of several series of a document's file, and turns a mean or photographs' series
 * that is shown into a new series of the document. MoyenneDesSeries checks the chosen numbers,
 * testing each series against the first one, then hands the sources to PrepareMoyenne, which
 * computes the mean and labels it. RemplitNouvelleSerie later copies what the user chose to save.
 * Shown text goes through the user's language, while the comment kept for the file is built
 * without a system and so stays French.
 */
#include "app/MoyenneEnCours.h"

#include "document/Lecteur.h"
#include "document/TexteProgramme.h"
#include "optics/LignesValidees.h"
#include "platform/Fichiers.h"

#include <algorithm>

namespace tarvo {

namespace {

// "Moyenne des séries 2 (10 + 9 lignes), 3 (10 + 10 lignes) et 5 (9 + 10 lignes)": the
// comment of the mean, naming where its readings came from; French without a system.
std::string Origine(const std::vector<const Document*>& sources, Systeme* systeme) {
    std::string liste;
    for (std::size_t i = 0; i < sources.size(); ++i) {
        const std::string source = Remplace("%1 (%2)", {std::to_string(sources[i]->SerieCourante),
                                                        LignesDeSerie(*sources[i], systeme)});
        // The first source starts the list, middle ones are joined by commas, and the last is
        // joined through "%1 et %2". For series 2, 3 and 5 this gives "2 (...), 3 (...) et 5
        // (...)"; a single source gets no "et".
        if (i == 0)
            liste = source;
        else if (i + 1 < sources.size())
            liste += ", " + source;
        else
            liste = Remplace(TexteProgramme(systeme, TARVO_NOOP("Programme", "%1 et %2")),
                             {liste, source});
    }
    return Remplace(TexteProgramme(systeme, TARVO_NOOP("Programme", "Moyenne des séries %1")),
                    {liste});
}

} // namespace

void RemplitNouvelleSerie(Document& doc, const MoyenneEnCours& moyenne) {
    const MoyenneDeSeries& m = moyenne.Calcul;
    doc.DiametreSerie = m.Serie.DiametreSerie;
    doc.FocaleSerie = m.Serie.FocaleSerie;
    doc.TrouCentralSerie = m.Serie.TrouCentralSerie;
    doc.RayonCourbure = 2 * doc.FocaleSerie;
    const int n = ZonesUtilisees(doc);
    // Photographs' readings are copied line by line for both diameters over zones 0 to n, and zone
    // 0 carries the validation flags.
    for (int k = 1; moyenne.DesPhotos && k <= 2; ++k)
        for (std::size_t l = 1; l <= LignesMesure; ++l)
            for (int i = 0; i <= n; ++i)
                doc.Lectures[static_cast<std::size_t>(i)][l][static_cast<std::size_t>(k)] =
                    m.Serie.Lectures[static_cast<std::size_t>(i)][l][static_cast<std::size_t>(k)];
    for (int k = 1; !moyenne.DesPhotos && k <= 2; ++k) {
        if (m.Lignes.Nombre(k) == 0) continue;
        doc.Lectures[0][1][k] = 1;
        for (int i = 1; i <= n; ++i)
            doc.Lectures[i][1][k] = m.Serie.Lectures[i][LigneMoyennes][k];
    }
    // Means are recomputed after the copy so that they agree with the readings just written.
    CalculeMoyennes(doc);
    // What the file will hold: French, whatever the language of the comment shown.
    doc.Commentaire = doc.Note = moyenne.CommentaireEnregistre;
    doc.Modifie = true;
}

std::vector<Document> SeriesDuFichier(Fichiers& fichiers, const std::string& nom) {
    std::vector<Document> series;
    if (const auto contenu = fichiers.Lit(nom))
        ParcourtSeries(*contenu, [&series](const Document& serie) { series.push_back(serie); });
    return series;
}

std::string LignesDeSerie(const Document& serie, Systeme* systeme) {
    const LignesValidees l = LignesDe(serie);
    const int total = l.Nombre(1) + l.Nombre(2);
    // The plural is chosen on the total: 1 + 0 gives "1 + 0 ligne", and 0 + 0 is singular too.
    return Remplace(TexteProgramme(systeme, total > 1 ? TARVO_NOOP("Programme", "%1 + %2 lignes")
                                                      : TARVO_NOOP("Programme", "%1 + %2 ligne")),
                    {std::to_string(l.Nombre(1)), std::to_string(l.Nombre(2))});
}

MoyenneEnCours PrepareMoyenne(const std::vector<const Document*>& sources, int nombreSeries,
                              Systeme& systeme) {
    // The French comment, from Origine without a system, is kept for the file before the shown
    // comment is built in the user's language.
    MoyenneEnCours m{CalculeMoyenne(sources), {}, Origine(sources, nullptr)};
    Document& serie = m.Calcul.Serie;
    // SerieCourante 0 below NombreSeries, which max keeps at least 1, means the mean never counts
    // as the last series.
    serie.SerieCourante = 0;
    serie.NombreSeries = std::max(nombreSeries, 1);
    serie.Commentaire = serie.Note = Origine(sources, &systeme);
    m.Calcul.Libelle = LibelleMoyenne(m.Calcul.Sources, &systeme);
    m.Affichage.Libelle = m.Calcul.Libelle;
    m.Affichage.Sources = m.Calcul.Sources;
    m.Affichage.Lignes = m.Calcul.Lignes;
    m.Affichage.Resume = ResumeDe(serie, &m.Calcul.Lignes);
    return m;
}

ChoixMoyenne MoyenneDesSeries(const std::vector<Document>& series, const std::vector<int>& numeros,
                              Systeme& systeme) {
    ChoixMoyenne choix;
    const char sep = systeme.SeparateurDecimal();
    const int nombre = static_cast<int>(series.size());
    std::vector<const Document*> sources;
    for (std::size_t i = 0; i < numeros.size(); ++i) {
        const int n = numeros[i];
        if (n < 1 || n > nombre) {
            choix.Erreur = Remplace(
                systeme.Traduit("Programme", "Le document n'a pas de série %1 : il en a %2."),
                {std::to_string(n), std::to_string(nombre)});
            return choix;
        }
        // A number found among those before it is a duplicate: for 2, 5, 2 the third is found at
        // index 0, and the loop stops.
        if (std::find(numeros.begin(), numeros.begin() + static_cast<long>(i), n) !=
            numeros.begin() + static_cast<long>(i)) {
            choix.Erreur =
                Remplace(systeme.Traduit("Programme", "La série %1 est nommée deux fois."),
                         {std::to_string(n)});
            return choix;
        }
        const Document& serie = series[static_cast<std::size_t>(n - 1)];
        // The first series only needs validated lines. Each later one is compared with the first,
        // and lengths in the reason use the system's decimal separator.
        const auto motif = sources.empty()
                               ? MotifSansLigne(serie, &systeme)
                               : MotifIncompatible(*sources.front(), serie, sep, &systeme);
        if (motif) {
            choix.Erreur =
                Remplace(systeme.Traduit("Programme",
                                         "La série %1 ne peut pas entrer dans la moyenne : %2."),
                         {std::to_string(n), *motif});
            return choix;
        }
        sources.push_back(&serie);
    }
    // This is checked after the loop, so a single valid number, or none, gives this error rather
    // than a mean.
    if (sources.size() < 2) {
        choix.Erreur =
            systeme.Traduit("Programme", "Il faut au moins deux séries pour une moyenne.");
        return choix;
    }
    choix.Moyenne = PrepareMoyenne(sources, nombre, systeme);
    return choix;
}

} // namespace tarvo
