#include "EcranPrincipal.h"
#include "Fichiers.h"
#include "Controles.h"
#include "Niveaux.h"
#include "PlateformeScriptee.h"
#include "Saisie.h"
#include "UnitPerso.h"
#include "Verifications.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

class FenetrePrincipale : public ::testing::Test {
protected:
    void SetUp() override
    {
        boites = &PlateformeScriptee::remiseAZero();
        f = std::make_unique<TPersoForm>();
        // What the open character hears of the window: the user's steps.
        QObject::connect(f.get(), &TPersoForm::Etape, [this](const QString& nom, int) {
            modifie = true;
            etapes.append(nom);
        });
        f->show();
        f->activateWindow();
        QApplication::processEvents();
    }

    void classe(const QString& c, const QStringList& niveaux) { choisitClasse(*f, c, niveaux); }

    std::unique_ptr<TPersoForm> f;
    bool modifie = false;
    QStringList etapes;
    PlateformeScriptee* boites = nullptr;
};

}

TEST_F(FenetrePrincipale, EtatDeDepart)
{
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Caractéristiques du personnage[*]"));
    EXPECT_FALSE(f->isWindowModified());
    EXPECT_EQ(ecran(f).EditLangues()->text(), "Commun");
    EXPECT_FALSE(modifie);
    EXPECT_EQ(ecran(f).ComboClasse()->count(), 24);
    EXPECT_EQ(ecran(f).ComboClasse()->currentText(), "");
    EXPECT_EQ(ecran(f).ComboAlignement()->count(), 9);
    // No class: one enabled level field with an empty caption at the start of the row.
    EXPECT_TRUE(ecran(f).EditNiveau1()->isVisible());
    EXPECT_TRUE(ecran(f).EditNiveau1()->isEnabled());
    EXPECT_EQ(ecran(f).LabelNiveau1()->text(), "");
    EXPECT_EQ(ecran(f).LabelNiveau1()->x(), 64);
    EXPECT_FALSE(ecran(f).EditNiveau2()->isVisible());
    EXPECT_FALSE(ecran(f).EditNiveau3()->isVisible());
    for (QWidget* w : std::initializer_list<QWidget*>{ecran(f).ButtonTalentsDeVoleur(), ecran(f).ButtonBarde(), ecran(f).ButtonSortsDeMage(),
                                                      ecran(f).ButtonSortsDeClerc(), ecran(f).ButtonPV(), ecran(f).EditXtra()})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(ecran(f).ButtonNWP()->isEnabled());
    EXPECT_TRUE(ecran(f).SpeedButtonNotes()->isEnabled());
}

