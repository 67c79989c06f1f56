#include "CommandesChoix.h"

#include "DerniersCalculs.h"
#include "Niveaux.h"
#include "PendantLeDialogue.h"
#include "PersonnageOuvert.h"
#include "UnitFormArmes.h"
#include "UnitFormNWP.h"

void TravailCompetences(PersonnageOuvert& ouvert, DerniersCalculs& calculs, TFormNWP& fenetre)
{
    calculs.BudgetNWP = CalculeCompetences(ouvert.Fiche().personnage);
    ChoixDansLeDialogue<QList<qsizetype>>(
        ouvert, QStringLiteral("les compétences"),
        [](EtatPersonnage& e, const QList<qsizetype>& marques) { e.fiche.competences = marques; },
        [&](const SuiviDuChoix<QList<qsizetype>>& suivi) {
            return fenetre.Choisit(ouvert.Fiche().competences, calculs.BudgetNWP, suivi);
        });
}

void TravailArmes(PersonnageOuvert& ouvert, DerniersCalculs& calculs, TFormArmes& fenetre)
{
    const Personnage& p = ouvert.Fiche().personnage;
    calculs.PointsArmes = CalculeEmplacementsArmes(p);
    const bool specialisationPermise = p.classe == QStringLiteral("Guerrier");
    ChoixDansLeDialogue<ChoixArmes>(
        ouvert, QStringLiteral("les armes"),
        [](EtatPersonnage& e, const ChoixArmes& choix) {
            e.fiche.armes = choix.marques;
            e.fiche.specialisation = choix.specialisation;
        },
        [&](const SuiviDuChoix<ChoixArmes>& suivi) {
            return fenetre.Choisit({ouvert.Fiche().armes, ouvert.Fiche().specialisation}, calculs.PointsArmes,
                                   specialisationPermise, suivi);
        });
}
