#pragma once

#include "ChiffresImprimes.h"
#include "Competences.h"
#include "FichePersonnage.h"

#include <QStringList>

struct DonneesDeDepart;

// What the commands last worked out for the open character, kept for the
// next ones.
struct DerniersCalculs {
    // The budgets as the proficiency and weapon commands (and a file opened)
    // last computed them: the points left are counted against them.
    BudgetCompetences BudgetNWP;
    int PointsArmes = 0;
    // The figures last printed or previewed (the standard notes as last
    // rebuilt, by the notes too), set by those commands alone.
    ChiffresImprimes DerniersChiffres;
};

// The marked proficiency and weapon lines of `fiche`, in list order.
QStringList LignesCompetences(const FichePersonnage& fiche, const DonneesDeDepart& donnees);
QStringList LignesArmes(const FichePersonnage& fiche, const DonneesDeDepart& donnees);
// The points left, against the budgets last computed.
int PointsCompetencesRestants(const FichePersonnage& fiche, const DonneesDeDepart& donnees,
                              const DerniersCalculs& calculs);
int PointsArmesRestants(const FichePersonnage& fiche, const DonneesDeDepart& donnees, const DerniersCalculs& calculs);
