#include "EcranPrincipal.h"
#include "Champs.h"
#include "CommandesFichier.h"
#include "Controles.h"
#include "FichierPersonnage.h"
#include "ListeMarquee.h"
#include "ListeSorts.h"
#include "Niveaux.h"
#include "Recuperation.h"
#include "UnitFormArmes.h"
#include "UnitFormNWP.h"
#include "UnitFormNotes.h"
#include "UnitFormSortsDeMage.h"
#include "UnitFormSpheres.h"
#include "UnitFormTalentsVoleur.h"

#include "PlateformeScriptee.h"
#include "ProgrammeDeTest.h"
#include "Saisie.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QUndoStack>
#include <functional>
#include <gtest/gtest.h>

namespace {

struct Programme : ProgrammeDeTest {
    QUndoStack& historique() const { return o().Historique(); }

    // A Guerrier-Mage-Voleur on the whole sheet, saved: every dialog has
    // something to show.
    void remplit(const QString& fichier)
    {
        tape(ecran(p()).EditNom(), "Brunhild");
        choisit(ecran(p()).ComboRace(), "Elfe");
        choisitClasse(p(), "Guerrier-Mage-Voleur", {"4", "4", "5"});
        tape(ecran(p()).EditForce(), "18");
        tape(ecran(p()).EditXtra(), "50");
        tape(ecran(p()).EditIntelligence(), "16");
        tape(ecran(p()).EditSagesse(), "12");
        tape(ecran(p()).EditDexterite(), "17");
        tape(ecran(p()).EditConstitution(), "14");
        PlateformeScriptee::courante().fichiers = {fichier};
        ecran(p()).Sauver1Click();
    }

    // The character, its file and its modified state, and what the sheet
    // shows.
    struct Vu {
        EtatPersonnage etat;
        QString fichier;
        bool modifie;
        Personnage feuille;
        bool operator==(const Vu&) const = default;
    };
    Vu vu() const { return {o().Etat(), o().Fichier(), o().Modifie(), p().personnage()}; }

    static void clique(ListeMarquee* l, int i)
    {
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(i)).center());
    }
};

}

