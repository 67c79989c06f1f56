#include "Echec.h"
#include "Exigences.h"
#include "Fichiers.h"

#include <gtest/gtest.h>
#include <limits>
#include <QDir>

namespace {

// A small file of the layout: comments and blank lines between the records.
QStringList fichier()
{
    return lignesUtf8({
        "; Exigences de test",
        "",
        "Limites raciales",
        "; Race&min/max...",
        "Nain&8/18&3/17&11/18&3/18&3/18&3/17",
        "Ajustements raciaux",
        "Nain&0&0&+1&0&0&-1",
        "Hobbit&-1&+1&0&0&0&0",
        "Minimums de classe",
        "Guerrier&9&-&-&-&-&-",
        "Clerc&-&-&-&-&9&-",
        "Voleur&-&9&-&-&-&-",
        "Paladin&12&-&9&-&13&17",
        "",
        "Classes permises",
        "Nain&Guerrier&Clerc&Voleur&Clerc-Guerrier&Guerrier-Voleur",
        "Humain&Voleur&Guerrier&Paladin",
        "Hobbit&Guerrier",
        "Alignements permis",
        "Voleur&Chaotique Mauvais&Loyal Neutre",
        "Paladin&Loyal Bon",
    });
}

Exigences lit(const QStringList& lignes) { return LitExigences(ListeTexte(lignes)); }

QStringList remplace(QStringList lignes, const QString& avant, const QString& apres)
{
    lignes[lignes.indexOf(avant)] = apres;
    return lignes;
}

}

TEST(Exigences, LectureDuFichier)
{
    const Exigences e = lit(fichier());
    ASSERT_EQ(e.races.size(), 6);
    const ExigencesRace& nain = e.races[Classes::Races().indexOf("Nain")];
    EXPECT_EQ(nain.minimums, (Scores{8, 3, 11, 3, 3, 3}));
    EXPECT_EQ(nain.maximums, (Scores{18, 17, 18, 18, 18, 17}));
    EXPECT_EQ(nain.ajustements, (Scores{0, 0, 1, 0, 0, -1}));
    // In the order of the class list, whatever the file's.
    EXPECT_EQ(e.races[Classes::Races().indexOf("Humain")].classes, (QStringList{"Guerrier", "Paladin", "Voleur"}));
    EXPECT_EQ(e.races[Classes::Races().indexOf("Hobbit")].ajustements, (Scores{-1, 1, 0, 0, 0, 0}));
    EXPECT_EQ(e.minimums[static_cast<std::size_t>(ClasseDeBase::Paladin)], (Scores{12, 0, 9, 0, 13, 17}));
    EXPECT_EQ(e.minimums[static_cast<std::size_t>(ClasseDeBase::Mage)], (Scores{}));
    // In the order of the sheet's alignments; none: all.
    EXPECT_EQ(e.alignements[static_cast<std::size_t>(ClasseDeBase::Voleur)],
              (QStringList{"Loyal Neutre", "Chaotique Mauvais"}));
    EXPECT_EQ(e.alignements[static_cast<std::size_t>(ClasseDeBase::Paladin)], QStringList{"Loyal Bon"});
    EXPECT_EQ(e.alignements[static_cast<std::size_t>(ClasseDeBase::Guerrier)], QStringList{});
}

