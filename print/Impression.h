#pragma once

#include "ChiffresImprimes.h"
#include "DonneesImpression.h"
#include "PagesImprimees.h"
#include "Pagination.h"

#include <QSize>
#include <functional>

class Canevas;

// The chosen kinds on one document whose first page is begun: each kind in
// its order, a new page between two kinds, the spell kinds adding their own
// pages. Just before its pages, a kind that prints figures of the rule files
// has them worked out afresh in `chiffres` (CalculeChiffresImprimes), which
// the pages then only read: the main sheet before its page, the priest lists
// before theirs. A rule file that fails throws Echec there, the kinds before
// it drawn and their figures left in `chiffres`. `taille` gives the page's
// drawable width and height, read before each kind.
void ImprimePages(const PagesChoisies& pages, const DonneesImpression& donnees, ChiffresImprimes& chiffres,
                  Canevas& canevas, Pagination& pagination, const std::function<QSize()>& taille);
