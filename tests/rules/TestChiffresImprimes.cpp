#include "ChiffresImprimes.h"
#include "Fichiers.h"
#include "Perso.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

const QStringList FichiersFiche{"Vardel.Aju", "comprace.dat", "XP.dat", "ST.dat"};
const QStringList FichiersPretre{"sorts2.dat", "Clercs5.dat"};

// A human cleric of level 5, every score at 12, with the standard spheres:
// both kinds read every file they can.
struct Chiffres : ::testing::Test {
    Personnage p = [] {
        Personnage p = perso("Clerc", {"5"});
        p.race = "Humain";
        p.force = p.intelligence = p.sagesse = p.dexterite = p.constitution = p.charisme = p.beaute = "12";
        return p;
    }();
    const ChoixSpheres spheres = ChoixStandard();

    // The figures `pages` work out from a folder holding those shipped rule
    // files alone, starting from anciens(); the failure's text, if any.
    QString calcule(const PagesChoisies& pages, const QStringList& fichiers, ChiffresImprimes& chiffres,
                    QString& dossier) const
    {
        const DossierTemporaire d;
        for (const QString& nom : fichiers)
            QFile::copy(QDir(DossierDonnees()).filePath(nom), d.chemin(nom));
        dossier = d.racine();
        chiffres = anciens();
        return echecDe([&] { CalculeChiffresImprimes(p, spheres, pages, d.racine(), chiffres); });
    }
    // What no rule file gives, to see what a call leaves as it was.
    static ChiffresImprimes anciens()
    {
        ChiffresImprimes c;
        c.Ajustements.fill("ancien");
        c.JetsDeProtection.fill("ancien");
        c.NotesStandard = {"ancien"};
        c.SortsDeClercParNiveau.fill({"ancien"});
        return c;
    }
    // Every figure of both kinds, worked out on the shipped data.
    ChiffresImprimes complets() const
    {
        ChiffresImprimes c;
        CalculeChiffresImprimes(p, spheres, {.Page1 = true, .SortsPretre = true}, DossierDonnees(), c);
        return c;
    }
};

// Each kind works out its own figures from its own files, and leaves the
// others as they were: the folder holds only the files of the kind asked.
TEST_F(Chiffres, EachKindWorksOutItsOwnFiguresFromItsOwnFiles)
{
    const ChiffresImprimes tout = complets();
    const ChiffresImprimes avant = anciens();
    ASSERT_FALSE(tout.NotesStandard.isEmpty());
    ASSERT_FALSE(tout.SortsDeClercParNiveau[0].isEmpty());
    const struct {
        const char* nom;
        PagesChoisies pages;
        QStringList fichiers;
        bool fiche, pretre;
    } cas[] = {
        {"fiche", {.Page1 = true}, FichiersFiche, true, false},
        {"prêtre", {.SortsPretre = true}, FichiersPretre, false, true},
        {"possessions et livre", {.Page2 = true, .SortsMage = true}, {}, false, false},
    };
    for (const auto& c : cas) {
        ChiffresImprimes chiffres;
        QString dossier;
        EXPECT_EQ(calcule(c.pages, c.fichiers, chiffres, dossier), "") << c.nom;
        const ChiffresImprimes& fiche = c.fiche ? tout : avant;
        EXPECT_EQ(chiffres.Ajustements, fiche.Ajustements) << c.nom;
        EXPECT_EQ(chiffres.NotesStandard, fiche.NotesStandard) << c.nom;
        EXPECT_EQ(chiffres.JetsDeProtection, fiche.JetsDeProtection) << c.nom;
        EXPECT_EQ(chiffres.SortsDeClercParNiveau, (c.pretre ? tout : avant).SortsDeClercParNiveau) << c.nom;
    }
}

// The files are read in their order: the one missing fails with its name,
// the figures worked out before it are kept, those it was building hold
// what was built, those after it are left as they were.
TEST_F(Chiffres, AMissingFileFailsInItsTurnKeepingWhatCameBefore)
{
    const ChiffresImprimes tout = complets();
    const ChiffresImprimes avant = anciens();
    const std::array<QStringList, 7> videes{};
    const struct {
        const char* absent;
        bool ajustements, notes, jets;
        // The standard notes built before the failure: none, some.
        bool notesEnCours;
    } cas[] = {
        {"Vardel.Aju", false, false, false, false}, {"comprace.dat", true, false, false, true},
        {"XP.dat", true, false, false, true},       {"ST.dat", true, true, false, false},
        {"sorts2.dat", true, true, true, false},    {"Clercs5.dat", true, true, true, false},
    };
    for (const auto& c : cas) {
        QStringList fichiers = FichiersFiche + FichiersPretre;
        fichiers.removeOne(c.absent);
        ChiffresImprimes chiffres;
        QString dossier;
        const QString echec = calcule({.Page1 = true, .SortsPretre = true}, fichiers, chiffres, dossier);
        EXPECT_EQ(echec, "Ne peut ouvrir le fichier " + QDir::toNativeSeparators(QDir(dossier).filePath(c.absent)));
        EXPECT_EQ(chiffres.Ajustements, (c.ajustements ? tout : avant).Ajustements) << c.absent;
        if (c.notesEnCours)
            EXPECT_EQ(chiffres.NotesStandard, tout.NotesStandard.mid(0, chiffres.NotesStandard.size())) << c.absent;
        else
            EXPECT_EQ(chiffres.NotesStandard, (c.notes ? tout : avant).NotesStandard) << c.absent;
        EXPECT_EQ(chiffres.JetsDeProtection, (c.jets ? tout : avant).JetsDeProtection) << c.absent;
        // The priest lists are emptied before their first file is read.
        EXPECT_EQ(chiffres.SortsDeClercParNiveau, c.jets ? videes : avant.SortsDeClercParNiveau) << c.absent;
    }
}

}