// Every kind of step: done, undone (exactly the state before, the sheet
// showing it), done again (exactly the state after), under its name.
TEST(Historique, ChaqueSorteDEtape)
{
    DossierTemporaire dossier;
    auto* plateforme = &PlateformeScriptee::remiseAZero();
    Programme pr;
    pr.remplit(dossier.chemin("brunhild.vdl"));
    const QString autre = dossier.chemin("autre.vdl");
    {
        FichePersonnage fiche;
        fiche.personnage.nom = "Cunégonde";
        fiche.notes = QStringList{"Une autre"};
        EcritFichePersonnage(fiche).sauve(autre);
    }
    const QString secours = dossier.chemin("secours");
    Recuperation recuperation(pr.f, secours);

    const struct {
        QString etape;
        std::function<void()> fait;
    } cas[] = {
        {"les notes",
         [&] {
             avecDialogue([&] { ecran(pr.p()).ButtonNotesClick(); }, [&](QWidget*) {
                 QTest::keyClicks(Controle<QPlainTextEdit>(pr.f.FormNotes(), "MemoNotes"), "Doit 3 po");
                 pr.f.FormNotes().ButtonRetourClick();
             });
         }},
        {"les sphères",
         [&] {
             avecDialogue([&] { ecran(pr.p()).ButtonSortsDeClercClick(); }, [&](QWidget*) {
                 QTest::mouseClick(Controle<QPushButton>(pr.f.FormSpheres(), "ButtonStandard"), Qt::LeftButton);
                 pr.f.FormSpheres().ButtonRetourClick();
             });
         }},
        {"les compétences",
         [&] {
             avecDialogue([&] { ecran(pr.p()).ButtonNWPClick(); }, [&](QWidget*) {
                 Programme::clique(Controle<ListeMarquee>(pr.f.FormNWP(), "ListBoxNWP"), 3);
                 pr.f.FormNWP().ButtonRetourClick();
             });
         }},
        {"les armes",
         [&] {
             avecDialogue([&] { ecran(pr.p()).ButtonArmesClick(); }, [&](QWidget*) {
                 Programme::clique(Controle<ListeMarquee>(pr.f.FormArmes(), "ListBoxArmes"), 1);
                 pr.f.FormArmes().ButtonRetourClick();
             });
         }},
        {"les talents de voleur",
         [&] {
             avecDialogue([&] { ecran(pr.p()).ButtonTalentsDeVoleurClick(); }, [&](QWidget*) {
                 pr.f.FormTalentsVoleur().UpDownClick(0, true);
                 pr.f.FormTalentsVoleur().ButtonRetourClick();
             });
         }},
        {"les sorts de mage",
         [&] {
             avecDialogue([&] { ecran(pr.p()).ButtonSortsDeMageClick(); }, [&](QWidget*) {
                 TFormSortsDeMage& sorts = pr.f.FormSortsDeMage();
                 Controle<QCheckBox>(sorts, "CheckBoxPourcent")->setChecked(false);
                 ListeSorts* l = Controle<ListeSorts>(sorts, "ListBox1");
                 QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(2)).center());
                 sorts.ButtonRetourClick();
             });
         }},
        {"la saisie de Nom", [&] { tape(ecran(pr.p()).EditNom(), "Brunhilde"); }},
        // Niveau 2 and 3 emptied with it.
        {"le choix de Classe", [&] { choisit(ecran(pr.p()).ComboClasse(), "Guerrier"); }},
        // Extra emptied with it.
        {"la saisie de Force", [&] { tape(ecran(pr.p()).EditForce(), "17"); }},
        // Written as French is spoken.
        {"la saisie d'Intelligence", [&] { tape(ecran(pr.p()).EditIntelligence(), "12"); }},
        {"le choix d'Alignement", [&] { choisit(ecran(pr.p()).ComboAlignement(), "Neutre Bon"); }},
        {"Tirer PV",
         [&] {
             Hasard::FixeEtat(7);
             QTest::mouseClick(ecran(pr.p()).ButtonPV(), Qt::LeftButton);
         }},
        {"le tirage des caractéristiques",
         [&] {
             Hasard::FixeEtat(11);
             avecDialogue([&] { ecran(pr.p()).TirerLesCaracteristiques1Click(); }, [&](QWidget* d) {
                 ASSERT_NE(d, nullptr);
                 // A human the rules allow with these dice.
                 choisit(d->findChild<QComboBox*>("ComboRaceTirage"), "Humain");
                 choisit(d->findChild<QComboBox*>("ComboClasseTirage"), "Voleur");
                 QTest::mouseClick(d->findChild<QPushButton*>("ButtonAppliquer"), Qt::LeftButton);
             });
         }},
        {"l'expérience gagnée",
         [&] {
             Hasard::FixeEtat(5);
             avecDialogue([&] { ecran(pr.p()).GagnerDeLExperience1Click(); }, [&](QWidget* d) {
                 ASSERT_NE(d, nullptr);
                 d->findChild<QSpinBox*>("SpinPoints")->setValue(90000);
                 QTest::mouseClick(d->findChild<QPushButton*>("ButtonAppliquer"), Qt::LeftButton);
             });
         }},
        {"Nouveau",
         [&] {
             plateforme->reponses = {Bouton::Non};
             ecran(pr.p()).Nouveau1Click();
         }},
        {"Ouvrir",
         [&] {
             plateforme->fichiers = {autre};
             ecran(pr.p()).Ouvrir1Click();
         }},
        {"la reprise du personnage",
         [&] {
             DossierTemporaire laisses;
             FichePersonnage fiche;
             fiche.personnage.nom = "Dorothée";
             EcritFichePersonnage(fiche).sauve(laisses.chemin("personnage-x.vdl"));
             plateforme->reponses = {Bouton::Oui};
             ProposeRecuperations(pr.f, recuperation, laisses.racine());
         }},
    };
    for (const auto& c : cas) {
        const std::string quoi = c.etape.toStdString();
        const Programme::Vu avant = pr.vu();
        const int pas = pr.historique().count();
        c.fait();
        const Programme::Vu apres = pr.vu();
        EXPECT_NE(apres.etat, avant.etat) << quoi;
        ASSERT_EQ(pr.historique().count(), pas + 1) << quoi;
        EXPECT_EQ(pr.historique().undoText(), c.etape);
        pr.historique().undo();
        EXPECT_EQ(pr.vu(), avant) << quoi;
        pr.historique().redo();
        EXPECT_EQ(pr.vu(), apres) << quoi;
    }
    // The last steps replaced the character: undone, the first one is
    // back whole, its file and its modified state with it.
    for (int i = 0; i < 3; ++i)
        pr.historique().undo();
    EXPECT_EQ(pr.o().Fichier(), dossier.chemin("brunhild.vdl"));
    EXPECT_EQ(ecran(pr.p()).EditNom()->text(), "Brunhilde");
    EXPECT_TRUE(pr.o().Modifie());
    EXPECT_EQ(pr.o().Fiche().notes, QStringList{"Doit 3 po"});
}

