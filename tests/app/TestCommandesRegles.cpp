#include "EcranPrincipal.h"
#include "ProgrammeDeTest.h"
#include "Saisie.h"

#include "PlateformeScriptee.h"
#include "UnitFormRemarques.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QStringList lignes(const QListWidget* l)
{
    QStringList t;
    for (int i = 0; i < l->count(); ++i)
        t.append(l->item(i)->text());
    return t;
}

// The remarks' window opened by "&Vérifier les règles..." (by F7 the
// first time: the offscreen platform does not give the sheet back its
// activation after a dialog), its lines read, then closed by Escape.
QStringList remarquesParF7(ProgrammeDeTest& t)
{
    static bool premiere = true;
    QStringList vues;
    avecDialogue(
        [&] {
            if (std::exchange(premiere, false)) {
                t.p().activateWindow();
                EXPECT_TRUE(QTest::qWaitForWindowActive(&t.p()));
                QTest::keyClick(&t.p(), Qt::Key_F7);
            } else {
                ecran(t.p()).VerifierLesRegles1()->trigger();
            }
        },
        [&](QWidget* d) {
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->windowTitle(), "Remarques sur les règles");
            auto* liste = d->findChild<QListWidget*>("ListBoxRemarques");
            ASSERT_NE(liste, nullptr);
            EXPECT_EQ(d->focusWidget(), liste);
            vues = lignes(liste);
            QTest::keyClick(d->focusWidget() ? d->focusWidget() : d, Qt::Key_Escape);
            EXPECT_FALSE(d->isVisible());
        });
    return vues;
}

}

// A sheet typed against the rules: the status bar counts the remarks at
// every change, F7 lists them in their own words; each field mended takes
// its remark away, and undo brings it back.
TEST(CommandesRegles, ChaqueRemarqueEtSaCorrection)
{
    PlateformeScriptee::remiseAZero();
    ProgrammeDeTest t;
    TPersoForm& p = t.p();
    EXPECT_EQ(ecran(p).ButtonRegles()->text(), "Conforme aux règles");
    EXPECT_EQ(remarquesParF7(t), QStringList{"Aucune remarque : le personnage est conforme aux règles."});

    choisit(ecran(p).ComboRace(), "Nain");
    choisit(ecran(p).ComboClasse(), "Paladin");
    EXPECT_EQ(ecran(p).ButtonRegles()->text(), "1 remarque sur les règles");
    choisit(ecran(p).ComboAlignement(), "Chaotique Mauvais");
    const std::pair<QLineEdit*, const char*> scores[] = {
        {ecran(p).EditForce(), "18"}, {ecran(p).EditXtra(), "50"}, {ecran(p).EditIntelligence(), "10"}, {ecran(p).EditSagesse(), "13"},
        {ecran(p).EditDexterite(), "18"}, {ecran(p).EditConstitution(), "12"}, {ecran(p).EditCharisme(), "15"}};
    for (auto [champ, texte] : scores)
        tape(champ, texte);
    EXPECT_EQ(ecran(p).ButtonRegles()->text(), "4 remarques sur les règles");
    // Told on the field being typed in.
    EXPECT_EQ(ecran(p).EditCharisme()->accessibleDescription(), "4 remarques sur les règles");
    EXPECT_EQ(remarquesParF7(t), (QStringList{"Un Nain ne peut être Paladin.",
                                              "Nain : Dextérité 18 avant ajustement, au plus 17.",
                                              "Paladin : Charisme 15, il faut 17.", "Un Paladin doit être Loyal Bon."}));

    choisit(ecran(p).ComboRace(), "Hobbit");
    EXPECT_EQ(remarquesParF7(t),
              (QStringList{"Un Hobbit ne peut être Paladin.", "Hobbit : Force 19 avant ajustement, au plus 18.",
                           "Paladin : Charisme 15, il faut 17.", "Un Paladin doit être Loyal Bon.",
                           "Extra 50 : un Hobbit n'a pas de force exceptionnelle."}));
    choisit(ecran(p).ComboRace(), "Humain");
    EXPECT_EQ(ecran(p).ButtonRegles()->text(), "2 remarques sur les règles");
    tape(ecran(p).EditCharisme(), "17");
    EXPECT_EQ(ecran(p).ButtonRegles()->text(), "1 remarque sur les règles");
    choisit(ecran(p).ComboAlignement(), "Loyal Bon");
    EXPECT_EQ(ecran(p).ButtonRegles()->text(), "Conforme aux règles");
    // Told on the field in use only: the one told before is silent again.
    tape(ecran(p).EditSagesse(), "12");
    EXPECT_EQ(ecran(p).EditSagesse()->accessibleDescription(), "1 remarque sur les règles");
    EXPECT_EQ(ecran(p).EditCharisme()->accessibleDescription(), "");
    t.o().Historique().undo();
    EXPECT_EQ(ecran(p).EditSagesse()->text(), "13");

    t.o().Historique().undo();
    EXPECT_EQ(ecran(p).ComboAlignement()->currentText(), "Chaotique Mauvais");
    EXPECT_EQ(ecran(p).ButtonRegles()->text(), "1 remarque sur les règles");
    EXPECT_EQ(remarquesParF7(t), QStringList{"Un Paladin doit être Loyal Bon."});

    // A click on the line shows them too; nothing is forbidden, nothing changes.
    const Personnage avant = t.o().Fiche().personnage;
    bool vu = false;
    avecDialogue([&] { ecran(p).ButtonRegles()->click(); }, [&](QWidget* d) {
        vu = d && d->windowTitle() == "Remarques sur les règles";
        if (d)
            d->close();
    });
    EXPECT_TRUE(vu);
    EXPECT_EQ(t.o().Fiche().personnage, avant);
    EXPECT_TRUE(PlateformeScriptee::courante().boites.empty());
}

