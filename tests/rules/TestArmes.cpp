#include "Armes.h"

#include <gtest/gtest.h>

TEST(Armes, PointsRestantsEtSpecialisation)
{
    QStringList lignes;
    for (int i = 0; i < 12; ++i)
        lignes.append(QStringLiteral("Arme %1&5&1d6&1d6&-").arg(i, 2, 10, QChar('0')));

    struct Cas { QList<qsizetype> marquees; int specialisee; int reste; };
    const Cas cas[] = {
        {{}, -1, 6},
        {{0, 4, 11}, -1, 3},
        {{3}, 3, 3},          // the seven first: two more slots
        {{6}, 6, 3},
        {{7}, 7, 4},          // from the eighth on: one more
        {{10}, 10, 4},
        {{1, 10}, 10, 3},
        {{1}, 10, 5},         // the specialisation counts only when marked
        {{0, 1, 2, 3}, 2, 0},
        {{0, 1, 2, 3, 4}, 2, -1},
    };
    for (const Cas& c : cas) {
        const QString specialisation = c.specialisee < 0 ? QString() : lignes[c.specialisee];
        EXPECT_EQ(PointsRestants(6, lignes, c.marquees, specialisation), c.reste)
            << "spécialisation " << c.specialisee << ", " << c.marquees.size() << " marquées";
    }
}

TEST(Armes, Textes)
{
    const QString ligne = "Épée longue&5&1d8&1d12&-";
    EXPECT_EQ(QuestionSpecialisation(ligne), "Se spécialiser dans cette arme (Épée longue) ?");
    EXPECT_EQ(QuestionAbandonSpecialisation(ligne), "Abandonner la spécialisation dans cette arme (Épée longue) ?");
    EXPECT_EQ(NomAffiche("Épée longue", true), "S Épée longue");
    EXPECT_EQ(NomAffiche("Épée longue", false), "Épée longue");
}

TEST(Armes, ClicSurUneArme)
{
    QStringList lignes;
    for (int i = 0; i < 12; ++i)
        lignes.append(QStringLiteral("Arme %1&5&1d6&1d6&-").arg(i, 2, 10, QChar('0')));
    const auto S = [&](int i) { return QuestionSpecialisation(lignes[i]); };
    const auto A = [&](int i) { return QuestionAbandonSpecialisation(lignes[i]); };

    struct Cas {
        const char* quoi;
        int points;
        bool caseCochee;
        QList<qsizetype> marques;   // as the click left them
        int specialisee;            // before the click; -1 for none
        int clic;
        std::vector<bool> reponses;
        QList<qsizetype> marquesApres;
        int specialiseeApres;
        QStringList questions;
        bool pasAssez;
    };
    const Cas cas[] = {
        {"marquer, oui", 4, true, {3}, -1, 3, {true}, {3}, 3, {S(3)}, false},
        {"oui remplace l'autre", 4, true, {3, 9}, 9, 3, {true}, {3, 9}, 3, {S(3)}, false},
        {"non abandonne l'autre", 4, true, {3, 9}, 9, 3, {false}, {3, 9}, -1, {S(3)}, false},
        {"case non cochée", 4, false, {3}, -1, 3, {}, {3}, -1, {}, false},
        {"démarquer, garder", 10, true, {0, 9}, 3, 3, {false}, {0, 3, 9}, 3, {A(3)}, false},
        {"démarquer, abandonner", 4, false, {}, 3, 3, {true}, {}, -1, {A(3)}, false},
        {"démarquer une autre", 4, true, {9}, 9, 2, {}, {9}, 9, {}, false},
        {"spécialisation trop chère", 3, true, {0, 3}, -1, 3, {true}, {0}, -1, {S(3)}, true},
        {"garder, trop cher", 2, false, {0}, 3, 3, {false}, {0}, -1, {A(3)}, true},
        {"plus d'emplacement", 1, false, {0, 1}, -1, 1, {}, {0}, -1, {}, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        const auto ligne = [&](int i) { return i < 0 ? QString() : lignes[i]; };
        QStringList questions;
        std::size_t reponse = 0;
        const auto oui = [&](const QString& question) {
            questions.append(question);
            return reponse < c.reponses.size() && c.reponses[reponse++];
        };
        const ResultatClicArme resultat =
            ClicSurArme(lignes, {c.marques, ligne(c.specialisee)}, c.points, c.caseCochee, c.clic, oui);
        EXPECT_EQ(resultat.choix.marques, c.marquesApres);
        EXPECT_EQ(resultat.choix.specialisation, ligne(c.specialiseeApres));
        EXPECT_EQ(questions, c.questions);
        EXPECT_EQ(resultat.pasAssez, c.pasAssez);
    }
}