// The saved point: undone back to it, nothing to ask at closing and no
// recovery file; done again, modified again. A new step clears what could
// be done again.
TEST(Historique, LePointSauve)
{
    DossierTemporaire dossier;
    auto* plateforme = &PlateformeScriptee::remiseAZero();
    Programme pr;
    Recuperation recuperation(pr.f, dossier.chemin("secours"));
    pr.remplit(dossier.chemin("brunhild.vdl"));
    EXPECT_FALSE(pr.o().Modifie());
    tape(ecran(pr.p()).EditAge(), "120");
    EXPECT_TRUE(pr.o().Modifie());
    recuperation.Ecrit();
    ASSERT_TRUE(QFile::exists(recuperation.Fichier()));

    pr.historique().undo();
    EXPECT_FALSE(pr.o().Modifie());
    EXPECT_FALSE(QFile::exists(recuperation.Fichier()));
    EXPECT_TRUE(pr.p().close());
    EXPECT_TRUE(plateforme->boites.empty());
    pr.p().show();

    pr.historique().redo();
    EXPECT_TRUE(pr.o().Modifie());
    plateforme->reponses = {Bouton::Annuler};
    EXPECT_FALSE(pr.p().close());
    EXPECT_EQ(plateforme->boites.size(), 1u);

    pr.historique().undo();
    ASSERT_TRUE(pr.historique().canRedo());
    tape(ecran(pr.p()).EditTaille(), "1,80");
    EXPECT_FALSE(pr.historique().canRedo());
}