// Without a readable "Exigences.dat" the line says the rules are not
// checked, and the window names the file and the failure.
TEST(CommandesRegles, ExigencesIllisibles)
{
    PlateformeScriptee::remiseAZero();
    DossierTemporaire dossier;
    for (const char* nom : {"Vardel.cat", "Vardel.nwp", "Vardel.Arm", "Mage.mag", "comprace.dat", "XP.dat"})
        QFile::copy(QDir(DossierDonnees()).filePath(nom), dossier.chemin(nom));
    const QString exigences = dossier.ecrit("Exigences.dat", "Limites raciales\r\nNain&8/18\r\n");
    TPersoForm p;
    const Fenetres f = CreeProgramme(p, dossier.racine());
    p.show();
    EXPECT_EQ(ecran(p).ButtonRegles()->text(), "Règles non vérifiées : Exigences.dat illisible");
    choisit(ecran(p).ComboRace(), "Nain");
    EXPECT_EQ(ecran(p).ButtonRegles()->text(), "Règles non vérifiées : Exigences.dat illisible");
    QStringList vues;
    avecDialogue([&] { ecran(p).VerifierLesRegles1()->trigger(); }, [&](QWidget* d) {
        ASSERT_NE(d, nullptr);
        vues = lignes(d->findChild<QListWidget*>("ListBoxRemarques"));
        d->close();
    });
    EXPECT_EQ(vues, (QStringList{"Règles non vérifiées : le fichier " + exigences + " est illisible.",
                                 "Index liste hors bornes"}));
    EXPECT_TRUE(PlateformeScriptee::courante().boites.empty());
}

// The experience typed beside a level that it does not give is one remark
// more; the level mended, none.
TEST(CommandesRegles, LExperienceEtLeNiveau)
{
    PlateformeScriptee::remiseAZero();
    ProgrammeDeTest t;
    TPersoForm& p = t.p();
    choisit(ecran(p).ComboClasse(), "Guerrier");
    tape(ecran(p).EditNiveau1(), "4");
    tape(ecran(p).EditExperience1(), "16000");
    EXPECT_EQ(ecran(p).ButtonRegles()->text(), "1 remarque sur les règles");
    EXPECT_EQ(remarquesParF7(t), QStringList{"Guerrier : 16000 XP donnent le niveau 5, la feuille dit 4."});
    tape(ecran(p).EditNiveau1(), "5");
    EXPECT_EQ(ecran(p).ButtonRegles()->text(), "Conforme aux règles");
}
