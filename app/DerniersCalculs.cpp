#include "DerniersCalculs.h"

#include "Armes.h"
#include "DonneesDeDepart.h"

namespace {

QStringList lignesAux(const QStringList& lignes, const QList<qsizetype>& positions)
{
    QStringList choisies;
    choisies.reserve(positions.size());
    for (const qsizetype i : positions)
        if (i >= 0 && i < lignes.size())
            choisies.append(lignes.at(i));
    return choisies;
}

}

QStringList LignesCompetences(const FichePersonnage& fiche, const DonneesDeDepart& donnees)
{
    return lignesAux(donnees.competences.competences, fiche.competences);
}

QStringList LignesArmes(const FichePersonnage& fiche, const DonneesDeDepart& donnees)
{
    return lignesAux(donnees.armes, fiche.armes);
}

int PointsCompetencesRestants(const FichePersonnage& fiche, const DonneesDeDepart& donnees,
                              const DerniersCalculs& calculs)
{
    return PointsRestants(calculs.BudgetNWP.PointsCompetences, LignesCompetences(fiche, donnees),
                          donnees.competences.categories, calculs.BudgetNWP.GroupesAutorises);
}

int PointsArmesRestants(const FichePersonnage& fiche, const DonneesDeDepart& donnees, const DerniersCalculs& calculs)
{
    return PointsRestants(calculs.PointsArmes, donnees.armes, fiche.armes, fiche.specialisation);
}