TEST_F(FenetrePrincipale, ControlesNommesEtCommandes)
{
    const char* noms[] = {"EditNom", "ComboRace", "ComboSexe", "EditAge", "EditTaille", "EditPoids",
                          "ComboAlignement", "EditPV", "ButtonPV", "ComboClasse", "PanelNiveau",
                          "LabelNiveau1", "EditNiveau3", "EditLangues", "EditForce", "LabelXtra", "EditXtra",
                          "EditIntelligence", "EditSagesse", "EditDexterite", "EditConstitution",
                          "EditCharisme", "EditBeaute", "ButtonNWP", "ButtonBarde"};
    for (const char* nom : noms)
        EXPECT_NE(f->findChild<QWidget*>(nom), nullptr) << nom;
    EXPECT_EQ(f->findChildren<QToolButton*>(QRegularExpression("^SpeedButton")).size(), 18);
    EXPECT_EQ(ecran(f).SpeedButtonExporterPDF()->toolTip(), QStringLiteral("Exporter la fiche en PDF"));
    EXPECT_EQ(ecran(f).ExporterPDF1()->text(), QStringLiteral("&Exporter en PDF..."));
    EXPECT_EQ(ecran(f).ExporterPDF1()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
    EXPECT_EQ(ecran(f).SpeedButtonSortsDeClerc()->toolTip(), QStringLiteral("Sphères d'influence du prêtre"));
    EXPECT_EQ(ecran(f).Ouvrir1()->shortcut(), QKeySequence(Qt::Key_F3));
    EXPECT_EQ(ecran(f).Sauver1()->shortcut(), QKeySequence(Qt::Key_F2));
    EXPECT_EQ(ecran(f).Aperuavantimpression1()->shortcut(), QKeySequence(Qt::Key_F9));
    EXPECT_EQ(ecran(f).Quitter1()->shortcut(), QKeySequence(Qt::ALT | Qt::Key_X));
    EXPECT_EQ(ecran(f).Imprimer1()->text(), "&Imprimer");
    EXPECT_EQ(ecran(f).Imprimer1()->menu(), nullptr);
}

TEST_F(FenetrePrincipale, PanneauDesNiveauxSuitLaClasse)
{
    classe("Guerrier-Mage-Voleur", {"4", "3", "3"});
    EXPECT_EQ(ecran(f).LabelNiveau1()->text(), "Guerrier");
    EXPECT_EQ(ecran(f).LabelNiveau3()->text(), "Voleur");
    EXPECT_TRUE(ecran(f).EditNiveau3()->isVisible());
    EXPECT_EQ(ecran(f).EditNiveau1()->x(), 64 + ecran(f).LabelNiveau1()->width() + 5);
    EXPECT_EQ(ecran(f).EditExperience3()->accessibleName(), "Expérience de Voleur");
    // With the designed face, each level with its experience and its
    // caption beside it.
    const bool dessin = PoliceDesFenetresSubstituee();
    if (dessin) {
        EXPECT_EQ(ecran(f).EditExperience1()->x(), 64 + ecran(f).LabelNiveau1()->width() + 33 + 11
                                               + f->findChild<QLabel*>("LabelExperience1")->width() + 3);
        EXPECT_EQ(ecran(f).LabelNiveau2()->x(), ecran(f).EditExperience1()->geometry().right() + 1 + 14);
    }
    // Every class's fields fit in the panel, whatever the system's font:
    // wider, the experience fields drop their caption, which shows inside
    // the empty field; wider still, the class captions are shortened, and
    // the fields keep their whole names.
    const QFont police = ecran(f).PanelNiveau()->font();
    for (const int pixels : {0, 19, 30}) {
        QFont large = police;
        if (pixels)
            large.setPixelSize(pixels);
        ecran(f).PanelNiveau()->setFont(large);
        for (const QString& c : Classes::Liste()) {
            choisit(ecran(f).ComboClasse(), c);
            const int n = static_cast<int>(Classes::Parties(c).size());
            QLineEdit* derniere = std::array{ecran(f).EditExperience1(), ecran(f).EditExperience2(), ecran(f).EditExperience3()}[n - 1];
            EXPECT_TRUE(derniere->isVisible()) << c.toStdString() << " " << pixels;
            EXPECT_LE(derniere->geometry().right(), ecran(f).PanelNiveau()->width() - 3) << c.toStdString() << " " << pixels;
            EXPECT_EQ(derniere->accessibleName(), "Expérience de " + Classes::Parties(c).last()) << pixels;
        }
        if (pixels) {
            EXPECT_FALSE(f->findChild<QLabel*>("LabelExperience1")->isVisible()) << pixels;
            EXPECT_EQ(ecran(f).EditExperience1()->placeholderText(), "XP") << pixels;
        }
    }
    ecran(f).PanelNiveau()->setFont(police);
    classe("Guerrier-Mage-Voleur", {"4", "3", "3"});
    if (dessin) {
        EXPECT_TRUE(f->findChild<QLabel*>("LabelExperience1")->isVisible());
        EXPECT_EQ(ecran(f).EditExperience1()->placeholderText(), "");
    }
    ecran(f).EditExperience3()->setText("5000");

    choisit(ecran(f).ComboClasse(), "Guerrier-Mage");
    EXPECT_EQ(ecran(f).EditNiveau1()->text(), "4");
    EXPECT_EQ(ecran(f).EditNiveau2()->text(), "3");
    EXPECT_EQ(ecran(f).EditNiveau3()->text(), "");
    EXPECT_FALSE(ecran(f).EditNiveau3()->isVisible());
    // The experience of the part gone goes with its level.
    EXPECT_EQ(ecran(f).EditExperience3()->text(), "");
    EXPECT_FALSE(ecran(f).EditExperience3()->isVisible());
    EXPECT_FALSE(ecran(f).LabelNiveau3()->isEnabled());

    choisit(ecran(f).ComboClasse(), "Clerc-Voleur");
    EXPECT_EQ(ecran(f).LabelNiveau1()->text(), "Clerc");
    EXPECT_EQ(ecran(f).EditNiveau1()->text(), "4");
    EXPECT_EQ(ecran(f).EditNiveau2()->text(), "3");
    EXPECT_TRUE(ecran(f).ButtonTalentsDeVoleur()->isEnabled());
    EXPECT_TRUE(ecran(f).SpeedButtonTalentsVoleur()->isEnabled());
}

TEST_F(FenetrePrincipale, ExtraSeulementPourUnCombattantAvecDixHuit)
{
    classe("Guerrier-Mage", {"3", "3"});
    ecran(f).EditForce()->setText("18");
    EXPECT_TRUE(ecran(f).EditXtra()->isEnabled());
    EXPECT_TRUE(ecran(f).LabelXtra()->isEnabled());
    ecran(f).EditXtra()->setText("75");
    modifie = false;
    etapes.clear();
    choisit(ecran(f).ComboClasse(), "Mage-Voleur");
    EXPECT_FALSE(ecran(f).EditXtra()->isEnabled());
    EXPECT_EQ(ecran(f).EditXtra()->text(), "");
    EXPECT_TRUE(modifie);
    // The pick and what the refresh empties because of it: one step.
    EXPECT_EQ(etapes, QStringList{"le choix de Classe"});
    // The disabled caption is greyed like the others, not black.
    const QPalette& couleurs = ecran(f).LabelXtra()->palette();
    EXPECT_EQ(couleurs.color(QPalette::Active, QPalette::WindowText), QColor(Qt::black));
    EXPECT_NE(couleurs.color(QPalette::Disabled, QPalette::WindowText), QColor(Qt::black));

    choisit(ecran(f).ComboClasse(), "Ranger");
    ecran(f).EditForce()->setText("018");
    EXPECT_FALSE(ecran(f).EditXtra()->isEnabled());
}

TEST_F(FenetrePrincipale, BoutonsDesDialoguesSuiventClasseEtNiveaux)
{
    struct Cas { const char* classe; QStringList niveaux; bool voleur, barde, mage, clerc; };
    const Cas cas[] = {
        {"Barde", {"1"}, false, true, false, false},
        {"Barde", {"2"}, false, true, true, false},
        {"Paladin", {"8"}, false, false, false, false},
        {"Paladin", {"9"}, false, false, false, true},
        {"Ranger", {"7"}, false, false, false, false},
        {"Ranger", {"8"}, false, false, false, true},
        {"Clerc-Ranger", {"1", "1"}, false, false, false, true},
        {"Voleur-Illusioniste", {"1", "1"}, true, false, true, false},
        {"Druide-Guerrier-Mage", {"", "", ""}, false, false, true, true},
        {"Guerrier", {"20"}, false, false, false, false},
    };
    for (const Cas& c : cas) {
        classe(c.classe, c.niveaux);
        SCOPED_TRACE(c.classe + (" " + c.niveaux.join('/').toStdString()));
        EXPECT_EQ(ecran(f).ButtonTalentsDeVoleur()->isEnabled(), c.voleur);
        EXPECT_EQ(ecran(f).SpeedButtonTalentsVoleur()->isEnabled(), c.voleur);
        EXPECT_EQ(ecran(f).ButtonBarde()->isEnabled(), c.barde);
        EXPECT_EQ(ecran(f).SpeedButtonTalentsDeBarde()->isEnabled(), c.barde);
        EXPECT_EQ(ecran(f).ButtonSortsDeMage()->isEnabled(), c.mage);
        EXPECT_EQ(ecran(f).SpeedButtonSortsDeMage()->isEnabled(), c.mage);
        EXPECT_EQ(ecran(f).ButtonSortsDeClerc()->isEnabled(), c.clerc);
        EXPECT_EQ(ecran(f).SpeedButtonSortsDeClerc()->isEnabled(), c.clerc);
    }
}

TEST_F(FenetrePrincipale, TirerPV)
{
    struct Cas { const char* classe; QStringList niveaux; const char* constitution; bool actif; };
    const Cas cas[] = {
        {"", {"3"}, "12", false},
        {"Guerrier", {"3"}, "12", true},
        {"Guerrier", {"3"}, "", false},
        {"Guerrier", {"3"}, "26", false},
        {"Guerrier", {"3"}, "0", false},
        {"Guerrier", {"21"}, "12", false},
        {"Guerrier", {""}, "12", false},
        {"Guerrier-Mage", {"3", ""}, "25", false},
        {"Guerrier-Mage", {"3", "1"}, "1", true},
    };
    for (const Cas& c : cas) {
        ecran(f).EditConstitution()->setText(c.constitution);
        classe(c.classe, c.niveaux);
        EXPECT_EQ(ecran(f).ButtonPV()->isEnabled(), c.actif) << c.classe << " " << c.constitution;
    }
}

TEST_F(FenetrePrincipale, NotificationsDesChamps)
{
    ecran(f).ComboRace()->setCurrentIndex(2);   // set by the program: no change of the sheet
    EXPECT_FALSE(modifie);
    ecran(f).EditAge()->setText("30");          // an entry field set by the program is a change
    EXPECT_TRUE(modifie);
    modifie = false;
    choisit(ecran(f).ComboSexe(), QStringLiteral("Féminin"));
    EXPECT_TRUE(modifie);
}

TEST_F(FenetrePrincipale, LeFocusResteDansLeChampTape)
{
    classe("Guerrier", {"1"});
    tape(ecran(f).EditForce(), "18");
    EXPECT_EQ(QApplication::focusWidget(), ecran(f).EditForce());
    tape(ecran(f).EditNiveau1(), "12");
    EXPECT_EQ(QApplication::focusWidget(), ecran(f).EditNiveau1());
    EXPECT_EQ(ecran(f).EditNiveau1()->text(), "12");
    // A field that goes away hands the focus to the name.
    tape(ecran(f).EditXtra(), "50");
    EXPECT_EQ(QApplication::focusWidget(), ecran(f).EditXtra());
    ecran(f).EditForce()->setText("17");
    EXPECT_EQ(QApplication::focusWidget(), ecran(f).EditNom());

    // The same while a dialog is the active window: the main window's own
    // focus moves, to be found again when the dialog closes.
    ecran(f).EditForce()->setText("18");
    tape(ecran(f).EditXtra(), "50");
    QDialog dialogue(f.get());
    dialogue.show();
    dialogue.activateWindow();
    QApplication::processEvents();
    ecran(f).EditForce()->setText("17");
    EXPECT_EQ(f->focusWidget(), ecran(f).EditNom());
}

TEST_F(FenetrePrincipale, ToutTexteEstGardeTelQuelSaufHorsWindows1252)
{
    const QString long500(500, u'x');
    for (const QString& t : {QString(" "), QString("018"), QString("$1F"), QString("99999999999"), long500,
                             QStringLiteral("Éléonore d'Œil")}) {
        tape(ecran(f).EditForce(), t);
        EXPECT_EQ(ecran(f).EditForce()->text(), t);
    }
    tape(ecran(f).EditNom(), "A");
    ecran(f).EditNom()->insert(QStringLiteral("ő"));
    EXPECT_EQ(ecran(f).EditNom()->text(), "A");
    ecran(f).EditNom()->insert(QString::fromUtf8("\xF0\x9F\x98\x80"));   // an emoji
    EXPECT_EQ(ecran(f).EditNom()->text(), "A");
}

// Each menu item, tool button and sheet button asks for its command, and
// does nothing else: the checks and the work are the program's.
TEST_F(FenetrePrincipale, ChaqueBoutonDemandeSaCommande)
{
    using C = TPersoForm::Commande;
    std::vector<C> demandes;
    QObject::connect(f.get(), &TPersoForm::Demande, [&](C c) { demandes.push_back(c); });
    classe("Mage", {"3"});
    etapes.clear();
    const std::vector<std::pair<QString, C>> boutons = {
        {"ButtonNotes", C::Notes}, {"SpeedButtonNotes", C::Notes}, {"ButtonSortsDeMage", C::SortsDeMage},
        {"SpeedButtonSortsDeMage", C::SortsDeMage}, {"ButtonNWP", C::Competences}, {"SpeedButtonArmes", C::Armes},
        {"SpeedButtonNouveau", C::Nouveau}, {"SpeedButtonOuvrir", C::Ouvrir}, {"SpeedButtonSauver", C::Sauver},
        {"SpeedButtonPrint", C::Imprimer}, {"SpeedButton1", C::Apercu}, {"SpeedButtonExporterPDF", C::ExporterPDF},
        {"SpeedButtonTirage", C::Tirage}, {"SpeedButtonExperience", C::Experience}, {"ButtonRegles", C::Regles}};
    for (const auto& [nom, commande] : boutons) {
        demandes.clear();
        Controle<QAbstractButton>(*f, nom)->click();
        EXPECT_EQ(demandes, std::vector<C>{commande}) << nom.toStdString();
    }
    const std::vector<std::pair<QString, C>> actions = {
        {"Nouveau1", C::Nouveau}, {"Ouvrir1", C::Ouvrir}, {"Sauver1", C::Sauver}, {"Imprimer1", C::Imprimer},
        {"Aperuavantimpression1", C::Apercu}, {"ExporterPDF1", C::ExporterPDF},
        {"TirerLesCaracteristiques1", C::Tirage}, {"GagnerDeLExperience1", C::Experience},
        {"VerifierLesRegles1", C::Regles}};
    for (const auto& [nom, commande] : actions) {
        demandes.clear();
        Controle<QAction>(*f, nom)->trigger();
        EXPECT_EQ(demandes, std::vector<C>{commande}) << nom.toStdString();
    }
    EXPECT_TRUE(etapes.isEmpty());
    EXPECT_TRUE(boites->boites.empty());
}

TEST_F(FenetrePrincipale, FermerSansModificationNeDemandeRien)
{
    EXPECT_TRUE(f->close());
    EXPECT_TRUE(boites->boites.empty());
}

TEST_F(FenetrePrincipale, TirerPVEcritLesPointsDeVie)
{
    ecran(f).EditConstitution()->setText("10");
    classe("Guerrier", {"1"});
    modifie = false;
    Hasard::FixeEtat(0);
    etapes.clear();
    ecran(f).ButtonPV()->click();
    EXPECT_EQ(ecran(f).EditPV()->text(), "1");   // the first d10 of a fresh start
    EXPECT_TRUE(modifie);
    EXPECT_EQ(etapes, QStringList{"Tirer PV"});
    ecran(f).ButtonPV()->click();
    EXPECT_EQ(ecran(f).EditPV()->text(), "1");
    ecran(f).ButtonPV()->click();
    EXPECT_EQ(ecran(f).EditPV()->text(), "9");

    // Every level 0: nothing to divide by, the field stays as it was.
    ecran(f).EditNiveau1()->setText("0");
    ASSERT_TRUE(ecran(f).ButtonPV()->isEnabled());
    ecran(f).ButtonPV()->click();
    EXPECT_EQ(ecran(f).EditPV()->text(), "9");
    EXPECT_TRUE(boites->boites.empty());
}
