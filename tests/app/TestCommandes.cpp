/*
 * Tests the main window's commands as the program entry wires them: notes, cleric spheres, new
 * sheet, closing, experience by keyboard and the checks run before each command. Each test works
 * on a fresh fixture whose data files are written into a scratch folder before the windows are
 * built. The test drives the window by clicks, keys or direct calls, with replies and file names
 * queued in advance on the scripted platform. It then checks the boxes that platform recorded and
 * the open character's sheet, its modified flag and its undo history.
 */
#include "ProgrammeDeTest.h"
#include "EcranPrincipal.h"
#include "Classes.h"
#include "Commandes.h"
#include "Controles.h"
#include "DerniersCalculs.h"
#include "DonneesDeDepart.h"
#include "PersonnageOuvert.h"
#include "Niveaux.h"
#include "UnitFormNotes.h"
#include "UnitFormSpheres.h"
#include "TableDesCommandes.h"
#include "UnitPerso.h"
#include "Verifications.h"

#include "Fichiers.h"
#include "PlateformeScriptee.h"
#include "Saisie.h"

#include <QApplication>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTextDocument>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUndoStack>
#include <gtest/gtest.h>

namespace {

// The windows as the program entry creates them, the main window's data
// directory in a scratch folder holding small data files.
class Commandes : public ::testing::Test {
protected:
    // The data files must exist before CreeProgramme runs, since the windows are built against
    // this folder and the notes read the race and experience files from it.
    void SetUp() override
    {
        // A race block is the race name, its note lines, then an empty line that closes it;
        // without that last line the notes fail with "Index liste hors bornes", as
        // NotesSurDesFichiersManquantsOuTropCourts shows.
        ListeTexte(QStringList{"Humain", "Langues : commun", ""}).sauve(dossier.chemin("comprace.dat"));
        fichierXP().sauve(dossier.chemin("XP.dat"));
        // The cleric's spell table; at level 3 the line "Niveau 3+2/1" gives the notes line "Sorts
        // de clerc/jour : 2/1 (niveau de maîtrise 3)".
        ListeTexte(QStringList{"Clerc", "OUI", "Prêtre", "1", "Niveau 1+1", "Niveau 2+2", "Niveau 3+2/1", "***"})
            .sauve(dossier.chemin("sorts2.dat"));
        // One level-1 priest spell, its fields ending in "***"; the printed figures rebuild it in
        // another order, "Soins mineurs&5&Permanente&Contact&1 créature&V, S".
        ListeTexte(QStringList{"1", "Soins mineurs", "Soins", "Contact", "Nécromancie", "Permanente", "5",
                               "1 créature", "Annule", "V, S", "***"})
            .sauve(dossier.chemin("Clercs5.dat"));

        // The form is created first and handed to CreeProgramme, and it is declared before
        // fenetres, so the windows are destroyed before the form and the scratch folder goes last.
        f = std::make_unique<TPersoForm>();
        fenetres = CreeProgramme(*f, dossier.racine());
        // The files the choice lists read at start are not all here.
        boites = &PlateformeScriptee::remiseAZero();
        // Showing, activating and running pending events first lets keyboard shortcuts such as
        // Ctrl+G reach the window.
        f->show();
        f->activateWindow();
        QApplication::processEvents();
    }

    // Chooses a class and types one level text per class part, e.g. {"3", "2"} for Guerrier-Mage.
    void classe(const QString& c, const QStringList& niveaux) { choisitClasse(*f, c, niveaux); }

    // The smallest sheet that passes the notes checks: with race alone, the checks still refuse
    // wisdom and class.
    void clerc(const QString& niveau)
    {
        ecran(f).EditSagesse()->setText("16");
        choisit(ecran(f).ComboRace(), "Humain");
        choisit(ecran(f).ComboClasse(), "Clerc");
        ecran(f).EditNiveau1()->setText(niveau);
    }


    DossierTemporaire dossier;
    std::unique_ptr<TPersoForm> f;
    Fenetres fenetres;
    PersonnageOuvert& o() const { return *fenetres.Ouvert; }
    DerniersCalculs& calc() const { return *fenetres.Calculs; }
    const DonneesDeDepart& donnees() const { return *fenetres.Donnees; }
    // The dialogs, created at their first showing.
    TFormSpheres& spheres() const { return fenetres.FormSpheres(); }
    TFormNotes& notes() const { return fenetres.FormNotes(); }
    // Set in SetUp and set again by tests that reset the platform between cases.
    PlateformeScriptee* boites = nullptr;
};

}