// The racial limits hold for the scores as rolled; the adjustments come
// after. A race without classes in the file is never offered.
TEST(Exigences, LimitesRacialesAvantLesAjustements)
{
    const Exigences e = lit(fichier());
    struct Cas { Scores tires; QStringList races; };
    const Cas cas[] = {
        {{12, 12, 11, 12, 12, 12}, {"Humain", "Hobbit", "Nain"}},
        {{12, 12, 10, 12, 12, 12}, {"Humain", "Hobbit"}},   // 10 + 1 would make 11: refused all the same
        {{12, 18, 12, 12, 12, 12}, {"Humain", "Hobbit"}},   // the dwarf's Dextérité reaches 17 only
        {{7, 12, 12, 12, 12, 12}, {"Humain", "Hobbit"}},
        {{8, 3, 11, 3, 3, 17}, {"Humain", "Hobbit", "Nain"}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(RacesPermises(e, c.tires), c.races) << c.races.join(",").toStdString();

    EXPECT_EQ(ScoresAjustes(e, "Nain", {12, 12, 10, 12, 12, 12}), (Scores{12, 12, 11, 12, 12, 11}));
    EXPECT_EQ(ScoresAjustes(e, "Hobbit", {12, 12, 10, 12, 12, 12}), (Scores{11, 13, 10, 12, 12, 12}));
    EXPECT_EQ(ScoresAjustes(e, "Humain", {12, 12, 10, 12, 12, 12}), (Scores{12, 12, 10, 12, 12, 12}));
    // Scores of a file may be any number: adjusted, they stay at the ends of the range.
    constexpr int grand = std::numeric_limits<int>::max(), petit = std::numeric_limits<int>::min();
    EXPECT_EQ(ScoresAjustes(e, "Nain", {12, 12, grand, 12, 12, petit}), (Scores{12, 12, grand, 12, 12, petit}));
}

// The classes of the race that the adjusted scores allow: a multi-class
// needs the minimums of each of its classes.
TEST(Exigences, ClassesPermisesParLaRaceEtLesScores)
{
    const Exigences e = lit(fichier());
    struct Cas { const char* race; Scores ajustes; QStringList classes; };
    const Cas cas[] = {
        {"Nain", {9, 9, 12, 9, 9, 9}, {"Clerc", "Guerrier", "Voleur", "Clerc-Guerrier", "Guerrier-Voleur"}},
        {"Nain", {9, 8, 12, 9, 9, 9}, {"Clerc", "Guerrier", "Clerc-Guerrier"}},          // Voleur lacks 9 in Dextérité
        {"Nain", {8, 9, 12, 9, 9, 9}, {"Clerc", "Voleur"}},                              // Guerrier lacks 9 in Force
        {"Humain", {12, 3, 9, 3, 13, 17}, {"Guerrier", "Paladin"}},
        {"Humain", {12, 3, 9, 3, 13, 16}, {"Guerrier"}},
        {"Elfe", {18, 18, 18, 18, 18, 18}, {}},                                           // no classes in this file
    };
    for (const Cas& c : cas)
        EXPECT_EQ(ClassesPermises(e, c.race, c.ajustes), c.classes) << c.race << " " << c.classes.join(",").toStdString();
    EXPECT_FALSE(SatisfaitMinimums(e, "Guerrier-Voleur", {9, 8, 12, 9, 9, 9}));
    EXPECT_TRUE(SatisfaitMinimums(e, "Mage", {3, 3, 3, 3, 3, 3}));
}

// A file that does not hold to the layout is damaged: the reader throws the
// failure of a list read past its end.
TEST(Exigences, FichierAbime)
{
    const QStringList bon = fichier();
    QStringList sansCle = bon;
    sansCle.removeAll("Classes permises");
    QStringList sansAjustements = bon;   // the key and its records
    sansAjustements.remove(sansAjustements.indexOf("Ajustements raciaux"), 3);
    QStringList deuxFois = bon;
    deuxFois.append("Classes permises");
    QStringList desordre = bon;
    desordre.swapItemsAt(desordre.indexOf("Limites raciales"), desordre.indexOf("Ajustements raciaux"));
    const QStringList cas[] = {
        {},
        bon.mid(0, bon.indexOf("Classes permises")),
        sansCle,
        sansAjustements,
        deuxFois,
        desordre,
        QStringList{"Nain&8/18&3/17&11/18&3/18&3/18&3/17"} + bon,                                   // before any key
        remplace(bon, "Paladin&12&-&9&-&13&17", "Paladin&25&-&9&-&13&17"),                        // 25
        remplace(bon, "Paladin&12&-&9&-&13&17", "Paladin&2&-&9&-&13&17"),
        remplace(bon, "Paladin&12&-&9&-&13&17", "Paladin&12&-&9&-&13"),                           // a column short
        remplace(bon, "Paladin&12&-&9&-&13&17", "Paladin&12&-&9&-&13&17&3"),                      // a column more
        remplace(bon, "Paladin&12&-&9&-&13&17", "Paladin&douze&-&9&-&13&17"),
        remplace(bon, "Paladin&12&-&9&-&13&17", "Clerc-Guerrier&12&-&9&-&13&17"),                 // not a single class
        remplace(bon, "Paladin&12&-&9&-&13&17", "Guerrier&12&-&9&-&13&17"),                       // twice
        remplace(bon, "Nain&8/18&3/17&11/18&3/18&3/18&3/17", "Nain&8/18&3/17&11/10&3/18&3/18&3/17"),   // min > max
        remplace(bon, "Nain&8/18&3/17&11/18&3/18&3/18&3/17", "Nain&8/19&3/17&11/18&3/18&3/18&3/17"),
        remplace(bon, "Nain&8/18&3/17&11/18&3/18&3/18&3/17", "Nain&8&3/17&11/18&3/18&3/18&3/17"),
        remplace(bon, "Nain&8/18&3/17&11/18&3/18&3/18&3/17", "Orque&8/18&3/17&11/18&3/18&3/18&3/17"),
        remplace(bon, "Nain&0&0&+1&0&0&-1", "Nain&0&0&+4&0&0&-1"),
        remplace(bon, "Hobbit&-1&+1&0&0&0&0", "Nain&-1&+1&0&0&0&0"),                              // a race twice
        remplace(bon, "Hobbit&Guerrier", "Hobbit&Guerrier&Sorcier"),                              // unknown class
        remplace(bon, "Hobbit&Guerrier", "Hobbit&Guerrier&Guerrier"),
        remplace(bon, "Hobbit&Guerrier", "Hobbit"),
        remplace(bon, "Hobbit&Guerrier", "Hobbit&"),
        remplace(bon, "Classes permises", "Classes permises "),                                   // a trailing blank
        bon.mid(0, bon.indexOf("Alignements permis")),                                            // no fifth key
        remplace(bon, "Paladin&Loyal Bon", "Paladin&Loyal bon"),                                  // unknown alignment
        remplace(bon, "Paladin&Loyal Bon", "Paladin&Loyal Bon&Loyal Bon"),
        remplace(bon, "Paladin&Loyal Bon", "Voleur&Loyal Bon"),                                   // a class twice
        remplace(bon, "Paladin&Loyal Bon", "Clerc-Guerrier&Loyal Bon"),                           // not a single class
        remplace(bon, "Paladin&Loyal Bon", "Paladin"),
        remplace(bon, "Paladin&Loyal Bon", "Humain&Loyal Bon"),
    };
    for (const QStringList& lignes : cas)
        EXPECT_EQ(echecDe([&] { lit(lignes); }), Messages::indexHorsBornes()) << lignes.join(" | ").toStdString();
    EXPECT_EQ(echecDe([&] { lit(bon); }), "");
}

// On disk: a file that is not there cannot be opened; a damaged one fails
// as in memory.
TEST(Exigences, ChargeDepuisLeDisque)
{
    DossierTemporaire d;
    const QString absent = d.chemin(NomFichierExigences);
    EXPECT_EQ(echecDe([&] { ChargeExigences(absent); }), "Ne peut ouvrir le fichier " + QDir::toNativeSeparators(absent));

    const QString bon = d.ecrit("bon.dat", fichier().join("\r\n").toLatin1() + "\r\n");
    EXPECT_EQ(ChargeExigences(bon), lit(fichier()));
    const QString abime = d.ecrit("abime.dat", "Limites raciales\r\nNain&8/18&3/17&11/18\r\n");
    EXPECT_EQ(echecDe([&] { ChargeExigences(abime); }), Messages::indexHorsBornes());
}

// The roll decided on the race and class it works with (picked, else the
// sheet's): the limits on the scores as rolled, then the adjustments, the
// minimums of every class of the name, the exceptional strength; a race or
// class the rules forbid is said in one line.
TEST(Exigences, DecisionDuTirage)
{
    QStringList lignes = fichier();
    lignes.insert(lignes.indexOf("Ajustements raciaux"), "Hobbit&7/18&7/18&10/18&6/18&3/17&3/18");
    // A race whose Force gains one: the exceptional strength comes after.
    lignes.insert(lignes.indexOf("Minimums de classe"), "Gnome&+1&0&0&0&0&0");
    lignes.insert(lignes.indexOf("Alignements permis"), "Gnome&Guerrier");
    const Exigences e = lit(lignes);
    struct Cas {
        const char* nom;
        Scores tires;
        const char* race;
        bool raceDeLaFeuille;
        const char* classe;
        Scores ajustes;
        bool forceExceptionnelle;
        const char* refus;
    };
    const Cas cas[] = {
        {"nain de la feuille, Dextérité 18", {18, 18, 12, 9, 9, 9}, "Nain", true, "Guerrier", {18, 18, 13, 9, 9, 8}, true,
         "La race de la feuille, Nain, n'est pas permise : Dextérité 18 (au plus 17)."},
        {"nain choisi, Dextérité 18", {18, 18, 12, 9, 9, 9}, "Nain", false, "Guerrier", {18, 18, 13, 9, 9, 8}, true,
         "La race Nain n'est pas permise : Dextérité 18 (au plus 17)."},
        {"nain de la feuille permis", {18, 17, 12, 9, 9, 9}, "Nain", true, "Guerrier", {18, 17, 13, 9, 9, 8}, true, ""},
        // Judged as rolled: 10 + 1 would reach the dwarf's 11.
        {"nain sous son minimum", {12, 12, 10, 12, 12, 18}, "Nain", true, "", {12, 12, 11, 12, 12, 17}, false,
         "La race de la feuille, Nain, n'est pas permise : Constitution 10 (au moins 11), Charisme 18 (au plus 17)."},
        {"hobbit de la feuille, Sagesse 18", {18, 12, 12, 12, 18, 12}, "Hobbit", true, "Guerrier",
         {17, 13, 12, 12, 18, 12}, false, "La race de la feuille, Hobbit, n'est pas permise : Sagesse 18 (au plus 17)."},
        {"hobbit guerrier à 18", {18, 12, 12, 12, 17, 12}, "Hobbit", true, "Guerrier", {17, 13, 12, 12, 17, 12}, false, ""},
        {"18 après ajustement", {17, 12, 12, 12, 12, 12}, "Gnome", false, "Guerrier", {18, 12, 12, 12, 12, 12}, true, ""},
        {"19 après ajustement", {18, 12, 12, 12, 12, 12}, "Gnome", true, "Guerrier", {19, 12, 12, 12, 12, 12}, false, ""},
        {"paladin de la feuille", {18, 12, 12, 12, 12, 9}, "Humain", true, "Paladin", {18, 12, 12, 12, 12, 9}, true,
         "Paladin demande Sagesse 13 (12), Charisme 17 (9)."},
        {"paladin permis", {18, 12, 9, 12, 13, 17}, "Humain", false, "Paladin", {18, 12, 9, 12, 13, 17}, true, ""},
        // The minimums hold on the adjusted scores: the hobbit's Force 9 - 1.
        {"minimum manqué après ajustement", {9, 12, 12, 12, 12, 12}, "Hobbit", true, "Guerrier", {8, 13, 12, 12, 12, 12},
         false, "Guerrier demande Force 9 (8)."},
        {"multiclasse", {8, 8, 12, 9, 9, 9}, "Nain", true, "Guerrier-Voleur", {8, 8, 13, 9, 9, 8}, false,
         "Guerrier demande Force 9 (8) ; Voleur demande Dextérité 9 (8)."},
        {"classe que la race ne prend pas", {12, 12, 12, 12, 13, 17}, "Nain", true, "Paladin", {12, 12, 13, 12, 13, 16},
         false, "Un Nain ne peut être Paladin."},
        {"race sans classes", {12, 12, 12, 12, 12, 12}, "Elfe", true, "", {12, 12, 12, 12, 12, 12}, false,
         "La race de la feuille, Elfe, n'est pas permise."},
        {"sans race", {18, 18, 3, 3, 3, 3}, "", true, "Guerrier", {18, 18, 3, 3, 3, 3}, true, ""},
        {"sans race ni classe", {18, 18, 18, 18, 18, 18}, "", true, "", {18, 18, 18, 18, 18, 18}, false, ""},
        {"sans race, classe manquée", {8, 18, 18, 18, 18, 18}, "", true, "Guerrier", {8, 18, 18, 18, 18, 18}, false,
         "Guerrier demande Force 9 (8)."},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const DecisionDuTirage d = DecideTirage(&e, c.tires, {c.race, c.classe, c.raceDeLaFeuille});
        EXPECT_EQ(d.ajustes, c.ajustes);
        EXPECT_EQ(d.forceExceptionnelle, c.forceExceptionnelle);
        EXPECT_EQ(d.refus, c.refus);
    }
    // Without the requirements nothing is checked nor adjusted.
    const DecisionDuTirage sans = DecideTirage(nullptr, {18, 18, 12, 9, 9, 9}, {"Nain", "Paladin", true});
    EXPECT_EQ(sans, (DecisionDuTirage{{18, 18, 12, 9, 9, 9}, true, ""}));
}
