#include "ChiffresImprimes.h"

#include "Champs.h"
#include "Combat.h"
#include "ListeTexte.h"
#include "ResumeClasseRace.h"

#include <QDir>

namespace {

// Loads the rule file `nom` of `dossier` when called.
ChargeurListe fichier(const QString& dossier, const char* nom)
{
    return [dossier, nom] { return ListeTexte::charge(QDir(dossier).filePath(QString::fromLatin1(nom))); };
}

}

void CalculeChiffresImprimes(const Personnage& p, const ChoixSpheres& spheres, const PagesChoisies& pages,
                             const QString& dossier, ChiffresImprimes& chiffres)
{
    if (pages.Page1) {
        CalculeAjustements(p, fichier(dossier, "Vardel.Aju")(), chiffres.Ajustements);
        CalculeNotesStandard(p, spheres, dossier, chiffres.NotesStandard);
        CalculeJetsDeProtection(p, fichier(dossier, "ST.dat")(), chiffres.JetsDeProtection);
    }
    if (pages.SortsPretre)
        ConstruitSortsDePretre(p, spheres, fichier(dossier, "sorts2.dat"), fichier(dossier, "Clercs5.dat"),
                               chiffres.SortsDeClercParNiveau);
}

void CalculeNotesStandard(const Personnage& p, const ChoixSpheres& spheres, const QString& dossier,
                          QStringList& lignes)
{
    ResumeClasseRace(p, spheres, fichier(dossier, "comprace.dat"), fichier(dossier, "XP.dat"), lignes);
}

int ChanceApprentissageDe(const Personnage& p)
{
    return ChanceApprendreSort(EntierOuDefaut(p.intelligence));
}
