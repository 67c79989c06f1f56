#include "UnitFormRemarques.h"

#include "Saisie.h"

#include <QApplication>
#include <QClipboard>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

// Each remark on its own line, from the keyboard: the list has the focus,
// Shift+Down selects one more, Ctrl+C copies the lines selected, Escape
// closes. No remark: one line says so.
TEST(FenetreRemarques, ChaqueRemarqueSelectionnableEtCopiee)
{
    TFormRemarques f;
    QApplication::clipboard()->clear();
    QStringList vues, vide;
    avecDialogue([&] { f.Montre({"Un Nain ne peut être Paladin.", "Paladin : Charisme 15, il faut 17.",
                                 "Un Paladin doit être Loyal Bon."}); },
                 [&](QWidget* d) {
                     ASSERT_EQ(d, &f);
                     ASSERT_TRUE(QTest::qWaitForWindowActive(d));
                     EXPECT_EQ(f.windowTitle(), "Remarques sur les règles");
                     EXPECT_EQ(QApplication::focusWidget(), f.ListBoxRemarques);
                     for (int i = 0; i < f.ListBoxRemarques->count(); ++i)
                         vues.append(f.ListBoxRemarques->item(i)->text());
                     QTest::keyClick(f.ListBoxRemarques, Qt::Key_Down);
                     QTest::keyClick(f.ListBoxRemarques, Qt::Key_Down, Qt::ShiftModifier);
                     QTest::keyClick(f.ListBoxRemarques, Qt::Key_C, Qt::ControlModifier);
                     QTest::keyClick(f.ListBoxRemarques, Qt::Key_Escape);
                     EXPECT_FALSE(f.isVisible());
                 });
    EXPECT_EQ(vues.size(), 3);
    EXPECT_EQ(QApplication::clipboard()->text(), "Paladin : Charisme 15, il faut 17.\nUn Paladin doit être Loyal Bon.");

    avecDialogue([&] { f.Montre({}); }, [&](QWidget*) {
        for (int i = 0; i < f.ListBoxRemarques->count(); ++i)
            vide.append(f.ListBoxRemarques->item(i)->text());
        f.ButtonFermer->click();
    });
    EXPECT_EQ(vide, QStringList{"Aucune remarque : le personnage est conforme aux règles."});
}