TEST_F(Commandes, NotesReconstruitLesNotesStandardApresAvoirMarqueLaFiche)
{
    clerc("3");
    // Marking the sheet saved first lets the test see that opening the dialog alone leaves it
    // unmodified.
    o().MarqueSauve(o().Fichier());
    bool modifie = false;
    QStringList standard;
    // The first lambda triggers the command; the second receives the modal dialog that opens, or
    // nullptr when none does.
    avecDialogue([&] { QTest::mouseClick(ecran(f).ButtonNotes(), Qt::LeftButton); }, [&](QWidget* d) {
        ASSERT_EQ(d, &notes());
        modifie = o().Modifie();
        standard = notes().LignesStandard();
        QTest::keyClicks(Controle<QPlainTextEdit>(notes(), "MemoNotes"), "Ma note");
        QTest::mouseClick(Controle<QPushButton>(notes(), "ButtonRetour"), Qt::LeftButton);
    });
    EXPECT_TRUE(boites->boites.empty());
    // Opening changes nothing; the notes typed do, as one step.
    EXPECT_FALSE(modifie);
    EXPECT_TRUE(o().Modifie());
    EXPECT_EQ(o().Historique().undoText(), "les notes");
    // The race's language line, the class XP bonus, the spells per day from sorts2.dat, the XP to
    // the next level and an empty spheres line, in that order.
    EXPECT_EQ(standard, (QStringList{"Langues : commun", "+10% XP Clerc ", "Sorts de clerc/jour : 2/1 (niveau de maîtrise 3)",
                                     XPNiveauSuivant(f->personnage(), fichierXP()), "Sphères d'influence :"}));
    EXPECT_FALSE(notes().isVisible());
    EXPECT_EQ(o().Fiche().notes, QStringList{"Ma note"});

    // The data file is read afresh at each opening; the notes typed stay.
    ListeTexte(QStringList{"Humain", "Langues : commun, elfe", ""}).sauve(dossier.chemin("comprace.dat"));
    avecDialogue([&] { QTest::mouseClick(ecran(f).SpeedButtonNotes(), Qt::LeftButton); }, [&](QWidget* d) {
        ASSERT_EQ(d, &notes());
        standard = notes().LignesStandard();
        EXPECT_EQ(notes().LignesNotes(), QStringList{"Ma note"});
        notes().ButtonRetourClick();
    });
    EXPECT_EQ(standard.first(), "Langues : commun, elfe");
}

TEST_F(Commandes, NotesVerifieSagesseRaceEtClasse)
{
    choisit(ecran(f).ComboRace(), "Humain");
    o().MarqueSauve(o().Fichier());
    avecDialogue([&] { ecran(f).ButtonNotesClick(); }, [&](QWidget* d) {
        EXPECT_EQ(d, nullptr);
    });
    ASSERT_EQ(boites->boites.size(), 1u);
    EXPECT_EQ(boites->boites[0].genre, GenreBoite::Erreur);
    // Messages are joined in check order, each followed by a space, so the text ends with one.
    EXPECT_EQ(boites->boites[0].texte, "Sagesse incorrecte Classe incorrecte ");
    EXPECT_EQ(boites->boites[0].boutons, std::vector<Bouton>{Bouton::Oui});
    EXPECT_FALSE(o().Modifie());
}

TEST_F(Commandes, NotesSurDesFichiersManquantsOuTropCourts)
{
    clerc("3");
    // A stale value set beforehand shows that a failed reading clears the standard notes rather
    // than keeping old ones.
    calc().DerniersChiffres.NotesStandard = {"ancien"};
    QFile::remove(dossier.chemin("comprace.dat"));
    o().MarqueSauve(o().Fichier());
    auto sansDialogue = [&] {
        avecDialogue([&] { ecran(f).ButtonNotesClick(); }, [&](QWidget* d) {
            EXPECT_EQ(d, nullptr);
        });
    };
    sansDialogue();
    ASSERT_EQ(boites->boites.size(), 1u);
    EXPECT_EQ(boites->boites[0].genre, GenreBoite::Erreur);
    EXPECT_EQ(boites->boites[0].texte, "Ne peut ouvrir le fichier " + QDir::toNativeSeparators(QDir(dossier.racine()).filePath("comprace.dat")));
    EXPECT_EQ(calc().DerniersChiffres.NotesStandard, QStringList{});
    // Nothing of the character changed.
    EXPECT_FALSE(o().Modifie());

    // A race block that runs to the end of the file: the lines read stay shown.
    ListeTexte(QStringList{"Humain", "Langues : commun"}).sauve(dossier.chemin("comprace.dat"));
    sansDialogue();
    ASSERT_EQ(boites->boites.size(), 2u);
    EXPECT_EQ(boites->boites[1].texte, "Index liste hors bornes");
    EXPECT_EQ(calc().DerniersChiffres.NotesStandard, QStringList{"Langues : commun"});
}

