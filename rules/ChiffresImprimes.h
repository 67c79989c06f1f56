#pragma once

#include "Ajustements.h"
#include "PagesImprimees.h"
#include "Personnage.h"
#include "Spheres.h"

#include <QString>
#include <QStringList>
#include <array>

// What the printed pages show that the rule files give, worked out before
// anything is drawn: the pages only draw it.
struct ChiffresImprimes {
    // The main sheet: the ability adjustments ("Vardel.Aju"), the standard
    // notes ("comprace.dat", "XP.dat") and the saving throws ("ST.dat").
    std::array<QString, NombreAjustements> Ajustements;
    std::array<QString, 5> JetsDeProtection;
    QStringList NotesStandard;
    // The seven priest spell lists ("sorts2.dat", "Clercs5.dat").
    std::array<QStringList, 7> SortsDeClercParNiveau;

    bool operator==(const ChiffresImprimes&) const = default;
};

// Works out afresh in `chiffres` the figures of the kinds in `pages` that
// the rule files give, the files read from `dossier`; the figures of the
// other kinds stay as they are. The main sheet reads "Vardel.Aju", then
// "comprace.dat" and "XP.dat" as the standard notes need them
// (ResumeClasseRace), then "ST.dat"; the priest pages read "sorts2.dat",
// then "Clercs5.dat". A file that cannot be read or ends too soon throws
// Echec, what was worked out before it staying in `chiffres`.
void CalculeChiffresImprimes(const Personnage& p, const ChoixSpheres& spheres, const PagesChoisies& pages,
                             const QString& dossier, ChiffresImprimes& chiffres);

// The standard notes alone, as the main sheet prints them, the files read
// from `dossier`; on a failure (Echec) `lignes` holds the lines built
// before it.
void CalculeNotesStandard(const Personnage& p, const ChoixSpheres& spheres, const QString& dossier,
                          QStringList& lignes);

// The chance to learn spells of the character's Intelligence, that decides
// which spells of the spellbook have failed.
int ChanceApprentissageDe(const Personnage& p);
