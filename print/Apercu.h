#pragma once

#include "ChiffresImprimes.h"
#include "DonneesImpression.h"

#include <QString>

class Canevas;

// The size of the preview's paint box, the page the preview draws on.
inline constexpr int LargeurApercu = 755;
inline constexpr int HauteurApercu = 1250;

// What the preview shows, one page at a time: page 1 the character sheet,
// page 2 the possessions, pages 3 to PagesMage + 2 the spellbook, then the
// priest pages. The spell pages are always laid out from their beginning,
// the pages before the one shown hidden (measured, never painted); when the
// page shown begins the box is cleared, and the drawing stops once it is full.
class Apercu {
public:
    // The character shown, taken when the preview opens.
    DonneesImpression Donnees;
    // The figures of the rule files it shows, as last worked out: the
    // priest lists at the opening, the main sheet's at the opening and at
    // each drawing of the sheet.
    ChiffresImprimes Chiffres;

    int PageCourante = 1;
    int NombreDePages = 2;
    // Spellbook pages (0: none).
    int PagesMage = 0;
    // While spell pages are drawn: the preview number, minus 2, of the page
    // being drawn.
    int SousPage = 0;
    // The spell pages are laid out, hidden, only to count them.
    bool Comptage = false;
    // The chance to learn spells of the Intelligence, taken at opening.
    int ChanceApprentissage = 0;

    // Opening: page 1, the chance to learn taken, the figures of the last
    // printout taken, the pages counted on `mesure` (a canvas that measures
    // text as the paint box does), then the main sheet's figures worked
    // out: a rule file that cannot be read fails here (Echec), before
    // anything is shown.
    void Ouvre(const DonneesImpression& donnees, const ChiffresImprimes& chiffres, Canevas& mesure);
    // NombreDePages and PagesMage, the spell pages laid out in counting mode;
    // the priest lists are worked out first when the character has priest
    // pages.
    void CompteLesPages(Canevas& mesure);
    // Works out afresh in Chiffres the figures of that kind.
    void CalculeChiffres(const PagesChoisies& genre);
    // Draws page PageCourante on the paint box's canvas; the main sheet's
    // figures are worked out afresh just before it is drawn.
    void DessinePage(Canevas& canevas);

    // "Aperçu avant Impression --- Page " and PageCourante.
    QString Titre() const;
    // The page shown as a screen reader says it: "Page 3 sur 4 : sorts de
    // mage".
    QString NomDeLaPage() const;
};