TEST_F(Commandes, SortsDeClercMontreLesSpheres)
{
    clerc("3");
    ASSERT_TRUE(ecran(f).ButtonSortsDeClerc()->isEnabled());
    o().MarqueSauve(o().Fichier());
    bool modifie = false;
    avecDialogue([&] { QTest::mouseClick(ecran(f).ButtonSortsDeClerc(), Qt::LeftButton); }, [&](QWidget* d) {
        ASSERT_EQ(d, &spheres());
        modifie = o().Modifie();
        // Takes the standard sphere choice, which closing the dialog then stores in the sheet as
        // one undo step named "les sphères".
        QTest::mouseClick(Controle<QPushButton>(spheres(), "ButtonStandard"), Qt::LeftButton);
        QTest::mouseClick(Controle<QPushButton>(spheres(), "ButtonRetour"), Qt::LeftButton);
    });
    EXPECT_FALSE(modifie);
    EXPECT_TRUE(o().Modifie());
    EXPECT_EQ(o().Historique().undoText(), "les sphères");
    EXPECT_FALSE(spheres().isVisible());
    EXPECT_EQ(spheres().Choix(), ChoixStandard());
    EXPECT_EQ(o().Fiche().spheres, ChoixStandard());

    // The notes show the choices, and the priest lists follow them.
    avecDialogue([&] { ecran(f).ButtonNotesClick(); }, [&](QWidget* d) {
        ASSERT_EQ(d, &notes());
        EXPECT_TRUE(notes().LignesStandard().last().startsWith("Sphères d'influence : Astrale Charme "));
        notes().accept();
    });
    ChiffresImprimes chiffres;
    // Priest spells are computed from the stored spheres, so the level-1 list holds the one spell
    // of Clercs5.dat and level 2 stays empty.
    CalculeChiffresImprimes(o().Fiche().personnage, o().Fiche().spheres, {.SortsPretre = true}, donnees().dossier,
                            chiffres);
    EXPECT_EQ(chiffres.SortsDeClercParNiveau[0], QStringList{"Soins mineurs&5&Permanente&Contact&1 créature&V, S"});
    EXPECT_TRUE(chiffres.SortsDeClercParNiveau[1].isEmpty());
}

TEST_F(Commandes, NouveauVideLesSpheresEtLesNotes)
{
    o().Change("test", [&](EtatPersonnage& e) { e.fiche.spheres = ChoixStandard(); });
    o().Change("test", [&](EtatPersonnage& e) { e.fiche.notes = QStringList{"à oublier"}; });
        // "Non" to "Sauver le personnage ?" discards the changes, so the sheet is emptied without
        // saving.
        boites->reponses.push_back(Bouton::Non);
    ecran(f).Nouveau1Click();
    ASSERT_EQ(boites->boites.size(), 1u);
    EXPECT_EQ(boites->boites[0].texte, "Sauver le personnage ?");
    ChoixSpheres aucune{};
    // The empty sheet sets every sphere to no access.
    aucune.fill(AccesSphere::Aucun);
    EXPECT_EQ(o().Fiche().spheres, aucune);
    EXPECT_EQ(o().Fiche().notes, QStringList{});
    EXPECT_FALSE(o().Modifie());
}