// "Saved" is what the file holds now: a file saved or opened again is the
// saved point of every step naming it, across "Nouveau", "Ouvrir" and
// several saves; undoing a replacement keeps the character replaced, with
// its file and saved point, for the redo.
TEST(Historique, LePointSauveEstCeQueTientLeFichier)
{
    DossierTemporaire dossier;
    auto* plateforme = &PlateformeScriptee::remiseAZero();
    Programme pr;
    const QString aldric = dossier.chemin("aldric.vdl");
    const QString bertrand = dossier.chemin("bertrand.vdl");
    // "Nouveau" again on the new character changes nothing: no step.
    ecran(pr.p()).Nouveau1Click();
    const int depart = pr.historique().count();
    ecran(pr.p()).Nouveau1Click();
    EXPECT_EQ(pr.historique().count(), depart);
    tape(ecran(pr.p()).EditNom(), "Aldric");
    tape(ecran(pr.p()).EditForce(), "12");
    plateforme->fichiers = {aldric};
    ecran(pr.p()).Sauver1Click();
    ecran(pr.p()).Nouveau1Click();
    // No other character's file is offered: the folder, and no name.
    tape(ecran(pr.p()).EditNom(), "Bertrand");
    plateforme->fichiers = {bertrand};
    ecran(pr.p()).Sauver1Click();
    EXPECT_EQ(plateforme->dialogues.back().dialogue.nomInitial, dossier.racine() + "/");
    plateforme->fichiers = {aldric};
    ecran(pr.p()).Ouvrir1Click();
    tape(ecran(pr.p()).EditForce(), "13");
    plateforme->fichiers = {aldric};
    ecran(pr.p()).Sauver1Click();
    EXPECT_EQ(plateforme->dialogues.back().dialogue.nomInitial, aldric);
    ASSERT_FALSE(pr.o().Modifie());

    // Back before "Nouveau": Aldric with Force 12, which his file no longer
    // holds.
    while (pr.historique().undoText() != "Nouveau")
        pr.historique().undo();
    pr.historique().undo();
    EXPECT_EQ(pr.o().Fiche().personnage.force, "12");
    EXPECT_EQ(pr.o().Fichier(), aldric);
    EXPECT_TRUE(pr.o().Modifie());
    EXPECT_TRUE(pr.p().isWindowModified());
    plateforme->boites.clear();
    plateforme->reponses = {Bouton::Annuler};
    EXPECT_FALSE(pr.p().close());
    ASSERT_EQ(plateforme->boites.size(), 1u);
    EXPECT_EQ(plateforme->boites[0].texte, "Sauver le personnage ?");

    // Forward to the opening: Aldric as his file held him then, which it
    // no longer does; then the change that was saved.
    while (pr.historique().redoText() != "Ouvrir")
        pr.historique().redo();
    pr.historique().redo();
    EXPECT_EQ(pr.o().Fiche().personnage.force, "12");
    EXPECT_TRUE(pr.o().Modifie());
    pr.historique().redo();
    EXPECT_EQ(pr.o().Fiche().personnage.force, "13");
    EXPECT_FALSE(pr.o().Modifie());

    // Nouveau, saved under a name, undone and done again: the new one
    // comes back with its file, saved.
    ecran(pr.p()).Nouveau1Click();
    tape(ecran(pr.p()).EditNom(), "Neuf");
    plateforme->fichiers = {dossier.chemin("neuf.vdl")};
    ecran(pr.p()).Sauver1Click();
    while (pr.historique().undoText() != "Nouveau")
        pr.historique().undo();
    pr.historique().undo();
    EXPECT_EQ(pr.o().Fichier(), aldric);
    EXPECT_FALSE(pr.o().Modifie());
    pr.historique().redo();
    EXPECT_EQ(pr.o().Fiche().personnage.nom, "");
    while (pr.historique().canRedo())
        pr.historique().redo();
    EXPECT_EQ(pr.o().Fiche().personnage.nom, "Neuf");
    EXPECT_EQ(pr.o().Fichier(), dossier.chemin("neuf.vdl"));
    EXPECT_FALSE(pr.o().Modifie());
}

// A file deleted or written outside Vardel no longer holds the character:
// the title shows it, and leaving it asks, saying what happened.
TEST(Historique, UnFichierChangeAuDehors)
{
    DossierTemporaire dossier;
    auto* plateforme = &PlateformeScriptee::remiseAZero();
    Programme pr;
    const QString aldric = dossier.chemin("aldric.vdl");
    tape(ecran(pr.p()).EditNom(), "Aldric");
    plateforme->fichiers = {aldric};
    ecran(pr.p()).Sauver1Click();
    ASSERT_FALSE(pr.o().Modifie());

    // Written by another program: noticed by the watch.
    QFile autre(aldric);
    ASSERT_TRUE(autre.open(QIODevice::Append));
    autre.write("ajout\r\n");
    autre.close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return pr.o().Modifie(); }, 10000));
    EXPECT_TRUE(pr.p().isWindowModified());
    // Saved again: it holds the character.
    plateforme->fichiers = {aldric};
    ecran(pr.p()).Sauver1Click();
    EXPECT_FALSE(pr.o().Modifie());

    // Deleted: at closing, even before the watch told.
    QFile::remove(aldric);
    plateforme->boites.clear();
    plateforme->reponses = {Bouton::Annuler};
    EXPECT_FALSE(pr.p().close());
    ASSERT_EQ(plateforme->boites.size(), 1u);
    EXPECT_EQ(plateforme->boites[0].texte, "Le fichier « " + QDir::toNativeSeparators(aldric)
                                               + " » a été supprimé en dehors de Vardel.\nSauver le personnage ?");
    // A file of the same name made since is not this character's either.
    ListeTexte({"Autre"}).sauve(aldric);
    EXPECT_TRUE(pr.o().Modifie());
}

