#include "Exigences.h"
#include "Fichiers.h"
#include "RemarquesRegles.h"

#include <gtest/gtest.h>

namespace {

Exigences exigences()
{
    return LitExigences(ListeTexte(lignesUtf8({
        "Limites raciales",
        "Nain&8/18&3/17&11/18&3/18&3/18&3/17",
        "Ajustements raciaux",
        "Nain&0&0&+1&0&0&-1",
        "Hobbit&-1&+1&0&0&0&0",
        "Minimums de classe",
        "Guerrier&9&-&-&-&-&-",
        "Paladin&12&-&9&-&13&17",
        "Voleur&-&9&-&-&-&-",
        "Classes permises",
        "Humain&Guerrier&Paladin&Ranger&Mage&Voleur",
        "Nain&Guerrier&Voleur&Guerrier-Voleur",
        "Hobbit&Guerrier",
        "Alignements permis",
        "Paladin&Loyal Bon",
        "Ranger&Loyal Bon&Neutre Bon&Chaotique Bon",
        "Voleur&Loyal Neutre&Loyal Mauvais&Neutre Bon&Neutre Neutre&Neutre Mauvais&Chaotique Bon&Chaotique Neutre"
        "&Chaotique Mauvais",
    })));
}

// A character the rules allow: a human paladin, lawful good, with every
// minimum met exactly.
Personnage paladin()
{
    Personnage p;
    p.race = "Humain";
    p.classe = "Paladin";
    p.niveaux[0] = "1";
    p.alignement = "Loyal Bon";
    p.force = "12";
    p.dexterite = "9";
    p.constitution = "9";
    p.intelligence = "9";
    p.sagesse = "13";
    p.charisme = "17";
    return p;
}

}

TEST(RemarquesRegles, ChaqueRegleDansSesMots)
{
    const Exigences e = exigences();
    struct Cas {
        const char* nom;
        std::function<void(Personnage&)> change;
        QStringList remarques;
    };
    const Cas cas[] = {
        {"conforme", [](Personnage&) {}, {}},
        {"tout à la fois",
         [](Personnage& p) {
             p.race = "Nain";
             p.alignement = "Chaotique Mauvais";
             p.charisme = "15";
             p.dexterite = "18";
             p.constitution = "12";
             p.force = "17";
             p.extra = "50";
         },
         {"Un Nain ne peut être Paladin.", "Nain : Dextérité 18 avant ajustement, au plus 17.",
          "Paladin : Charisme 15, il faut 17.", "Un Paladin doit être Loyal Bon.",
          "Extra 50 : la force exceptionnelle demande 18 en Force."}},
        // The race's limits on the score before its adjustment: the dwarf's
        // Constitution 11 was 10, his Charisme 17 was 18, 16 was 17.
        {"limites avant ajustement",
         [](Personnage& p) {
             p.race = "Nain";
             p.classe = "Guerrier";
             p.alignement = "";
             p.constitution = "11";
             p.charisme = "17";
             p.dexterite = "17";
             p.force = "8";
         },
         {"Nain : Constitution 10 avant ajustement, au moins 11.", "Nain : Charisme 18 avant ajustement, au plus 17.",
          "Guerrier : Force 8, il faut 9."}},
        {"limites tenues",
         [](Personnage& p) {
             p.race = "Nain";
             p.classe = "Guerrier";
             p.constitution = "12";
             p.charisme = "16";
             p.force = "8";
         },
         {"Guerrier : Force 8, il faut 9."}},
        {"chaque classe d'une multiclasse",
         [](Personnage& p) {
             p.race = "Nain";
             p.classe = "Guerrier-Voleur";
             p.force = "8";
             p.dexterite = "8";
             p.constitution = "12";
             p.charisme = "12";
         },
         {"Guerrier : Force 8, il faut 9.", "Voleur : Dextérité 8, il faut 9.", "Un Voleur ne peut être Loyal Bon."}},
        {"un humain ne prend pas de multiclasse", [](Personnage& p) { p.classe = "Guerrier-Mage"; },
         {"Un Humain ne peut être Guerrier-Mage."}},
        {"les trois alignements du ranger",
         [](Personnage& p) {
             p.classe = "Ranger";
             p.alignement = "Neutre Mauvais";
         },
         {"Un Ranger doit être Loyal Bon, Neutre Bon ou Chaotique Bon."}},
        {"un ranger bon", [](Personnage& p) { p.classe = "Ranger"; p.alignement = "Chaotique Bon"; }, {}},
        {"force exceptionnelle d'un hobbit",
         [](Personnage& p) {
             p.race = "Hobbit";
             p.classe = "Guerrier";
             p.force = "18";
             p.extra = "50";
         },
         // 18 on the sheet was 19 before the hobbit's -1.
         {"Hobbit : Force 19 avant ajustement, au plus 18.", "Extra 50 : un Hobbit n'a pas de force exceptionnelle."}},
        {"force exceptionnelle d'un mage",
         [](Personnage& p) {
             p.classe = "Mage";
             p.force = "18";
             p.extra = "100";
         },
         {"Extra 100 : seuls le Guerrier, le Paladin et le Ranger ont une force exceptionnelle."}},
        {"force exceptionnelle permise",
         [](Personnage& p) {
             p.force = "18";
             p.extra = "100";
         },
         {}},
        // What the entry checks tell, and what is not filled in, is not
        // the rules' to tell.
        {"extra incorrect", [](Personnage& p) { p.force = "18"; p.extra = "0"; }, {}},
        {"scores vides ou hors bornes",
         [](Personnage& p) {
             p.race = "Nain";
             p.charisme = "";
             p.dexterite = "26";
             p.sagesse = "douze";
             p.constitution = "0";
         },
         {"Un Nain ne peut être Paladin."}},
        {"sans race", [](Personnage& p) { p.race = ""; p.classe = "Guerrier-Mage"; }, {}},
        {"sans classe", [](Personnage& p) { p.classe = ""; p.race = "Nain"; p.constitution = "12";
                            p.charisme = "16"; p.force = "3"; },
         {"Nain : Force 3 avant ajustement, au moins 8."}},
        {"sans alignement", [](Personnage& p) { p.alignement = ""; }, {}},
    };
    for (const Cas& c : cas) {
        Personnage p = paladin();
        c.change(p);
        EXPECT_EQ(RemarquesSurLesRegles(p, e), c.remarques) << c.nom;
    }
}

TEST(RemarquesRegles, EtatDansLaBarre)
{
    EXPECT_EQ(EtatDesRegles(0), "Conforme aux règles");
    EXPECT_EQ(EtatDesRegles(1), "1 remarque sur les règles");
    EXPECT_EQ(EtatDesRegles(2), "2 remarques sur les règles");
    EXPECT_EQ(EtatDesReglesIllisibles(), "Règles non vérifiées : Exigences.dat illisible");
}