// The memo keeps its cursor and its own undo while it shows the same
// character's notes; after "&Ouvrir" (or "&Nouveau") it is filled anew,
// even with notes that read the same: the cursor at the start, nothing to
// undo across the opening.
TEST_F(Commandes, NotesRempliesAneufApresOuvrir)
{
    clerc("3");
    auto tapeNote = [&] {
        avecDialogue([&] { ecran(f).ButtonNotesClick(); }, [&](QWidget* d) {
            ASSERT_EQ(d, &notes());
            QTest::keyClicks(Controle<QPlainTextEdit>(notes(), "MemoNotes"), "Une note");
            notes().ButtonRetourClick();
        });
    };
    tapeNote();
    const QString fichier = dossier.chemin("clerc.vdl");
    boites->fichiers = {fichier};
    // Saving with a queued file name writes the sheet so that it can be opened again below.
    ecran(f).Sauver1Click();

    int curseur = -1;
    bool annulable = false;
    auto regarde = [&] {
        avecDialogue([&] { ecran(f).ButtonNotesClick(); }, [&](QWidget* d) {
            ASSERT_EQ(d, &notes());
            curseur = Controle<QPlainTextEdit>(notes(), "MemoNotes")->textCursor().position();
            annulable = Controle<QPlainTextEdit>(notes(), "MemoNotes")->document()->isUndoAvailable();
            notes().ButtonRetourClick();
        });
    };
    regarde();
    // Eight is the length of "Une note", so the cursor stayed where typing left it.
    EXPECT_EQ(curseur, 8);
    EXPECT_TRUE(annulable);

    // "Non" answers the save question that opening asks about the sheet changed since saving.
    boites->reponses = {Bouton::Non};
    boites->fichiers = {fichier};
    ecran(f).Ouvrir1Click();
    ASSERT_EQ(o().Fiche().notes, QStringList{"Une note"});
    regarde();
    EXPECT_EQ(notes().LignesNotes(), QStringList{"Une note"});
    // Same text as before, but the memo was refilled: cursor at 0 and nothing to undo.
    EXPECT_EQ(curseur, 0);
    EXPECT_FALSE(annulable);
}

// A command the checks refuse shows all their messages in one box, and
// nothing else happens.
TEST_F(Commandes, CommandeRefuseeMontreTousLesMessages)
{
    bool modifie = false;
    // Any Etape signal means the character changed; the test expects none from a refused or merely
    // opened command.
    QObject::connect(f.get(), &TPersoForm::Etape, [&] { modifie = true; });
    bool montre = false;
    // Replaces the command's work with the real notes check and a flag, so only the checking is
    // tested.
    fenetres.Commandes->Attache(TPersoForm::Commande::Notes, {Verifications::AvantNotes, [&] { montre = true; }});
    ecran(f).ButtonNotes()->click();
    ASSERT_EQ(boites->boites.size(), 1u);
    EXPECT_EQ(boites->boites[0].genre, GenreBoite::Erreur);
    EXPECT_EQ(boites->boites[0].texte, "Sagesse incorrecte Race incorrecte Classe incorrecte ");
    EXPECT_EQ(boites->boites[0].boutons, std::vector<Bouton>{Bouton::Oui});
    EXPECT_FALSE(montre);
    EXPECT_FALSE(modifie);

    ecran(f).EditSagesse()->setText("12");
    choisit(ecran(f).ComboRace(), "Nain");
    choisit(ecran(f).ComboClasse(), "Guerrier");
    modifie = false;
    ecran(f).SpeedButtonNotes()->click();
    EXPECT_TRUE(montre);
    EXPECT_FALSE(modifie);   // what the dialog changes is a step of its own
    EXPECT_EQ(boites->boites.size(), 1u);
}

TEST_F(Commandes, SortsDeMageDemandentLIntelligence)
{
    classe("Mage", {"3"});
    bool montre = false;
    fenetres.Commandes->Attache(TPersoForm::Commande::SortsDeMage, {Verifications::AvantSortsDeMage, [&] { montre = true; }});
    ecran(f).ButtonSortsDeMage()->click();
    ASSERT_EQ(boites->boites.size(), 1u);
    EXPECT_EQ(boites->boites[0].texte, "Il faut d'abord l'intelligence");
    EXPECT_FALSE(montre);
    // The test shows that any text in the intelligence field, even one space, lets the command go
    // on.
    ecran(f).EditIntelligence()->setText(" ");
    ecran(f).ButtonSortsDeMage()->click();
    EXPECT_TRUE(montre);
}