// A run of typing in one field is one step; it ends when the focus
// leaves the field, or with an undo.
TEST(Historique, UneSaisieParChamp)
{
    PlateformeScriptee::remiseAZero();
    Programme pr;
    pr.p().activateWindow();
    QApplication::setActiveWindow(&pr.p());
    const int depart = pr.historique().count();
    ecran(pr.p()).EditNom()->setFocus();
    QTest::keyClicks(ecran(pr.p()).EditNom(), "Aldor");
    EXPECT_EQ(pr.historique().count(), depart + 1);
    EXPECT_EQ(pr.historique().undoText(), "la saisie de Nom");
    QTest::keyClicks(ecran(pr.p()).EditNom(), "ic");
    EXPECT_EQ(pr.historique().count(), depart + 1);

    // Another field, then back: three steps.
    ecran(pr.p()).EditAge()->setFocus();
    QTest::keyClicks(ecran(pr.p()).EditAge(), "40");
    ecran(pr.p()).EditTaille()->setFocus();   // the focus leaves it
    ecran(pr.p()).EditAge()->setFocus();
    QTest::keyClicks(ecran(pr.p()).EditAge(), "1");
    EXPECT_EQ(pr.historique().count(), depart + 3);
    pr.historique().undo();
    EXPECT_EQ(ecran(pr.p()).EditAge()->text(), "40");
    QTest::keyClicks(ecran(pr.p()).EditAge(), "5");
    EXPECT_EQ(pr.historique().count(), depart + 3);
    EXPECT_EQ(ecran(pr.p()).EditAge()->text(), "405");

    // A run that ends where it began leaves no step.
    const QString dernier = pr.historique().undoText();
    ecran(pr.p()).EditLangues()->setFocus();
    QTest::keyClicks(ecran(pr.p()).EditLangues(), "a");
    QTest::keyClick(ecran(pr.p()).EditLangues(), Qt::Key_Backspace);
    EXPECT_EQ(pr.historique().count(), depart + 3);
    EXPECT_EQ(pr.historique().undoText(), dernier);

    // A dialog closed without a change adds no step.
    choisit(ecran(pr.p()).ComboRace(), "Humain");
    choisitClasse(pr.p(), "Clerc", {"2"});
    tape(ecran(pr.p()).EditSagesse(), "14");
    const int avant = pr.historique().count();
    avecDialogue([&] { ecran(pr.p()).ButtonSortsDeClercClick(); }, [&](QWidget*) { pr.f.FormSpheres().ButtonRetourClick(); });
    avecDialogue([&] { ecran(pr.p()).ButtonNotesClick(); }, [&](QWidget*) { pr.f.FormNotes().ButtonRetourClick(); });
    EXPECT_EQ(pr.historique().count(), avant);
}

