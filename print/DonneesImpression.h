#pragma once

#include "Personnage.h"
#include "Spheres.h"

#include <QString>
#include <QStringList>
#include <array>

// What the printed pages show of one character, as plain values taken
// from the open character at the moment of printing. The pages only read
// it; the figures the rule files give come beside it (ChiffresImprimes).
struct DonneesImpression {
    // The character's entry texts.
    Personnage Perso;
    // Where the rule files of those figures are read.
    QString RepertoireDonnees;
    QString FichierDonnees(const QString& nom) const;

    // The thief values.
    std::array<int, 8> TalentsVoleur{};

    // The marked proficiencies: their lines "name&cost&ability&modifier"
    // in list order, and the points left.
    QStringList Competences;
    int PointsCompetences = 0;
    // The marked weapons: their lines "name&speed&small-medium&large&rate
    // of fire" in list order, the points left, and the whole line of the
    // specialised weapon (empty: none).
    QStringList Armes;
    int PointsArmes = 0;
    QString Specialisation;

    // The sphere choices from which the standard notes and the priest
    // lists are built, and the user's notes.
    ChoixSpheres Spheres{};
    QStringList Notes;

    // The spell catalogue: for levels 1..9, the marked records
    // "name&casting time&duration&range&area&components" in list order.
    std::array<QStringList, 9> SortsDeMage;
    // The character's spell entries "name&percentage": the learning rolls.
    std::array<QStringList, 9> SortsDeMageParNiveau;
    // The chance to learn spells that decides which spells have failed
    // (ChanceApprentissageDe).
    int ChanceApprentissage = 0;
};
