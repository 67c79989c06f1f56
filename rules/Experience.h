#pragma once

#include "ListeTexte.h"
#include "Personnage.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

// Experience through a campaign: the level an experience total reaches,
// the share of an award that each class of a character gets, and the hit
// points of a level gained.

// The highest level a class reaches.
inline constexpr int NiveauMaximum = 20;

// The level that `experience` reaches in that class by its section of the
// experience file: line j of the section is the experience at which level j
// reaches level j + 1. From 1 to NiveauMaximum. Throws Echec "Index liste
// hors bornes" when the section is missing or cut short.
int NiveauAtteint(const ListeTexte& xp, ClasseDeBase classe, qint64 experience);

// Whether the class's prime requisites earn it 10 % more experience, as the
// class and race summary says ("+10% XP ...").
bool BonusDExperience(const Personnage& p, ClasseDeBase classe);

// The experience of one class from an award of `points`: the award divided
// equally between the classes of the character (the remainder dropped),
// raised by 10 % (rounded down) where the class earns the bonus.
qint64 PartDExperience(const Personnage& p, ClasseDeBase classe, qint64 points);

// The hit points of one level gained.
struct PointsDeVieGagnes {
    int points = 0;
    // How they came: "d10 : 7, Constitution +2 : +9, partagé en 2 : +4".
    QString detail;
};

// The hit points of level `niveauDuGroupe` of the class's group (the sum of
// the group's levels once the level is gained): up to level 9 one die of the
// group plus the Constitution adjustment, from level 10 the group's fixed
// amount; divided by the number of classes in use (integer division), and
// at least 1. `lance` rolls 1..n.
PointsDeVieGagnes PointsDeVieDuNiveau(const Personnage& p, ClasseDeBase classe, int niveauDuGroupe,
                                      const std::function<int(int)>& lance);

// One class of a character as an award leaves it.
struct ProgresDeClasse {
    ClasseDeBase classe = ClasseDeBase::Guerrier;
    qint64 experienceAvant = 0, experienceApres = 0;
    int niveauAvant = 0, niveauApres = 0;
    // The level the experience reached before and after, by the table.
    int atteintAvant = 1, atteintApres = 1;
    // One per level gained, in order.
    std::vector<PointsDeVieGagnes> niveaux;
};

// What an award does to each class of the character, in the order of its
// class name: `points` shared out, and `deplus[k]` levels more for class k
// with no experience. A class gains the levels its new experience reaches
// beyond its level, never past NiveauMaximum; a level is never taken away.
// `lance(k, niveau)` gives the hit points of level `niveau` of class k's
// group, so that a dialog can roll each level once however often it asks.
std::vector<ProgresDeClasse> Progresse(const Personnage& p, const ListeTexte& xp, qint64 points,
                                       const std::array<int, 3>& deplus,
                                       const std::function<PointsDeVieGagnes(int k, int niveauDuGroupe)>& pv);

// The hit points of every level the award brings.
int PointsDeVieDuProgres(const std::vector<ProgresDeClasse>& progres);

// The character once the award is applied: experience, levels, and the hit
// points gained added to its "Points de Vie" (read as a number, 0 when it
// holds none).
Personnage AppliqueProgres(Personnage p, const std::vector<ProgresDeClasse>& progres);

// The experience table read whole: every class's section is there, or it
// throws Echec "Index liste hors bornes".
void VerifieTableXP(const ListeTexte& xp);

// Where a class's experience and its level disagree, one remark each
// ("Guerrier : 12500 XP donnent le niveau 5, la feuille dit 4."). Nothing
// for a class whose experience is empty or whose level is no number from 1
// to 20 (the entry checks report that). `xp` is a checked table.
QStringList RemarquesSurLExperience(const Personnage& p, const ListeTexte& xp);

// The lines that tell the award, one per class and one per level gained:
// "Guerrier : 1000 XP, niveau 1 → 3000 XP, niveau 2" and
// "  niveau 2 : d10 : 7, Constitution +2 : +9".
QStringList DecritProgres(const std::vector<ProgresDeClasse>& progres);