TEST_F(Commandes, FermerAvecModificationDemande)
{
    // A save that succeeds leaves the sheet unmodified; one cancelled or
    // failed does not.
    int sauvegardes = 0;
    bool reussie = false;
    // No check, and a save that counts its calls and marks the sheet saved only when reussie is
    // set, to stand for a cancelled or failed save.
    fenetres.Commandes->Attache(TPersoForm::Commande::Sauver, {nullptr, [&] {
        ++sauvegardes;
        if (reussie)
            o().MarqueSauve(o().Fichier());
    }});
    ecran(f).EditNom()->setText("Aldor");

    boites->reponses = {Bouton::Annuler};
    // Cancelling the question refuses the close, so close() returns false and the window stays.
    EXPECT_FALSE(f->close());
    ASSERT_EQ(boites->boites.size(), 1u);
    EXPECT_EQ(boites->boites[0].genre, GenreBoite::Confirmation);
    EXPECT_EQ(boites->boites[0].texte, "Sauver le personnage ?");
    EXPECT_EQ(boites->boites[0].boutons, (std::vector<Bouton>{Bouton::Oui, Bouton::Non, Bouton::Annuler}));
    EXPECT_TRUE(f->isVisible());

    boites->reponses = {Bouton::Non};
    EXPECT_TRUE(f->close());
    EXPECT_EQ(sauvegardes, 0);

    f->show();
    boites->reponses = {Bouton::Oui};
    // "Oui" runs the save, but the sheet stays modified, so quitting is refused.
    ecran(f).Quitter1()->trigger();
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(o().Modifie());
    EXPECT_EQ(sauvegardes, 1);

    reussie = true;
    boites->reponses = {Bouton::Oui};
    ecran(f).Quitter1()->trigger();
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(sauvegardes, 2);
}

TEST_F(Commandes, NouveauViderLaFiche)
{
    classe("Guerrier-Mage", {"3", "2"});
    ecran(f).EditNom()->setText("Aldor");
    ecran(f).EditForce()->setText("18");
    ecran(f).EditXtra()->setText("50");
    o().Change("test", [&](EtatPersonnage& e) { e.fiche.notes = QStringList{"à oublier"}; });

    // Cancelling the question leaves every field and the notes as they were.
    boites->reponses = {Bouton::Annuler};
    ecran(f).Nouveau1()->trigger();
    EXPECT_EQ(ecran(f).EditNom()->text(), "Aldor");
    EXPECT_EQ(o().Fiche().notes, QStringList{"à oublier"});

    boites->reponses = {Bouton::Non};
    ecran(f).Nouveau1()->trigger();
    EXPECT_EQ(o().Fiche().notes, QStringList{});
    for (QLineEdit* e : {ecran(f).EditNom(), ecran(f).EditLangues(), ecran(f).EditForce(), ecran(f).EditXtra(), ecran(f).EditNiveau1(), ecran(f).EditNiveau2()})
        EXPECT_EQ(e->text(), "") << e->objectName().toStdString();
    EXPECT_EQ(ecran(f).ComboClasse()->currentText(), "");
    EXPECT_FALSE(o().Modifie());
    // The emptied sheet is unmodified, so closing after it asks no question.
    const auto avant = boites->boites.size();
    EXPECT_TRUE(f->close());
    EXPECT_EQ(boites->boites.size(), avant);
}

// After the program entry every command has its work, no dialog is built
// yet, and the character is the empty one.
TEST_F(Commandes, CommandesSansTravail)
{
    // SansTravail lists the commands with no work attached; after the program entry it is empty.
    EXPECT_TRUE(fenetres.Commandes->SansTravail().empty());
    EXPECT_TRUE(f->findChildren<QDialog*>().isEmpty());
    EXPECT_FALSE(o().Modifie());
    EXPECT_TRUE(o().TalentsVoleurDeBase());
    EXPECT_EQ(o().Fiche().personnage, f->personnage());
}

