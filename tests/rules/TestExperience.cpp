#include "Echec.h"
#include "Experience.h"
#include "Fichiers.h"
#include "Perso.h"
#include "ResumeClasseRace.h"

#include <QDir>
#include <deque>
#include <gtest/gtest.h>

namespace {

ListeTexte xpLivre()
{
    return ListeTexte::charge(QDir(DossierDonnees()).filePath("XP.dat"));
}

// Dice from a queue; each roll's die is kept.
struct Des {
    std::deque<int> file;
    std::vector<int> faces;
    int operator()(int n)
    {
        faces.push_back(n);
        const int d = file.empty() ? 1 : file.front();
        if (!file.empty())
            file.pop_front();
        return d;
    }
};

}

// The level each total reaches by the shipped table: one below and at each
// threshold, the last level, the thresholds of another section.
TEST(Experience, NiveauAtteintParLaTable)
{
    const ListeTexte xp = xpLivre();
    struct Cas {
        ClasseDeBase classe;
        qint64 experience;
        int niveau;
    };
    const Cas cas[] = {
        {ClasseDeBase::Guerrier, 0, 1},           {ClasseDeBase::Guerrier, 1999, 1},
        {ClasseDeBase::Guerrier, 2000, 2},        {ClasseDeBase::Guerrier, 3999, 2},
        {ClasseDeBase::Guerrier, 4000, 3},        {ClasseDeBase::Guerrier, 2999999, 19},
        {ClasseDeBase::Guerrier, 3000000, 20},    {ClasseDeBase::Guerrier, 90000000, 20},
        {ClasseDeBase::Paladin, 2249, 1},         {ClasseDeBase::Paladin, 2250, 2},
        {ClasseDeBase::Mage, 2500, 2},            {ClasseDeBase::Mage, 4999, 2},
        {ClasseDeBase::Barde, 0, 1},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(NiveauAtteint(xp, c.classe, c.experience), c.niveau)
            << NomDeClasse(c.classe).toStdString() << " " << c.experience;

    // A section cut short fails whole, even for an experience that stops
    // before its end.
    EXPECT_THROW(NiveauAtteint(ListeTexte(QStringList{"Guerrier", "2000", "4000"}), ClasseDeBase::Guerrier, 5000),
                 Echec);
    EXPECT_THROW(NiveauAtteint(ListeTexte(QStringList{"Guerrier", "2000", "4000"}), ClasseDeBase::Guerrier, 0), Echec);
}

// The award is shared equally, the remainder dropped, and a class with its
// prime requisites at 16 gets 10 % more, as the summary says.
TEST(Experience, PartsEtBonus)
{
    Personnage p = perso("Guerrier-Mage", {"1", "1"});
    p.force = "16";
    p.intelligence = "12";
    EXPECT_EQ(PartDExperience(p, ClasseDeBase::Guerrier, 1001), 550);
    EXPECT_EQ(PartDExperience(p, ClasseDeBase::Mage, 1001), 500);
    p.intelligence = "16";
    EXPECT_EQ(PartDExperience(p, ClasseDeBase::Mage, 1001), 550);
    Personnage trois = perso("Guerrier-Mage-Voleur", {"1", "1", "1"});
    EXPECT_EQ(PartDExperience(trois, ClasseDeBase::Voleur, 1000), 333);
    // The summary's bonus line comes from the same rule.
    QStringList lignes;
    ResumeClasseRace(p, {}, ListeTexte(QStringList{"x"}), xpLivre(), lignes);
    EXPECT_TRUE(lignes.contains("+ 10% XP Guerrier"));
    EXPECT_TRUE(lignes.contains("+10% XP Mage "));
}

// The hit points of a level gained: a die and the Constitution up to level
// 9, the fixed amount after, shared by a multi-class, and never below 1.
TEST(Experience, PointsDeVieDUnNiveau)
{
    struct Cas {
        const char* classe;
        QStringList niveaux;
        const char* constitution;
        ClasseDeBase gagne;
        int niveauDuGroupe;
        int de;
        int face;
        int points;
        const char* detail;
    };
    const Cas cas[] = {
        {"Guerrier", {"3"}, "17", ClasseDeBase::Guerrier, 4, 7, 10, 10, "d10 : 7, Constitution +3 : +10"},
        {"Guerrier", {"9"}, "17", ClasseDeBase::Guerrier, 10, 0, 0, 3, "au-delà du niveau 9 : +3"},
        {"Guerrier", {"10"}, "12", ClasseDeBase::Guerrier, 11, 0, 0, 3, "au-delà du niveau 9 : +3"},
        {"Guerrier-Mage", {"2", "2"}, "16", ClasseDeBase::Guerrier, 3, 9, 10, 5,
         "d10 : 9, Constitution +2 : +11, partagé en 2 : +5"},
        {"Guerrier-Mage", {"2", "2"}, "16", ClasseDeBase::Mage, 3, 1, 4, 1, "d4 : 1, Constitution +2 : +3, partagé en 2 : +1"},
        {"Mage", {"1"}, "3", ClasseDeBase::Mage, 2, 1, 4, 1, "d4 : 1, Constitution -2 : -1, au moins +1"},
        {"Voleur", {"4"}, "10", ClasseDeBase::Voleur, 5, 6, 6, 6, "d6 : 6"},
        {"Clerc", {"12"}, "10", ClasseDeBase::Clerc, 13, 0, 0, 2, "au-delà du niveau 9 : +2"},
    };
    for (const Cas& c : cas) {
        Personnage p = perso(c.classe, c.niveaux);
        p.constitution = c.constitution;
        Des des;
        if (c.de)
            des.file = {c.de};
        const PointsDeVieGagnes g = PointsDeVieDuNiveau(p, c.gagne, c.niveauDuGroupe, std::ref(des));
        EXPECT_EQ(g.points, c.points) << c.classe << " " << c.niveauDuGroupe;
        EXPECT_EQ(g.detail, c.detail) << c.classe << " " << c.niveauDuGroupe;
        EXPECT_EQ(des.faces, c.face ? std::vector<int>{c.face} : std::vector<int>{}) << c.classe;
    }
}

// An award from a fixed start: the levels the new experience reaches, one
// roll per level gained, the hit points added; a class at the top keeps
// its level; "Un niveau de plus" without experience.
TEST(Experience, ProgresEtApplication)
{
    const ListeTexte xp = xpLivre();
    Personnage p = perso("Guerrier-Mage", {"1", "20"});
    p.constitution = "16";
    p.pointsDeVie = "7";
    p.experiences = {"", "3750000", ""};
    std::vector<std::pair<int, int>> demandes;
    auto pv = [&](int k, int niveau) {
        demandes.emplace_back(k, niveau);
        return PointsDeVieGagnes{niveau, QString()};
    };
    // 9000 points: 4500 each; the fighter reaches level 3, the mage stays.
    std::vector<ProgresDeClasse> progres = Progresse(p, xp, 9000, {0, 0, 0}, pv);
    ASSERT_EQ(progres.size(), 2u);
    EXPECT_EQ(progres[0].experienceApres, 4500);
    EXPECT_EQ(progres[0].niveauApres, 3);
    EXPECT_EQ(progres[0].atteintApres, 3);
    EXPECT_EQ(progres[1].experienceApres, 3754500);
    EXPECT_EQ(progres[1].niveauApres, 20);
    EXPECT_EQ(demandes, (std::vector<std::pair<int, int>>{{0, 2}, {0, 3}}));
    const Personnage apres = AppliqueProgres(p, progres);
    EXPECT_EQ(apres.experiences, (std::array<QString, 3>{"4500", "3754500", ""}));
    EXPECT_EQ(apres.niveaux, (std::array<QString, 3>{"3", "20", ""}));
    EXPECT_EQ(apres.pointsDeVie, "12");   // 7 + 2 + 3

    // No experience, one level more for the fighter: no experience written.
    demandes.clear();
    progres = Progresse(p, xp, 0, {1, 0, 0}, pv);
    EXPECT_EQ(demandes, (std::vector<std::pair<int, int>>{{0, 2}}));
    const Personnage unDePlus = AppliqueProgres(p, progres);
    EXPECT_EQ(unDePlus.niveaux[0], "2");
    EXPECT_EQ(unDePlus.experiences[0], "");
    EXPECT_EQ(DecritProgres(progres),
              (QStringList{"Guerrier : 0 XP, niveau 1 → 0 XP, niveau 2 (l'expérience donne le niveau 1)",
                           "    niveau 2 : ", "Mage : 3750000 XP, niveau 20 → 3750000 XP, niveau 20"}));
}

// The summary names each class's experience just before what the next
// level needs, and says nothing of it when none is filled in.
TEST(Experience, LigneDuResume)
{
    Personnage p = perso("Guerrier-Mage", {"5", "4"});
    QStringList sans;
    ResumeClasseRace(p, {}, ListeTexte(QStringList{"x"}), xpLivre(), sans);
    p.experiences = {"12500", "", ""};
    QStringList avec;
    ResumeClasseRace(p, {}, ListeTexte(QStringList{"x"}), xpLivre(), avec);
    ASSERT_EQ(avec.size(), sans.size() + 1);
    const qsizetype i = avec.indexOf("Expérience : 12500 (Guerrier)");
    ASSERT_GE(i, 0);
    EXPECT_TRUE(avec[i + 1].startsWith("XP pour niveau suivant : "));
    p.experiences = {"12500", "8000", ""};
    avec.clear();
    ResumeClasseRace(p, {}, ListeTexte(QStringList{"x"}), xpLivre(), avec);
    EXPECT_TRUE(avec.contains("Expérience : 12500 (Guerrier), 8000 (Mage)"));
}

// The companion's remark where a class's experience and level disagree;
// nothing where the experience is empty or the level is no level.
TEST(Experience, RemarquesSurLExperience)
{
    const ListeTexte xp = xpLivre();
    struct Cas {
        const char* classe;
        QStringList niveaux;
        std::array<QString, 3> experiences;
        QStringList remarques;
    };
    const Cas cas[] = {
        {"Guerrier", {"4"}, {"16000", "", ""}, {"Guerrier : 16000 XP donnent le niveau 5, la feuille dit 4."}},
        {"Guerrier", {"4"}, {"8000", "", ""}, {}},
        {"Guerrier", {"4"}, {"15999", "", ""}, {}},
        {"Guerrier", {"4"}, {"", "", ""}, {}},
        {"Guerrier", {"x"}, {"16000", "", ""}, {}},
        {"Guerrier-Mage", {"2", "3"}, {"2000", "2500", ""}, {"Mage : 2500 XP donnent le niveau 2, la feuille dit 3."}},
    };
    for (const Cas& c : cas) {
        Personnage p = perso(c.classe, c.niveaux);
        p.experiences = c.experiences;
        EXPECT_EQ(RemarquesSurLExperience(p, xp), c.remarques) << c.classe << " " << c.experiences[0].toStdString();
    }
    EXPECT_NO_THROW(VerifieTableXP(xp));
    EXPECT_THROW(VerifieTableXP(ListeTexte(QStringList{"Guerrier", "1"})), Echec);
}
