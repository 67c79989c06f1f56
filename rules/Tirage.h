#pragma once

#include "Personnage.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

struct DecisionDuTirage;
struct Exigences;

// The rolling of the abilities ("Tirer les caractéristiques"): the six
// methods, the dice they show, how the rolled values are given to the
// abilities, the exceptional strength, and what the roll changes on the
// sheet. Every roll goes through `lance` (n -> 1..n), Hasard::Lance in the
// program, fixed dice in the tests.

// The six abilities the methods roll, in the order of the methods that roll
// in order; the Beauté is rolled apart (3d6 in every method).
enum Caracteristique { Force, Dexterite, Constitution, Intelligence, Sagesse, Charisme };
inline constexpr int NombreCaracteristiques = 6;
using Scores = std::array<int, NombreCaracteristiques>;

// "Force", "Dextérité", "Constitution", "Intelligence", "Sagesse", "Charisme".
const QStringList& NomsDesCaracteristiques();

enum class MethodeTirage { I, II, III, IV, V, VI };
inline constexpr int NombreMethodes = 6;

// The names of the pick list, in the order of MethodeTirage ("Méthode I :
// 3d6 dans l'ordre", ...).
const QStringList& NomsDesMethodes();

// The player gives the values to the abilities (III to VI); I and II put
// them in order.
bool EstARepartir(MethodeTirage methode);

// One roll of several dice; one of them may be dropped.
struct Lancer {
    QList<int> des;          // in the order rolled
    qsizetype ecarte = -1;   // the dropped die, -1: none
    int Total() const;
    // "6 4 3 (1) = 13"; a roll of one die is that die alone ("5").
    QString Texte() const;
    bool operator==(const Lancer&) const = default;
};

// What a method rolled, in the order rolled. I: six 3d6; II: twelve 3d6,
// two per ability in order; III: six 3d6; IV: twelve 3d6; V: six 4d6 with
// the lowest die dropped; VI: seven single d6. `gardes` tells which rolls
// count (II: the higher of each pair, the first on a tie; IV: the six best,
// the earlier on a tie; all for the others).
struct JetsDeMethode {
    MethodeTirage methode = MethodeTirage::I;
    QList<Lancer> lancers;
    QList<bool> gardes;
    Lancer beaute;           // 3d6
    // The totals of the kept rolls, in order: the scores in ability order
    // (I, II), the values to give (III to V), the dice to give (VI).
    QList<int> Valeurs() const;
    // The text of roll i: Lancer::Texte, in brackets when it is not kept.
    QString Texte(qsizetype i) const;
};

JetsDeMethode LanceMethode(MethodeTirage methode, const std::function<int(int)>& lance);

// Where each value goes: `destinations[i]` is the ability value i is given
// to, -1 while it has none. I and II give value i to ability i. III to V
// give each value to a different ability. VI starts every ability at 8 and
// adds the dice given to it; no ability may pass 18.
inline constexpr int ScoreDeDepartMethodeVI = 8;
inline constexpr int ScoreMaximumMethodeVI = 18;
QList<int> DestinationsDansLOrdre(const JetsDeMethode& jets);

// The scores the destinations give so far: 0 for an ability without a
// value (III to V), 8 plus the dice given to it (VI).
Scores ScoresRepartis(const JetsDeMethode& jets, const QList<int>& destinations);
// Method VI: die `de` has no ability and none could take it without
// passing 18, the other dice staying where they are. Such a die may stay
// aside: the rules never force a score past 18.
bool EstHorsDeTout(const JetsDeMethode& jets, const QList<int>& destinations, qsizetype de);
// The scores once every value has its ability (for VI, but the dice that
// are aside) and the rules of the method hold; nothing otherwise.
std::optional<Scores> ScoresComplets(const JetsDeMethode& jets, const QList<int>& destinations);
// Whether value `valeur` may go to ability `caracteristique` (-1: to none,
// always allowed), the other values staying where they are: for III to V
// no other value goes there, for VI the ability stays within 18.
bool PeutRecevoir(const JetsDeMethode& jets, const QList<int>& destinations, qsizetype valeur, int caracteristique);

// Exceptional strength is rolled when Force ends at 18 (adjusted), the
// class holds Guerrier, Paladin or Ranger, and the race is not "Hobbit".
bool TireForceExceptionnelle(int forceAjustee, const QString& classe, const QString& race);
// Percentile dice: 1 .. 100 (the "00" reads 100).
int LancePourcentage(const std::function<int(int)>& lance);
// "18/63", "18/05", "18/00" (for 100).
QString TexteForceExceptionnelle(int pourcentage);