// Experience by keyboard: the award reaches a level, whose die is shown and
// kept however often the points are typed; applied, the level, the
// experience and the hit points in one step, which undo takes back whole.
TEST_F(Commandes, LExperienceGagneeAuClavier)
{
    classe("Guerrier", {"1"});
    ecran(f).EditConstitution()->setText("16");
    ecran(f).EditPV()->setText("8");
    const Personnage avant = o().Fiche().personnage;
    // Fixing the random state makes the dice repeatable: the first roll is taken here, then the
    // state is set back for the dialog.
    Hasard::FixeEtat(3);
    const int de = Hasard::Lance(10);
    Hasard::FixeEtat(3);
    // Constitution 16 adds 2 per level; with rolls 4 then 7, the text reads +6 and +9, hit points
    // +15, and the field ends at 8 + 15 = 23.
    const QString attendu = QString("Guerrier : 0 XP, niveau 1 → 1002 XP, niveau 3\n"
                                    "    niveau 2 : d10 : %1, Constitution +2 : +%2\n"
                                    "    niveau 3 : d10 : %3, Constitution +2 : +%4\n"
                                    "Points de vie : +%5");
    QString vu;
    avecDialogue([&] { QTest::keyClick(f.get(), Qt::Key_G, Qt::ControlModifier); }, [&](QWidget* d) {
        ASSERT_EQ(d->windowTitle(), "Expérience gagnée");
        d->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(d));
        auto* points = d->findChild<QSpinBox*>("SpinPoints");
        EXPECT_EQ(d->focusWidget(), points);
        QTest::keyClicks(points, "1002");
        vu = d->findChild<QPlainTextEdit*>("MemoResultat")->toPlainText();
        // Typed again, the same dice.
        QTest::keyClick(points, Qt::Key_Backspace);
        QTest::keyClicks(points, "2");
        EXPECT_EQ(d->findChild<QPlainTextEdit*>("MemoResultat")->toPlainText(), vu);
        QTest::keyClick(points, Qt::Key_Return);
    });
    // The dice rolled in order: level 2, then level 3.
    Hasard::FixeEtat(3);
    const int de2 = Hasard::Lance(10);
    const int de3 = Hasard::Lance(10);
    EXPECT_EQ(de2, de);
    EXPECT_EQ(vu, attendu.arg(de2).arg(de2 + 2).arg(de3).arg(de3 + 2).arg(de2 + de3 + 4));
    EXPECT_EQ(ecran(f).EditNiveau1()->text(), "3");
    EXPECT_EQ(ecran(f).EditExperience1()->text(), "1002");
    EXPECT_EQ(ecran(f).EditPV()->text(), QString::number(8 + de2 + de3 + 4));
    EXPECT_EQ(o().Historique().undoText(), "l'expérience gagnée");
    o().Historique().undo();
    EXPECT_EQ(o().Fiche().personnage, avant);
    EXPECT_EQ(f->personnage(), avant);
    o().Historique().redo();
    EXPECT_EQ(ecran(f).EditPV()->text(), QString::number(8 + de2 + de3 + 4));
}

// Each command runs its own checks on an empty sheet, shows them in one box
// and changes nothing.
TEST_F(Commandes, ChaqueCommandeSesVerifications)
{
    // A pointer to a const member of EcranPrincipal, paired with the exact box text its checks
    // produce on an empty sheet.
    struct Cas { void (EcranPrincipal::*commande)() const; const char* texte; };
    const Cas cas[] = {
        {&EcranPrincipal::ButtonNWPClick, "Classe incorrecte Intelligence incorrecte "},
        {&EcranPrincipal::ButtonArmesClick, "Classe incorrecte "},
        {&EcranPrincipal::ButtonTalentsDeVoleurClick, "Dextérité incorrecte Race incorrecte "},
        {&EcranPrincipal::ButtonBardeClick, "Dextérité incorrecte Race incorrecte "},
        {&EcranPrincipal::ButtonNotesClick, "Sagesse incorrecte Race incorrecte Classe incorrecte "},
        {&EcranPrincipal::ButtonSortsDeMageClick, "Il faut d'abord l'intelligence"},
        {&EcranPrincipal::Aperuavantimpression1Click,
         "Force incorrecte Intelligence incorrecte Sagesse incorrecte Dextérité incorrecte "
         "Constitution incorrecte Charisme incorrect Beauté incorrecte Race incorrecte "
         "Classe incorrecte Sexe incorrect Alignement incorrect "},
    };
    for (const Cas& c : cas) {
        // Resetting per case makes each case's single box the first one recorded.
        boites = &PlateformeScriptee::remiseAZero();
        (ecran(f).*c.commande)();
        ASSERT_EQ(boites->boites.size(), 1u) << c.texte;
        EXPECT_EQ(boites->boites[0].genre, GenreBoite::Erreur);
        EXPECT_EQ(boites->boites[0].texte, c.texte);
        EXPECT_EQ(boites->boites[0].boutons, std::vector<Bouton>{Bouton::Oui});
        EXPECT_FALSE(o().Modifie()) << c.texte;
    }
}