// The menu "Édition" between "Fichier" and "Imprimer": its entries name
// their step and are greyed with nothing to take back; Ctrl+Z in a field
// of the sheet undoes the sheet's step, not the field's own typing.
TEST(Historique, MenuRaccourcisEtTitre)
{
    DossierTemporaire dossier;
    PlateformeScriptee::remiseAZero();
    Programme pr;
    TPersoForm& p = pr.p();
    p.activateWindow();
    QStringList menus;
    for (QAction* a : p.menuBar()->actions())
        menus.append(a->text());
    EXPECT_EQ(menus, (QStringList{"&Fichier", "É&dition", "&Imprimer"}));
    const QList<QAction*> entrees = ecran(p).Edition1()->actions();
    ASSERT_EQ(entrees.size(), 6);
    EXPECT_TRUE(entrees[2]->isSeparator());
    EXPECT_EQ(entrees[3]->text(), "Tirer les &caractéristiques...");
    EXPECT_EQ(entrees[4]->text(), "Gagner de l'e&xpérience...");
    EXPECT_EQ(entrees[4]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
    EXPECT_EQ(entrees[5]->text(), "&Vérifier les règles...");
    EXPECT_EQ(entrees[5]->shortcut(), QKeySequence(Qt::Key_F7));
    QAction* annuler = entrees[0];
    QAction* retablir = entrees[1];
    EXPECT_FALSE(annuler->isEnabled());
    EXPECT_FALSE(retablir->isEnabled());
    EXPECT_FALSE(ecran(p).SpeedButtonAnnuler()->isEnabled());
    EXPECT_EQ(ecran(p).SpeedButtonAnnuler()->toolTip(), "Annuler");
    EXPECT_EQ(ecran(p).SpeedButtonRetablir()->toolTip(), "Rétablir");
    EXPECT_EQ(annuler->shortcuts(), QKeySequence::keyBindings(QKeySequence::Undo));
    EXPECT_EQ(retablir->shortcuts(),
              (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}));
    EXPECT_EQ(p.windowTitle(), "Caractéristiques du personnage[*]");
    EXPECT_FALSE(p.isWindowModified());

    ecran(p).EditNom()->setFocus();
    QTest::keyClicks(ecran(p).EditNom(), "Brunhild");
    EXPECT_EQ(annuler->text(), "&Annuler la saisie de Nom");
    EXPECT_TRUE(ecran(p).SpeedButtonAnnuler()->isEnabled());
    EXPECT_TRUE(p.isWindowModified());
    QTest::keyClick(ecran(p).EditNom(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(ecran(p).EditNom()->text(), "");
    EXPECT_EQ(retablir->text(), "&Rétablir la saisie de Nom");
    EXPECT_FALSE(p.isWindowModified());
    QTest::keyClick(ecran(p).EditNom(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(ecran(p).EditNom()->text(), "Brunhild");

    PlateformeScriptee::courante().fichiers = {dossier.chemin("brunhild.vdl")};
    ecran(p).Sauver1Click();
    EXPECT_EQ(p.windowTitle(), "Caractéristiques du personnage — brunhild.vdl[*]");
    EXPECT_FALSE(p.isWindowModified());
    ecran(p).SpeedButtonAnnuler()->click();
    EXPECT_TRUE(p.isWindowModified());
}

// A round trip through the windows: chosen by gestures in each dialog,
// saved, given up for a new character, opened again; each dialog then
// shows what was chosen, the notes box its exact text.
TEST(Historique, AllerRetourParLesFenetres)
{
    DossierTemporaire dossier;
    auto* plateforme = &PlateformeScriptee::remiseAZero();
    Programme pr;
    pr.remplit(dossier.chemin("brunhild.vdl"));
    choisit(ecran(pr.p()).ComboRace(), "Humain");   // a priest's spheres for the notes too
    struct Montre {
        QList<qsizetype> competences, armes;
        ChoixSpheres spheres{};
        QList<int> sorts;
        QString notes;
        ValeursTalentsVoleur voleur{};
        bool operator==(const Montre&) const = default;
    };
    auto regarde = [&] {
        Montre m;
        avecDialogue([&] { ecran(pr.p()).ButtonNWPClick(); }, [&](QWidget*) { m.competences = pr.f.FormNWP().Marques(); });
        avecDialogue([&] { ecran(pr.p()).ButtonArmesClick(); }, [&](QWidget*) { m.armes = pr.f.FormArmes().Marques(); });
        avecDialogue([&] { ecran(pr.p()).ButtonSortsDeClercClick(); }, [&](QWidget*) { m.spheres = pr.f.FormSpheres().Choix(); });
        avecDialogue([&] { ecran(pr.p()).ButtonSortsDeMageClick(); }, [&](QWidget*) { m.sorts = pr.f.FormSortsDeMage().Marques(1); });
        avecDialogue([&] { ecran(pr.p()).ButtonNotesClick(); },
                     [&](QWidget*) { m.notes = Controle<QPlainTextEdit>(pr.f.FormNotes(), "MemoNotes")->toPlainText(); });
        avecDialogue([&] { ecran(pr.p()).ButtonTalentsDeVoleurClick(); },
                     [&](QWidget*) { m.voleur = pr.f.FormTalentsVoleur().Valeurs(); });
        return m;
    };

    avecDialogue([&] { ecran(pr.p()).ButtonNWPClick(); }, [&](QWidget*) {
        Programme::clique(Controle<ListeMarquee>(pr.f.FormNWP(), "ListBoxNWP"), 2);
        Programme::clique(Controle<ListeMarquee>(pr.f.FormNWP(), "ListBoxNWP"), 5);
        pr.f.FormNWP().ButtonRetourClick();
    });
    avecDialogue([&] { ecran(pr.p()).ButtonArmesClick(); }, [&](QWidget*) {
        Programme::clique(Controle<ListeMarquee>(pr.f.FormArmes(), "ListBoxArmes"), 4);
        pr.f.FormArmes().ButtonRetourClick();
    });
    avecDialogue([&] { ecran(pr.p()).ButtonSortsDeClercClick(); }, [&](QWidget*) {
        QTest::mouseClick(Controle<QPushButton>(pr.f.FormSpheres(), "ButtonStandard"), Qt::LeftButton);
        pr.f.FormSpheres().ButtonRetourClick();
    });
    avecDialogue([&] { ecran(pr.p()).ButtonSortsDeMageClick(); }, [&](QWidget*) {
        TFormSortsDeMage& sorts = pr.f.FormSortsDeMage();
        Controle<QCheckBox>(sorts, "CheckBoxPourcent")->setChecked(false);
        ListeSorts* l = Controle<ListeSorts>(sorts, "ListBox1");
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(3)).center());
        sorts.ButtonRetourClick();
    });
    avecDialogue([&] { ecran(pr.p()).ButtonNotesClick(); }, [&](QWidget*) {
        QTest::keyClicks(Controle<QPlainTextEdit>(pr.f.FormNotes(), "MemoNotes"), "Doit 3 po");
        QTest::keyClick(Controle<QPlainTextEdit>(pr.f.FormNotes(), "MemoNotes"), Qt::Key_Return);
        QTest::keyClick(Controle<QPlainTextEdit>(pr.f.FormNotes(), "MemoNotes"), Qt::Key_Return);
        Controle<QPlainTextEdit>(pr.f.FormNotes(), "MemoNotes")->insertPlainText("à Bran");
        pr.f.FormNotes().ButtonRetourClick();
    });
    avecDialogue([&] { ecran(pr.p()).ButtonTalentsDeVoleurClick(); }, [&](QWidget*) {
        pr.f.FormTalentsVoleur().UpDownClick(2, true);
        pr.f.FormTalentsVoleur().ButtonRetourClick();
    });
    const Montre avant = regarde();
    EXPECT_EQ(avant.notes, "Doit 3 po\n\nà Bran");
    EXPECT_EQ(avant.sorts.size(), 1);
    EXPECT_EQ(avant.competences.size(), 2);

    const QString fichier = dossier.chemin("aller-retour.vdl");
    plateforme->fichiers = {fichier};
    ecran(pr.p()).Sauver1Click();
    ecran(pr.p()).Nouveau1Click();
    EXPECT_EQ(ecran(pr.p()).EditNom()->text(), "");
    plateforme->fichiers = {fichier};
    ecran(pr.p()).Ouvrir1Click();
    EXPECT_EQ(regarde(), avant);
}