// What the dialog gives back: the seven scores as the sheet writes them
// (adjusted), the Extra ("63", "100"; empty when none was rolled), the race
// and class chosen (none: the sheet keeps its own).
struct Tirage {
    QString force, dexterite, constitution, intelligence, sagesse, charisme, beaute;
    QString extra;
    std::optional<QString> race, classe;
    bool operator==(const Tirage&) const = default;
};

// The sheet after the roll: its seven scores, its Extra, and its race and
// class when the roll chose them.
void AppliqueTirage(const Tirage& tirage, Personnage& p);

// The roll as the dialog holds it, from the roll to what is applied.
// Everything the dialog shows and gives back follows from this one value
// and the requirements (`e` null: the file could not be read).
struct EtatDuTirage {
    JetsDeMethode jets;
    QList<int> destinations;                           // see DestinationsDansLOrdre
    std::optional<int> pourcentage;                    // rolled once per roll, when first needed
    std::optional<QString> raceVoulue, classeVoulue;   // the player's pick ("" for none)
    QString raceDeLaFeuille, classeDeLaFeuille;
};

// A new roll with the method for the sheet's race and class: the values
// in order (I, II) or not given yet, no pick, no percentage.
EtatDuTirage NouveauTirage(MethodeTirage methode, const std::function<int(int)>& lance, const QString& raceDeLaFeuille,
                           const QString& classeDeLaFeuille);

// Methods III to V: ability `caracteristique` takes the first free value
// equal to `valeur` (none: it gives back the one it held, which is free
// again).
EtatDuTirage AvecValeurDonnee(EtatDuTirage etat, int caracteristique, std::optional<int> valeur);
// Method VI: die `de` goes to `caracteristique` (-1: to none) when it may
// (PeutRecevoir); else nothing changes.
EtatDuTirage AvecDeDonne(EtatDuTirage etat, qsizetype de, int caracteristique);
// The player's pick of a race or a class ("" for none).
EtatDuTirage AvecRaceVoulue(EtatDuTirage etat, const QString& race);
EtatDuTirage AvecClasseVoulue(EtatDuTirage etat, const QString& classe);

// Methods III to V: the values ability `caracteristique` may take (the
// ones still free and its own), each once, the highest first; and the one
// it holds.
QList<int> ValeursOffertes(const EtatDuTirage& etat, int caracteristique);
std::optional<int> ValeurTenue(const EtatDuTirage& etat, int caracteristique);
// Method VI: the abilities die `de` may go to, in ability order.
QList<int> CaracteristiquesOffertes(const EtatDuTirage& etat, qsizetype de);

// The races and classes offered once the scores are complete and the
// requirements read (`possible`), and the ones shown as picked ("" for
// none): the player's pick while allowed, else the sheet's while allowed.
// The classes are those of the race the roll works with, when the scores
// allow that race.
struct RacesEtClassesOffertes {
    bool possible = false;
    QStringList races, classes;
    QString race, classe;
    bool operator==(const RacesEtClassesOffertes&) const = default;
};
RacesEtClassesOffertes OffreRacesEtClasses(const Exigences* e, const EtatDuTirage& etat);

// The race and class the roll works with: the one shown as picked, else
// the sheet's.
QString RaceEffective(const EtatDuTirage& etat, const RacesEtClassesOffertes& offre);
QString ClasseEffective(const EtatDuTirage& etat, const RacesEtClassesOffertes& offre);

// What the rules make of the roll, once every value is given.
std::optional<DecisionDuTirage> DecisionDe(const Exigences* e, const EtatDuTirage& etat);
// The roll with its percentage of exceptional strength rolled, the first
// time the scores, the race and the class call for it (kept until the
// next roll).
EtatDuTirage AvecPourcentageSiBesoin(EtatDuTirage etat, const Exigences* e, const std::function<int(int)>& lance);
// The percentage the roll shows and applies: the one rolled, while the
// decision calls for it.
std::optional<int> PourcentageRetenu(const EtatDuTirage& etat, const std::optional<DecisionDuTirage>& decision);
// What "Appliquer" gives back: nothing while a value is not given or the
// rules refuse the roll; else the adjusted scores, the Beauté, the
// percentage retained, and the race and class shown as picked.
std::optional<Tirage> TirageApplique(const Exigences* e, const EtatDuTirage& etat);
