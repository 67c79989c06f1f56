#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The rules of the weapon slots.

// Reads the weapon file once at start, in the order of the list (the
// positions a character file holds); a file that cannot be read throws Echec
// "Ne peut ouvrir le fichier ...".
QStringList ChargeListeArmes(const QString& fichierArmes);

// The weapons of a character: the marked positions of the list, ascending,
// and the whole line of the specialised weapon (or empty).
struct ChoixArmes {
    QList<qsizetype> marques;
    QString specialisation;
    bool operator==(const ChoixArmes&) const = default;
};

// The entries that sort first in the weapon list: specialising in one of
// them costs two extra slots instead of one.
inline constexpr qsizetype ArmesSpecialisationCouteuse = 7;

// The slots one marked weapon takes: 1, plus 2 (positions 0 to 6) or 1
// (further positions) when its whole line is the specialisation.
int EmplacementsArme(qsizetype position, const QString& ligne, const QString& specialisation);

// The slots left: `pointsArmes` minus what the marked entries take. `lignes`
// are all the entries of the list in its order, `marquees` the positions of
// the marked ones.
int PointsRestants(int pointsArmes, const QStringList& lignes, const QList<qsizetype>& marquees,
                   const QString& specialisation);

// "Se spécialiser dans cette arme (nom) ?" and "Abandonner la
// spécialisation dans cette arme (nom) ?" for a weapon line.
QString QuestionSpecialisation(const QString& ligne);
QString QuestionAbandonSpecialisation(const QString& ligne);

// The name drawn for a weapon line: "S " before it for the specialisation.
QString NomAffiche(const QString& nom, bool specialisee);

// What a click on the entry `clic` of the weapon list `lignes` leaves.
// `choix` holds the marks as the click left them (it toggled that entry)
// and the specialisation before it; `caseSpecialiste` is whether the box
// "Spécialisation" is ticked, greyed or not. `oui` asks a question and
// tells whether it was answered "Oui":
// - an entry marked with the box ticked asks QuestionSpecialisation: "Oui"
//   makes it the specialisation, "Non" gives up any, also another weapon's;
// - the specialised entry unmarked asks QuestionAbandonSpecialisation:
//   "Oui" gives it up, "Non" marks it again;
// - then, when the slots fall short, the entry is unmarked, is no longer
//   the specialisation, and `pasAssez` says that "Pas assez de points" is
//   to be told.
struct ResultatClicArme {
    ChoixArmes choix;
    bool pasAssez = false;
};
ResultatClicArme ClicSurArme(const QStringList& lignes, ChoixArmes choix, int pointsArmes, bool caseSpecialiste,
                          qsizetype clic, const std::function<bool(const QString& question)>& oui);
