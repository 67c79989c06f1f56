#include "Impression.h"

#include "PageDeDessin.h"
#include "Pages.h"

void ImprimePages(const PagesChoisies& pages, const DonneesImpression& donnees, ChiffresImprimes& chiffres,
                  Canevas& canevas, Pagination& pagination, const std::function<QSize()>& taille)
{
    // Works out the figures of one kind from the rule files.
    const auto calcule = [&](PagesChoisies genre) {
        CalculeChiffresImprimes(donnees.Perso, donnees.Spheres, genre, donnees.RepertoireDonnees, chiffres);
    };
    // Draws one kind on a page of the size the printer gives now, then
    // begins a new page when a later kind follows.
    const auto dessine = [&](bool choisie, bool suite, const std::function<void(PageDeDessin&)>& dessin) {
        if (!choisie)
            return;
        const QSize t = taille();
        PageDeDessin page(canevas, t.width(), t.height());
        dessin(page);
        if (suite)
            pagination.NouvellePage(page);
    };
    dessine(pages.Page1, pages.Page2 || pages.SortsMage || pages.SortsPretre, [&](PageDeDessin& page) {
        calcule({.Page1 = true});
        DessineFiche(page, donnees, chiffres);
    });
    dessine(pages.Page2, pages.SortsMage || pages.SortsPretre,
            [&](PageDeDessin& page) { DessinePossessions(page, donnees); });
    dessine(pages.SortsMage, pages.SortsPretre,
            [&](PageDeDessin& page) { DessineLivreDeSorts(page, donnees, pagination); });
    dessine(pages.SortsPretre, false, [&](PageDeDessin& page) {
        calcule({.SortsPretre = true});
        DessineSortsDePretre(page, donnees, chiffres, pagination);
    });
}
