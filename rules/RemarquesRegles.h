#pragma once

#include "Exigences.h"
#include "Personnage.h"

#include <QStringList>

// Every way the character breaks the rules of the races and classes, one
// French sentence each, in this order:
// - the race does not take the class ("Un Nain ne peut être Paladin.");
// - a score outside the race's limits, judged on the score as rolled: the
//   sheet's score less the race's adjustment ("Nain : Dextérité 18 avant
//   ajustement, au plus 17.");
// - a minimum of a class of the name that the sheet's score misses
//   ("Paladin : Charisme 15, il faut 17.");
// - an alignment a class of the name does not allow ("Un Paladin doit être
//   Loyal Bon.", "Un Voleur ne peut être Loyal Bon.");
// - exceptional strength where it cannot be: Extra filled while Force is
//   not 18, without a fighter among the classes, or for a Hobbit.
// An empty race, class, alignment or score gives no remark about it, nor
// does a field the entry checks report (a score that is no integer from 1
// to 25, an Extra they find incorrect): they speak of the typing, these of
// the rules. None is a fault that stops anything: a house rule may differ.
QStringList RemarquesSurLesRegles(const Personnage& p, const Exigences& e);

// The line of the sheet's status bar: "Conforme aux règles", "1 remarque
// sur les règles", "2 remarques sur les règles".
QString EtatDesRegles(qsizetype remarques);
// The same when the requirements could not be read.
QString EtatDesReglesIllisibles();
