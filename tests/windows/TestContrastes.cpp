#include "Couleurs.h"
#include "ListeMarquee.h"
#include "PanelReste.h"
#include "UnitFormChoixImpression.h"
#include "UnitFormSortsDeMage.h"

#include <QApplication>
#include <QLabel>
#include <QStyle>
#include <gtest/gtest.h>

namespace {

// A dark palette as desktops give one.
QPalette sombre()
{
    QPalette p;
    p.setColor(QPalette::Window, QColor(0x2B, 0x2B, 0x2B));
    p.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
    p.setColor(QPalette::Base, QColor(0x1E, 0x1E, 0x1E));
    p.setColor(QPalette::Text, QColor(0xEE, 0xEE, 0xEE));
    p.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    p.setColor(QPalette::ButtonText, QColor(0xEE, 0xEE, 0xEE));
    p.setColor(QPalette::Highlight, QColor(0x30, 0x8C, 0xC6));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    return p;
}

}

TEST(Contrastes, LaMesure)
{
    EXPECT_NEAR(Contraste(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(Contraste(Qt::white, Qt::white), 1.0, 1e-9);
    // White on the toolkit's highlight, red on its window: too little.
    EXPECT_NEAR(Contraste(Qt::white, QColor(0x30, 0x8C, 0xC6)), 3.69, 0.01);
    EXPECT_NEAR(Contraste(Qt::red, QColor(0xEF, 0xEF, 0xEF)), 3.48, 0.01);
}

// Every text the windows draw in a colour of their own reads at 4.5 to 1
// in a light and a dark palette, and a mark stands out from the list's
// background at 3 to 1.
TEST(Contrastes, CouleursDesFenetres)
{
    const std::pair<const char*, QPalette> palettes[] = {
        {"claire", QApplication::palette()}, {"standard du style", QApplication::style()->standardPalette()},
        {"sombre", sombre()}};
    for (const auto& [nom, palette] : palettes) {
        SCOPED_TRACE(nom);
        for (const bool marquee : {false, true}) {
            const CouleursEntree c = CouleursDEntree(palette, marquee);
            EXPECT_GE(Contraste(c.fond, c.encre), 4.5) << marquee;
        }
        EXPECT_GE(Contraste(CouleursDEntree(palette, true).fond, CouleursDEntree(palette, false).fond), 3.0);
        for (const EtatSort etat : {EtatSort::NonChoisi, EtatSort::Appris, EtatSort::Rate}) {
            const CouleursSort c = CouleursDuSort(palette, etat);
            EXPECT_GE(Contraste(c.fond, c.encre), 4.5) << static_cast<int>(etat);
        }
        // The red captions, as the windows make them.
        QWidget fenetre;
        fenetre.setPalette(palette);
        QLabel* reste = CreePanelReste(fenetre);
        EXPECT_GE(Contraste(reste->palette().color(QPalette::WindowText), palette.color(QPalette::Window)), 4.5);
        TFormChoixImpression choix;
        choix.setPalette(palette);
        auto* titre = choix.findChild<QLabel*>("Label1");
        EcritEnRouge(*titre);
        EXPECT_GE(Contraste(titre->palette().color(QPalette::WindowText), palette.color(QPalette::Window)), 4.5);
        // Still a red.
        EXPECT_GT(titre->palette().color(QPalette::WindowText).red(), 2 * titre->palette().color(QPalette::WindowText).green());
    }
}
