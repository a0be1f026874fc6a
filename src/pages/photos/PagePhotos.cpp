/*
 * Draws the photographs' page on the screen and, in print mode, on paper. DessineEcran hides the
 * controls that other pages leave shown and clears the window bitmap. It then draws the date, the
 * title and the name, and stacks one block per photographed diameter. The height it reaches
 * becomes the page area's height. DessinePapier stacks the same blocks inside the print margins
 * and adds the footer. AffichePhotos always draws the screen first and prints only when
 * ModeImpression is set.
 */
#include "pages/photos/PagePhotos.h"

#include "pages/commun/EnteteEtPied.h"
#include "pages/commun/EnteteSerie.h"
#include "pages/commun/IdentifiantsPages.h"
#include "pages/commun/Impression.h"
#include "pages/photos/ContenuPhotos.h"

#include <algorithm>

namespace tarvo {

namespace {

constexpr int HauteurCorps = -12;
constexpr int Gauche = 20;
// Each diameter's block starts at x = Gauche and is LargeurEcran - 2 * Gauche wide, so 760 - 40 =
// 720 pixels.
constexpr int LargeurEcran = 760;

void DessineEcran(ContextePage& page) {
    Surface& surface = page.surface;
    const Document& doc = page.doc;
    const MiseEnPage& m = page.miseEnPage;
    Systeme& systeme = page.systeme;
    EtatFenetrePage(surface, PagePhotos, systeme);
    for (const Controle cache :
         {Controle::Dessin, Controle::Dessin2, Controle::DessinF, Controle::Note, Controle::Saisie,
          Controle::Logo, Controle::FormeParabolique, Controle::FormeSpherique,
          Controle::UpRelache, Controle::UpNeutre, Controle::DownRelache, Controle::DownNeutre})
        surface.AfficheControle(cache, false);
    Canvas& c = surface.CanvasFenetre();
    EffaceEcran(surface, c, LargeurEcran);
    DessineDateEcran(c, m.AbscisseDate, systeme.DateCourte(doc.DateSerie));
    FixeLargeurPage(surface, LargeurEcran);
    int y = TitreAjuste(c, m, TitreDeForme(systeme, TitrePhotos, doc.CoefDeformation));
    c.FixeHauteurPolice(HauteurCorps);
    c.FixeGras(false);
    // One line pitch is the height of "Bp", which spans ascender and descender, plus 3 pixels. It
    // is the frame's Ligne and the gap between blocks.
    const int u = c.HauteurTexte("Bp") + 3;
    if (!doc.Intitule.empty()) DessineNomEcran(c, systeme, y, doc.Intitule);
    // Two lines are skipped whether or not a name was drawn, so the photographs begin at the same
    // height either way.
    y += 2 * u;
    // The body font is set again so the blocks are drawn in it, whatever the name's drawing left.
    c.FixeHauteurPolice(HauteurCorps);
    c.FixeGras(false);
    // Diameters are indexed 1 and 2. One without a result is skipped and leaves no gap. Each block
    // returns the y below it, and one line u separates it from the next.
    for (std::size_t k = 1; k <= 2; ++k) {
        const auto& d = page.etat.Photos[k];
        if (!d.Resultat) continue;
        y = DessinePhotos(c, systeme, {Gauche, y, LargeurEcran - 2 * Gauche, u},
                          static_cast<int>(k), d.Dossier, *d.Resultat) + u;
    }
    // The bottom is 10 pixels below the last block; both the drawing control and the form take it
    // as their height.
    const int bas = y + 10;
    surface.FixeHauteurControle(Controle::Fenetre, bas);
    surface.FixeHauteurFiche(bas);
    surface.MetAJourVue();
}

void DessinePapier(ContextePage& page, Canvas& c, int hauteurTitre) {
    const MiseEnPage& m = page.miseEnPage;
    const int marge = m.MargeImpression, pas = m.InterligneImpression;
    c.FixeTaillePolice(8);
    // The blocks start two print lines below the y that the heading reached.
    int y = hauteurTitre + 2 * pas;
    for (std::size_t k = 1; k <= 2; ++k) {
        const auto& d = page.etat.Photos[k];
        if (!d.Resultat) continue;
        y = DessinePhotos(c, page.systeme, {marge, y, c.Largeur() - 2 * marge, pas},
                          static_cast<int>(k), d.Dossier, *d.Resultat) + pas;
    }
    // The footer goes in size 10, one line below the last block.
    c.FixeTaillePolice(10);
    DessinePiedPapier(c, y + pas, page.systeme);
}

} // namespace

void AffichePhotos(ContextePage& page) {
    DessineEcran(page);
    // The lambda holds `page` by reference and is called inside TravailImpression with the canvas
    // and the heading's height.
    if (page.ModeImpression)
        TravailImpression(page, EntetePapier{TitrePhotos, true}, 0,
                          [&page](Canvas& c, int hauteurTitre) { DessinePapier(page, c, hauteurTitre); });
}

} // namespace tarvo
