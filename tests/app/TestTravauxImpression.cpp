/*
 * Drives the character sheet's print, preview and PDF export commands end to end, on the windows
 * the program entry builds over a temporary copy of the shipped data files. The fixture fills the
 * form through its widgets and pushes the modal dialogs through avecDialogue. A scripted platform
 * answers the print and file dialogs, counts them, and records every message box. The printed
 * output lands in that platform's PDF file, whose page objects the helpers count. Each test checks
 * that file, the recorded boxes and the dialog counts. The last test runs the built program as a
 * separate process to check the command-line export and its exit codes.
 */
#include "EcranPrincipal.h"
#include "Couleurs.h"
#include "CanevasPeintre.h"
#include "Champs.h"
#include "Controles.h"
#include "DerniersCalculs.h"
#include "DonneesDeDepart.h"
#include "Fenetres.h"
#include "PersonnageOuvert.h"
#include "ListeMarquee.h"
#include "Pages.h"
#include "UnitFormArmes.h"
#include "UnitFormNWP.h"
#include "UnitFormSpheres.h"
#include "UnitFormChoixImpression.h"
#include "UnitFormNotes.h"
#include "UnitFormPreview.h"
#include "UnitFormSortsDeMage.h"
#include "UnitFormTalentsBarde.h"
#include "UnitFormTalentsVoleur.h"
#include "UnitFormPourcentage.h"
#include "UnitNouveauSortDeMage.h"
#include "UnitPerso.h"

#include "Fichiers.h"
#include "PlateformeScriptee.h"
#include "PolicesDuSysteme.h"
#include "ProgrammeDeTest.h"
#include "Saisie.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QImage>
#include <QPainter>
#include <QAction>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>

namespace {

// The windows as the program entry creates them, on a copy of the shipped
// data; printing goes to the scripted platform's PDF file.
class TravauxImpression : public ::testing::Test {
protected:
    // Copies every data file into the temporary folder first, so tests can delete one (the rule
    // file, for instance) without touching the shipped data. It then builds the program on that
    // copy and resets the platform last, so the counts and boxes each test reads start at zero.
    void SetUp() override
    {
        const QDir donnees(DossierDonnees());
        // Only plain files are copied; subfolders of the data directory are not.
        for (const QString& nom : donnees.entryList(QDir::Files))
            QFile::copy(donnees.filePath(nom), dossier.chemin(nom));
        f = std::make_unique<TPersoForm>();
        // The windows are built on the copy's root, so every file the program reads or writes
        // during the test lives under the temporary folder.
        fenetres = CreeProgramme(*f, dossier.racine());
        plateforme = &PlateformeScriptee::remiseAZero();
        // Showing and activating the form, then processing events, lets later mouse clicks and
        // modal dialogs find a live, active main window.
        f->show();
        f->activateWindow();
        QApplication::processEvents();
    }

    // Resets the shared scripted platform, so a scripted answer or a count left by this test
    // cannot reach the next one.
    void TearDown() override { PlateformeScriptee::remiseAZero(); }

    // A character that passes the full check.
    void personnage(const QString& classe, const QStringList& niveaux)
    {
        // Every field of the full check is filled: name, race, sex, alignment, all seven scores at
        // 12, class and levels. A wrong value in any of them makes the print command stop with an
        // error box instead of printing.
        ecran(f).EditNom()->setText("Arthur");
        choisit(ecran(f).ComboRace(), "Humain");
        choisit(ecran(f).ComboSexe(), "Masculin");
        choisit(ecran(f).ComboAlignement(), "Loyal Bon");
        for (QLineEdit* e : {ecran(f).EditForce(), ecran(f).EditIntelligence(), ecran(f).EditSagesse(), ecran(f).EditDexterite(),
                             ecran(f).EditConstitution(), ecran(f).EditCharisme(), ecran(f).EditBeaute()})
            e->setText("12");
        choisit(ecran(f).ComboClasse(), classe);
        // Holds three level fields, so niveaux must have at most three entries. A single-class
        // character passes one level, and a multiclass one passes one level per class.
        QLineEdit* niveau[] = {ecran(f).EditNiveau1(), ecran(f).EditNiveau2(), ecran(f).EditNiveau3()};
        // Levels past the ones given are left as they were, so calling this again with fewer
        // classes can leave an earlier level in a later field.
        for (qsizetype i = 0; i < niveaux.size(); ++i)
            niveau[i]->setText(niveaux[i]);
    }

    // "&Imprimer"; in the print choice, ticks the boxes named and clicks
    // OK (or cancels). Returns whether the print choice was shown.
    bool imprime(const QList<QCheckBox*>& cases, bool ok = true)
    {
        // Stays false when the print dialog is cancelled or the check fails, because the callback
        // below then never sees the print choice.
        bool montre = false;
        avecDialogue([&] { ecran(f).Imprimer1Click(); }, [&](QWidget* d) {
            // Any other dialog, or none, is left alone, so the caller can tell from the return
            // value whether the command reached the page choice.
            if (d != choix())
                return;
            montre = true;
            for (QCheckBox* c : cases)
                QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(8, c->height() / 2));
            // BitBtn1 confirms the chosen pages and BitBtn2 abandons them. With ok false, the
            // boxes are still ticked first, so the test shows that ticks alone print nothing.
            QTest::mouseClick(ok ? Controle<QPushButton>(choix(), "BitBtn1") : Controle<QPushButton>(choix(), "BitBtn2"), Qt::LeftButton);
        });
        return montre;
    }

    // The preview, left with its "&Imprimer"; in the print choice, when it
    // shows, ticks the boxes named and clicks OK. Returns whether the print
    // choice was shown.
    bool imprimeDepuisLApercu(const QList<QCheckBox*>& cases)
    {
        // Set only from inside the timer callback, which runs within the modal loop the preview's
        // print button opens.
        bool montre = false;
        // Gone with this call, whether the print choice showed or not.
        QObject contexte;
        // The first dialog must be the preview. The print choice opens later, from inside the
        // preview, so it cannot be met through avecDialogue.
        avecDialogue([&] { ecran(f).Aperuavantimpression1Click(); }, [&](QWidget* d) {
            ASSERT_EQ(d, apercu());
            // A zero-delay timer fires only once an event loop runs again, which here is the modal
            // loop of the print choice opened by the click below. Tying it to contexte drops the
            // timer if the function returns first, before its references to montre and cases are
            // left behind.
            QTimer::singleShot(0, &contexte, [&] {
                // When the print dialog was cancelled or no printer exists, no print choice is
                // modal, so nothing is clicked and montre stays false.
                if (QApplication::activeModalWidget() != choix())
                    return;
                montre = true;
                for (QCheckBox* c : cases)
                    QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(8, c->height() / 2));
                QTest::mouseClick(Controle<QPushButton>(choix(), "BitBtn1"), Qt::LeftButton);
            });
            // BitBtn3 is the preview's "&Imprimer". The click returns only after the whole print
            // path, including any print choice, has finished.
            QTest::mouseClick(Controle<QPushButton>(apercu(), "BitBtn3"), Qt::LeftButton);
        });
        return montre;
    }

    // A cleric-fighter-mage of level 7 with every choice made: proficiencies,
    // weapons and a specialisation, standard spheres, notes, and a third of
    // the known spells of levels 1 to 4, some failed, some without a roll.
    void lanceurDeSorts()
    {
        // All three classes are set at level 7, giving this character both mage and priest spell
        // pages.
        personnage("Clerc-Guerrier-Mage", {"7", "7", "7"});
        ecran(f).EditNom()->setText("Elminster");
        ecran(f).EditForce()->setText("18");
        ecran(f).EditXtra()->setText("45");
        ecran(f).EditIntelligence()->setText("17");
        ecran(f).EditSagesse()->setText("16");
        ecran(f).EditPV()->setText("38");
        ecran(f).EditLangues()->setText("Commun, Elfe, Nain");
        // The open character is changed directly, without its dialogs, for the choices the main
        // form has no field for.
        PersonnageOuvert& o = *fenetres.Ouvert;
        // Retouche collects the changes to the open character, and r.fin() below ends them. The
        // mark step after it needs the character in its finished state.
        Retouche r(o);
        r->competences = {3, 10, 25, 40};
        r->armes = {5, 12, 30};
        // The specialisation is the weapon at index 12 of the starting data, which is also one of
        // the three weapons chosen on the line above.
        r->specialisation = donnees().armes.at(12);
        r->spheres = ChoixStandard();
        r->notes = QStringList{"Porte l'anneau de son maître, dont il ignore encore les pouvoirs "
                                    "et l'origine véritable.",
                                    "", "Doit 300 po au temple."};
        // k counts every spell marked across the four levels. Each seventh one (k = 7, 14, ...)
        // gets no entry in sortsDeMage, which makes the "without a roll" case.
        int k = 0;
        // A copy of the catalogue's marks, extended here and then handed back whole through
        // MarquesDeLaFenetre.
        MarquesSorts marques = fenetres.Catalogue->Etat().marques;
        for (int niveau = 1; niveau <= 4; ++niveau) {
            const QStringList& liste = fenetres.Catalogue->Etat().catalogue[std::size_t(niveau - 1)];
            // Stepping by 3 marks indices 0, 3, 6, ..., about a third of each level's list. A list
            // of 10 spells gives 4 marks.
            for (int i = 0; i < liste.size(); i += 3) {
                marques[std::size_t(niveau - 1)].append(i);
                // Every other spell is stored as its first field, "&", and a roll between 0 and
                // 99. k = 1 gives 20 and k = 2 gives 33, and the rolls of 99 or less read as
                // failed for a low chance.
                if (++k % 7 != 0)
                    r->sortsDeMage[std::size_t(niveau - 1)].append(Champ1(liste[i]) + "&"
                                                                       + QString::number((7 + 13 * k) % 100));
            }
        }
        // The marks as the spell window leaves them: some without a roll.
        r.fin();
        // Applies the marks the way the spell window would on closing, so the spells without a
        // roll stay marked but have no stored roll.
        MarquesDeLaFenetre(*fenetres.Catalogue, marques, o);
    }

    // Returns an empty array when the platform's file does not exist, so the page count reads 0
    // for a print that never ran.
    QByteArray pdf() const
    {
        QFile fichier(plateforme->fichierImprime());
        return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray();
    }
    int pagesDuPdf() const
    {
        // Counts the page objects. "/Page" must be followed by something other than "s", so the
        // "/Pages" tree node is not counted.
        return int(QString::fromLatin1(pdf()).count(QRegularExpression("/Type\\s*/Page[^s]")));
    }

    // Temporary folder holding the copied data and every file the tests write. It is declared
    // first, so it outlives the form and windows built on it.
    DossierTemporaire dossier;
    // The main form, owned here. The dialogs built later are its children and go with it.
    std::unique_ptr<TPersoForm> f;
    Fenetres fenetres;
    PersonnageOuvert& o() const { return *fenetres.Ouvert; }
    DerniersCalculs& calc() const { return *fenetres.Calculs; }
    const DonneesDeDepart& donnees() const { return *fenetres.Donnees; }
    // The dialogs, created at their first use.
    TFormChoixImpression* choix() const { return &fenetres.FormChoixImpression(); }
    TFormPreview* apercu() const { return &fenetres.FormPreview(); }
    // Points at the platform's singleton, set in SetUp. Some tests set it again from remiseAZero
    // before scripting a new case.
    PlateformeScriptee* plateforme = nullptr;
};

// No dialog exists at start; each is built, once, a child of the main window,
// when it is first asked for.
TEST_F(TravauxImpression, ChaqueDialogueConstruitASaPremiereDemande)
{
    // Lists only the dialogs among the main form's direct children, in creation order, which the
    // checks below compare against.
    auto dialogues = [&] {
        QStringList noms;
        for (QObject* o : f->children())
            if (auto* w = qobject_cast<QDialog*>(o))
                noms.append(w->objectName());
        return noms;
    };
    // Nothing has asked for a dialog yet, so none exists, not even those the printing commands
    // use.
    EXPECT_EQ(dialogues(), QStringList{});
    const std::pair<std::function<QDialog*()>, const char*> cas[] = {
        {[&] { return &fenetres.FormPreview(); }, "FormPreview"},
        {[&] { return &fenetres.FormNWP(); }, "FormNWP"},
        {[&] { return &fenetres.FormArmes(); }, "FormArmes"},
        {[&] { return &fenetres.FormTalentsVoleur(); }, "FormTalentsVoleur"},
        {[&] { return &fenetres.FormSpheres(); }, "FormSpheres"},
        {[&] { return &fenetres.FormNotes(); }, "FormNotes"},
        {[&] { return &fenetres.FormTalentsBarde(); }, "FormTalentsBarde"},
        {[&] { return &fenetres.FormChoixImpression(); }, "FormChoixImpression"},
        {[&] { return &fenetres.FormPourcentage(); }, "FormPourcentage"},
        {[&] { return &fenetres.FormNouveauSortDeMage(); }, "FormNouveauSortDeMage"},
        {[&] { return &fenetres.FormSortsDeMage(); }, "FormSortsDeMage"},
    };
    QStringList attendus;
    // Asks for each dialog in turn. After each request, exactly the dialogs asked for so far must
    // exist, in that order.
    for (const auto& [demande, nom] : cas) {
        QDialog* d = demande();
        attendus.append(nom);
        EXPECT_EQ(d->objectName(), nom);
        EXPECT_EQ(d->parent(), f.get());
        // A second request returns the same object and adds no new child, as the next line checks.
        EXPECT_EQ(demande(), d) << nom;
        EXPECT_EQ(dialogues(), attendus);
    }
    // The catalogue read at start is the one the spell dialog shows.
    const EtatCatalogue& catalogue = fenetres.Catalogue->Etat();
    // The spell dialog, as first built, shows the catalogue, marks and percentages loaded at
    // start, with the last flag false.
    EXPECT_EQ(fenetres.FormSortsDeMage().Vu(),
              (DemandeCatalogue{catalogue.catalogue, catalogue.marques, catalogue.pourcent, false}));
    EXPECT_FALSE(catalogue.catalogue[0].isEmpty());
}

TEST_F(TravauxImpression, LeChoixDesPagesEtSesControles)
{
    EXPECT_EQ(choix()->windowTitle(), "Impression...");
    // The page choice has neither a minimize nor a maximize button.
    EXPECT_FALSE(choix()->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    struct Cas {
        QWidget* controle;
        const char* nom;
        const char* texte;
    };
    // The four page kinds, each with its name and its French caption. The print and preview tests
    // tick them by these names.
    const Cas cas[] = {
        {Controle<QCheckBox>(choix(), "CheckBoxPage1"), "CheckBoxPage1", "Page 1 : Caractéristiques"},
        {Controle<QCheckBox>(choix(), "CheckBoxPage2"), "CheckBoxPage2", "Page 2 : Equipement et notes"},
        {Controle<QCheckBox>(choix(), "CheckBoxSortsMage"), "CheckBoxSortsMage", "Sorts de mage"},
        {Controle<QCheckBox>(choix(), "CheckBoxSortsPretre"), "CheckBoxSortsPretre", "Sorts de prêtre"},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(c.controle->objectName(), c.nom);
        EXPECT_EQ(static_cast<QCheckBox*>(c.controle)->text(), c.texte);
    }
    EXPECT_EQ(Controle<QLabel>(choix(), "Label1")->text(), "Choisissez la ou les pages à imprimer...");
    // What to do, said as the dialog opens.
    EXPECT_EQ(choix()->accessibleDescription(), "Choisissez la ou les pages à imprimer...");
    // The hint is drawn in the red that RougeLisible derives from the dialog's own palette.
    EXPECT_EQ(Controle<QLabel>(choix(), "Label1")->palette().color(QPalette::WindowText), RougeLisible(choix()->palette()));
    EXPECT_EQ(Controle<QPushButton>(choix(), "BitBtn1")->toolTip(), "Impression des pages sélectionnées");
    EXPECT_EQ(Controle<QPushButton>(choix(), "BitBtn2")->toolTip(), "Abandon de l'impression");
    EXPECT_EQ(Controle<QPushButton>(choix(), "BitBtn1")->objectName(), "BitBtn1");
    EXPECT_EQ(Controle<QPushButton>(choix(), "BitBtn2")->objectName(), "BitBtn2");
}

// The spell boxes follow the class and level; every opening starts with
// nothing ticked (the previous opening ticked the two page boxes).
TEST_F(TravauxImpression, CasesOffertesSelonLaClasseEtDecocheesAChaqueOuverture)
{
    struct Cas {
        const char* classe;
        QStringList niveaux;
        bool mage, pretre;
    };
    // Each case sets a class and its levels and says which spell boxes are enabled. A Paladin gets
    // the priest box at level 9 but not at 8, a Ranger at 8 but not at 7, and a Druid already at
    // 2.
    const Cas cas[] = {
        {"Guerrier", {"5"}, false, false}, {"Mage", {"3"}, true, false},  {"Barde", {"5"}, false, false},
        {"Paladin", {"8"}, false, false},  {"Paladin", {"9"}, false, true}, {"Ranger", {"7"}, false, false},
        {"Ranger", {"8"}, false, true},    {"Druide", {"2"}, false, true},  {"Clerc-Mage", {"1", "1"}, true, true},
    };
    for (const Cas& c : cas) {
        personnage(c.classe, c.niveaux);
        bool vu = false;
        avecDialogue([&] { ecran(f).Imprimer1Click(); }, [&](QWidget* d) {
            ASSERT_EQ(d, choix()) << c.classe;
            vu = true;
            EXPECT_TRUE(Controle<QCheckBox>(choix(), "CheckBoxPage1")->isEnabled());
            EXPECT_TRUE(Controle<QCheckBox>(choix(), "CheckBoxPage2")->isEnabled());
            EXPECT_EQ(Controle<QCheckBox>(choix(), "CheckBoxSortsMage")->isEnabled(), c.mage) << c.classe << " " << c.niveaux.join("-");
            EXPECT_EQ(Controle<QCheckBox>(choix(), "CheckBoxSortsPretre")->isEnabled(), c.pretre) << c.classe << " " << c.niveaux.join("-");
            for (QCheckBox* b : {Controle<QCheckBox>(choix(), "CheckBoxPage1"), Controle<QCheckBox>(choix(), "CheckBoxPage2"), Controle<QCheckBox>(choix(), "CheckBoxSortsMage"),
                                 Controle<QCheckBox>(choix(), "CheckBoxSortsPretre")})
                EXPECT_FALSE(b->isChecked()) << c.classe;
            // The dialog opens with the focus on the OK button.
            EXPECT_EQ(choix()->focusWidget(), Controle<QPushButton>(choix(), "BitBtn1"));
            // The two page boxes are ticked and the dialog is then cancelled, so the next case's
            // opening proves that ticks from an earlier opening are cleared.
            Controle<QCheckBox>(choix(), "CheckBoxPage1")->setChecked(true);
            Controle<QCheckBox>(choix(), "CheckBoxPage2")->setChecked(true);
            // BitBtn2 abandons, so none of these cases prints.
            QTest::mouseClick(Controle<QPushButton>(choix(), "BitBtn2"), Qt::LeftButton);
        });
        EXPECT_TRUE(vu);
    }
    // Nine cancelled choices leave no output file and no message box.
    EXPECT_FALSE(QFile::exists(plateforme->fichierImprime()));
    EXPECT_TRUE(plateforme->boites.empty());
}

// One document of the kinds ticked: a cleric-mage with no spell marked and
// no sphere has one page of each kind.
TEST_F(TravauxImpression, UnDocumentDesPagesCochees)
{
    // A level-1 cleric-mage has no spells marked and no spheres, so each of the four kinds prints
    // on exactly one page. With all four ticked, the total is 4.
    personnage("Clerc-Mage", {"1", "1"});
    struct Cas {
        QList<QCheckBox*> cases;
        int pages;
    };
    const Cas cas[] = {
        {{Controle<QCheckBox>(choix(), "CheckBoxPage1")}, 1},
        {{Controle<QCheckBox>(choix(), "CheckBoxSortsPretre")}, 1},
        {{Controle<QCheckBox>(choix(), "CheckBoxPage1"), Controle<QCheckBox>(choix(), "CheckBoxSortsPretre")}, 2},
        {{Controle<QCheckBox>(choix(), "CheckBoxSortsMage"), Controle<QCheckBox>(choix(), "CheckBoxPage2")}, 2},
        {{Controle<QCheckBox>(choix(), "CheckBoxSortsPretre"), Controle<QCheckBox>(choix(), "CheckBoxSortsMage"), Controle<QCheckBox>(choix(), "CheckBoxPage2"), Controle<QCheckBox>(choix(), "CheckBoxPage1")}, 4},
    };
    for (const Cas& c : cas) {
        // Each case starts from a fresh platform, so the dialog count and the file reflect only
        // this print.
        PlateformeScriptee::remiseAZero();
        ASSERT_TRUE(imprime(c.cases));
        EXPECT_EQ(pagesDuPdf(), c.pages);
        EXPECT_EQ(plateforme->dialoguesImpression, 1);
        EXPECT_TRUE(plateforme->boites.empty());
    }
    // The document's title.
    QByteArray titre;
    // Each character is written as two bytes, high byte first, which is how the title string is
    // expected to appear inside the PDF.
    for (QChar c : QStringLiteral("Personnage de Vardel"))
        titre.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xff));
    EXPECT_TRUE(pdf().contains(titre));
}

// "Annuler" in the print dialog ends the command: no check, no choice of
// pages, nothing printed, no box; an empty sheet shows no error list.
TEST_F(TravauxImpression, LeDialogueDImpressionAnnuleArreteTout)
{
    // The scripted print dialog answers "Annuler" on its next opening.
    plateforme->reponsesImpression = {false};
    EXPECT_FALSE(imprime({Controle<QCheckBox>(choix(), "CheckBoxPage2")}));
    EXPECT_EQ(plateforme->dialoguesImpression, 1);
    EXPECT_TRUE(plateforme->boites.empty());

    // Even with a sheet that passes the check, a cancelled print dialog prints nothing and shows
    // no box.
    personnage("Guerrier", {"5"});
    plateforme->reponsesImpression = {false};
    EXPECT_FALSE(imprime({Controle<QCheckBox>(choix(), "CheckBoxPage2")}));
    EXPECT_FALSE(QFile::exists(plateforme->fichierImprime()));
    EXPECT_TRUE(plateforme->boites.empty());

    // Confirmed, the same sheet prints.
    ASSERT_TRUE(imprime({Controle<QCheckBox>(choix(), "CheckBoxPage2")}));
    EXPECT_EQ(pagesDuPdf(), 1);
}

TEST_F(TravauxImpression, RienNEstImprimeSansCaseNiApresAnnulation)
{
    personnage("Guerrier", {"5"});
    // The page choice is abandoned after a tick, and the second print is confirmed with nothing
    // ticked. Both reach the choice, and neither writes a file.
    ASSERT_TRUE(imprime({Controle<QCheckBox>(choix(), "CheckBoxPage1")}, false));
    ASSERT_TRUE(imprime({}));
    EXPECT_FALSE(QFile::exists(plateforme->fichierImprime()));
    EXPECT_TRUE(plateforme->boites.empty());
}

// The print dialog comes first, then the full check; a sheet that fails it
// reaches neither the print choice nor the printer.
TEST_F(TravauxImpression, LaVerificationSuitLeDialogueDImpression)
{
    // Only the class is set. Every score, race, sex, alignment and level stays empty, and each one
    // adds its own phrase to the error text.
    choisit(ecran(f).ComboClasse(), "Guerrier");
    // Marks the character as saved, so the final check shows that the failed print did not mark it
    // as changed.
    o().MarqueSauve(o().Fichier());
    EXPECT_FALSE(imprime({Controle<QCheckBox>(choix(), "CheckBoxPage1")}));
    EXPECT_EQ(plateforme->dialoguesImpression, 1);
    // A single error box, with a single "Oui" button, carries the whole list of failures joined
    // with spaces.
    ASSERT_EQ(plateforme->boites.size(), 1u);
    EXPECT_EQ(plateforme->boites[0].genre, GenreBoite::Erreur);
    EXPECT_EQ(plateforme->boites[0].texte,
              "Force incorrecte Intelligence incorrecte Sagesse incorrecte Dextérité incorrecte "
              "Constitution incorrecte Charisme incorrect Beauté incorrecte Race incorrecte "
              "Sexe incorrect Alignement incorrect Niveau incorrect (doit être entre 1 et 20) ");
    EXPECT_EQ(plateforme->boites[0].boutons, std::vector<Bouton>{Bouton::Oui});
    EXPECT_FALSE(QFile::exists(plateforme->fichierImprime()));
    EXPECT_FALSE(o().Modifie());
}

TEST_F(TravauxImpression, UneImprimanteQuiNePeutCommencerLeDit)
{
    personnage("Guerrier", {"5"});
    // The output is pointed into a folder that does not exist, so starting the print job fails.
    QPrinter& imprimante = plateforme->imprimante();
    const QString nom = dossier.chemin("absent/fiche.pdf");
    imprimante.setOutputFileName(nom);
    imprime({Controle<QCheckBox>(choix(), "CheckBoxPage1")});
    // Puts the printer back on the platform's own file, so the rest of the test does not depend on
    // the missing folder.
    imprimante.setOutputFileName(plateforme->fichierImprime());
    ASSERT_EQ(plateforme->boites.size(), 1u);
    EXPECT_EQ(plateforme->boites[0].genre, GenreBoite::Erreur);
    EXPECT_EQ(plateforme->boites[0].texte, "Ne peut créer le fichier " + QDir::toNativeSeparators(nom) +
                                               "\nDossier introuvable : " +
                                               QDir::toNativeSeparators(dossier.chemin("absent")));
}

// Printing refreshes what the main sheet prints: the adjustments, the saving
// throws and the standard notes go back to the windows.
TEST_F(TravauxImpression, LaFicheImprimeeRafraichitSesValeurs)
{
    personnage("Guerrier", {"5"});
    // Before any print, the computed figures are empty. Printing the first page is what fills
    // them.
    ASSERT_TRUE(calc().DerniersChiffres.Ajustements[0].isEmpty());
    ASSERT_TRUE(calc().DerniersChiffres.NotesStandard.isEmpty());
    ASSERT_TRUE(imprime({Controle<QCheckBox>(choix(), "CheckBoxPage1")}));
    // With every score at 12, as personnage sets, the first adjustment comes out as "0".
    EXPECT_EQ(calc().DerniersChiffres.Ajustements[0], "0");
    EXPECT_FALSE(calc().DerniersChiffres.JetsDeProtection[0].isEmpty());
    EXPECT_FALSE(calc().DerniersChiffres.NotesStandard.isEmpty());
}

// The preview, in the order a user goes through it.
TEST_F(TravauxImpression, LApercuNavigueEntreSesPages)
{
    // A level-3 mage gives a three-page preview, enough to test both ends of the navigation.
    personnage("Mage", {"3"});
    bool vu = false;
    avecDialogue([&] { ecran(f).Aperuavantimpression1Click(); }, [&](QWidget* d) {
        ASSERT_EQ(d, apercu());
        vu = true;
        // The caption follows the page painted.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(apercu()));
        EXPECT_TRUE(apercu()->windowState() & Qt::WindowMaximized);
        EXPECT_EQ(Controle<QWidget>(apercu(), "PaintBoxPreview")->objectName(), "PaintBoxPreview");
        // The painted page has a fixed size of 755 by 1250, and the scroll box moves 10 pixels per
        // step.
        EXPECT_EQ(Controle<QWidget>(apercu(), "PaintBoxPreview")->size(), QSize(755, 1250));
        EXPECT_EQ(Controle<QScrollArea>(apercu(), "ScrollBox1")->verticalScrollBar()->singleStep(), 10);
        EXPECT_EQ(apercu()->Etat().NombreDePages, 3);
        EXPECT_EQ(apercu()->windowTitle(), "Aperçu avant Impression --- Page 1");
        EXPECT_FALSE(Controle<QPushButton>(apercu(), "ButtonPrecedent")->isEnabled());
        EXPECT_TRUE(Controle<QPushButton>(apercu(), "ButtonSuivant")->isEnabled());
        struct Pas {
            QPushButton* bouton;
            int page;
            bool precedent, suivant;
        };
        const Pas pas[] = {
            {Controle<QPushButton>(apercu(), "ButtonSuivant"), 2, true, true},
            {Controle<QPushButton>(apercu(), "ButtonSuivant"), 3, true, false},
            {Controle<QPushButton>(apercu(), "ButtonPrecedent"), 2, true, true},
            {Controle<QPushButton>(apercu(), "ButtonPrecedent"), 1, false, true},
        };
        for (const Pas& p : pas) {
            QTest::mouseClick(p.bouton, Qt::LeftButton);
            EXPECT_EQ(apercu()->Etat().PageCourante, p.page);
            EXPECT_EQ(apercu()->windowTitle(), "Aperçu avant Impression --- Page " + QString::number(p.page));
            // The Tab stop that scrolls the page says which page it is.
            EXPECT_EQ(Controle<QScrollArea>(apercu(), "ScrollBox1")->accessibleName(), apercu()->Etat().NomDeLaPage());
            EXPECT_TRUE(apercu()->Etat().NomDeLaPage().startsWith("Page " + QString::number(p.page) + " sur 3 : "));
            EXPECT_EQ(Controle<QPushButton>(apercu(), "ButtonPrecedent")->isEnabled(), p.precedent) << p.page;
            EXPECT_EQ(Controle<QPushButton>(apercu(), "ButtonSuivant")->isEnabled(), p.suivant) << p.page;
        }
        // Leaves the preview on page 2 before closing, so the next opening has to reset it to page
        // 1.
        QTest::mouseClick(Controle<QPushButton>(apercu(), "ButtonSuivant"), Qt::LeftButton);
        QTest::mouseClick(Controle<QPushButton>(apercu(), "BitBtn2"), Qt::LeftButton);
    });
    EXPECT_TRUE(vu);
    // OK only closes the preview. It prints nothing and never opens the print dialog.
    EXPECT_FALSE(apercu()->isVisible());
    EXPECT_FALSE(QFile::exists(plateforme->fichierImprime()));
    EXPECT_EQ(plateforme->dialoguesImpression, 0);
    // The sheet it drew refreshed the figures of the main window.
    EXPECT_EQ(calc().DerniersChiffres.Ajustements[0], "0");
    EXPECT_FALSE(calc().DerniersChiffres.JetsDeProtection[0].isEmpty());

    // The next opening starts again at page 1.
    avecDialogue([&] { ecran(f).Aperuavantimpression1Click(); }, [&](QWidget*) {
        // A second opening starts again at page 1 with the buttons to match, even though the first
        // was closed on page 2.
        EXPECT_EQ(apercu()->Etat().PageCourante, 1);
        EXPECT_EQ(apercu()->windowTitle(), "Aperçu avant Impression --- Page 1");
        EXPECT_FALSE(Controle<QPushButton>(apercu(), "ButtonPrecedent")->isEnabled());
        EXPECT_TRUE(Controle<QPushButton>(apercu(), "ButtonSuivant")->isEnabled());
        QTest::keyClick(apercu(), Qt::Key_Escape);
    });
    EXPECT_FALSE(apercu()->isVisible());
}

TEST_F(TravauxImpression, LApercuCompteLesPagesSelonLaClasse)
{
    struct Cas {
        const char* classe;
        QStringList niveaux;
        int pages;
    };
    // Page counts follow class and level. A Paladin goes from 2 to 3 pages between levels 8 and 9,
    // a Bard between levels 1 and 2, and the level-1 cleric-mage reaches 4.
    const Cas cas[] = {
        {"Guerrier", {"5"}, 2}, {"Paladin", {"8"}, 2}, {"Paladin", {"9"}, 3},
        {"Ranger", {"8"}, 3},   {"Barde", {"1"}, 2},   {"Barde", {"2"}, 3},
        {"Clerc-Mage", {"1", "1"}, 4},
    };
    for (const Cas& c : cas) {
        personnage(c.classe, c.niveaux);
        int pages = 0;
        avecDialogue([&] { ecran(f).Aperuavantimpression1Click(); }, [&](QWidget* d) {
            ASSERT_EQ(d, apercu());
            pages = apercu()->Etat().NombreDePages;
            // Closes the preview without navigating. Only the count is needed.
            apercu()->reject();
        });
        EXPECT_EQ(pages, c.pages) << c.classe << " " << c.niveaux.join("-");
    }
}

// The preview's "&Imprimer" is the command "&Imprimer": the same print
// dialog, the same end on its "Annuler" or without a printer, the same
// document.
TEST_F(TravauxImpression, LApercuImprimeCommeLaCommandeImprimer)
{
    personnage("Guerrier", {"5"});
    struct Cas {
        const char* nom;
        bool imprimante, confirme;
        int dialogues;
        bool choixMontre;
        int pages;
    };
    // Each case runs through both paths. With no printer, neither path opens the print dialog or
    // the page choice, and each shows one warning box instead.
    const Cas cas[] = {
        {"confirmé", true, true, 1, true, 1},
        {"annulé", true, false, 1, false, 0},
        {"sans imprimante", false, true, 0, false, 0},
    };
    const std::pair<const char*, std::function<bool()>> chemins[] = {
        {"commande", [&] { return imprime({Controle<QCheckBox>(choix(), "CheckBoxPage2")}); }},
        {"aperçu", [&] { return imprimeDepuisLApercu({Controle<QCheckBox>(choix(), "CheckBoxPage2")}); }},
    };
    for (const Cas& c : cas) {
        for (const auto& [chemin, imprimeLa] : chemins) {
            // A fresh platform for every path of every case, so the counts of one run do not add
            // up with the next.
            plateforme = &PlateformeScriptee::remiseAZero();
            // sansImprimante makes the platform report no printer installed, and
            // reponsesImpression scripts the print dialog's answer.
            plateforme->sansImprimante = !c.imprimante;
            plateforme->reponsesImpression = {c.confirme};
            EXPECT_EQ(imprimeLa(), c.choixMontre) << chemin << ", " << c.nom;
            EXPECT_EQ(plateforme->dialoguesImpression, c.dialogues) << chemin << ", " << c.nom;
            EXPECT_EQ(pagesDuPdf(), c.pages) << chemin << ", " << c.nom;
            // With a printer, confirmed or cancelled, no box may appear. Only the no-printer case
            // checks the warning.
            if (c.imprimante) {
                EXPECT_TRUE(plateforme->boites.empty()) << chemin << ", " << c.nom;
                continue;
            }
            ASSERT_EQ(plateforme->boites.size(), 1u) << chemin;
            EXPECT_EQ(plateforme->boites[0].genre, GenreBoite::Avertissement);
            EXPECT_EQ(plateforme->boites[0].texte, "Aucune imprimante n'est installée. Utilisez « Exporter en PDF... ».");
            EXPECT_EQ(plateforme->boites[0].boutons, std::vector<Bouton>{Bouton::OK});
        }
    }
}

TEST_F(TravauxImpression, ImprimerDepuisLApercuPasseAuChoixDesPages)
{
    personnage("Guerrier", {"5"});
    QWidget* second = nullptr;
    avecDialogue([&] { ecran(f).Aperuavantimpression1Click(); }, [&](QWidget* d) {
        ASSERT_EQ(d, apercu());
        // The timer is tied to the page choice, which lives as long as the form, and fires inside
        // the modal loop opened by the click below.
        QTimer::singleShot(0, choix(), [&] {
            second = QApplication::activeModalWidget();
            if (second != choix())
                return;
            Controle<QCheckBox>(choix(), "CheckBoxPage2")->setChecked(true);
            QTest::mouseClick(Controle<QPushButton>(choix(), "BitBtn1"), Qt::LeftButton);
        });
        // The preview's "&Imprimer" opens the print dialog and then the page choice. The timer
        // records which widget was modal at that point.
        QTest::mouseClick(Controle<QPushButton>(apercu(), "BitBtn3"), Qt::LeftButton);
    });
    EXPECT_EQ(second, choix());
    EXPECT_EQ(plateforme->dialoguesImpression, 1);
    EXPECT_EQ(pagesDuPdf(), 1);
}

TEST_F(TravauxImpression, LApercuSansSesReglesNeSOuvrePas)
{
    personnage("Guerrier", {"5"});
    // Removing the rule file before opening makes the preview fail before showing anything.
    QFile::remove(dossier.chemin("Vardel.Aju"));
    avecDialogue([&] { ecran(f).Aperuavantimpression1Click(); }, [&](QWidget* d) { EXPECT_EQ(d, nullptr); });
    ASSERT_EQ(plateforme->boites.size(), 1u);
    EXPECT_EQ(plateforme->boites[0].genre, GenreBoite::Erreur);
    EXPECT_EQ(plateforme->boites[0].texte, "Ne peut ouvrir le fichier " + QDir::toNativeSeparators(dossier.chemin("Vardel.Aju")));
    // After the failure, the main window's cursor is the arrow again.
    EXPECT_EQ(f->cursor().shape(), Qt::ArrowCursor);
}

// Counts the breaks of the spell pages, drawing nothing anyone sees.
struct Sauts : Pagination {
    // Number of page breaks asked for while drawing.
    int sauts = 0;
    // Counts each break, clears the page so the next part draws on a blank one, and returns true,
    // so drawing goes on to the end.
    bool NouvellePage(PageDeDessin& page) override
    {
        ++sauts;
        page.Efface();
        return true;
    }
};

// A full caster printed whole: the document holds the sheet, the possessions,
// and the spell pages as many as their breaks at the printer's size make.
// With VARDEL_RENDU naming a folder, the PDF and a picture of every preview
// page (as the screen shows it) are left there to be looked at.
TEST_F(TravauxImpression, UnLanceurDeSortsImprimeEtApercu)
{
    lanceurDeSorts();
    ASSERT_TRUE(imprime({Controle<QCheckBox>(choix(), "CheckBoxPage1"), Controle<QCheckBox>(choix(), "CheckBoxPage2"), Controle<QCheckBox>(choix(), "CheckBoxSortsMage"),
                         Controle<QCheckBox>(choix(), "CheckBoxSortsPretre")}));
    ASSERT_TRUE(plateforme->boites.empty());

    QPrinter& imprimante = plateforme->imprimante();
    // A 1 by 1 image takes the drawing, so nothing is kept, while the text still measures as it
    // would on the printer.
    QImage image(1, 1, QImage::Format_RGB32);
    // Converts the printer's dots per inch to dots per metre, since 1 inch is 0.0254 m. At 96 dpi,
    // this gives qRound(3779.5) = 3780.
    image.setDotsPerMeterX(qRound(imprimante.logicalDpiX() / 0.0254));
    image.setDotsPerMeterY(qRound(imprimante.logicalDpiY() / 0.0254));
    // The two counters measure how many breaks the mage spell book and the priest spells make.
    Sauts livre, pretre;
    {
        QPainter peintre(&image);
        CanevasPeintre canevas(peintre);
        // The page is given the printer's width and height, so the breaks come at the same places
        // as in the print job.
        PageDeDessin page(canevas, imprimante.width(), imprimante.height());
        DonneesImpression d;
        d.Perso = f->personnage();
        for (int niveau = 1; niveau <= 9; ++niveau)
            d.SortsDeMage[std::size_t(niveau - 1)] = SortsMarques(fenetres.Catalogue->Etat(), niveau);
        d.SortsDeMageParNiveau = o().Fiche().sortsDeMage;
        d.ChanceApprentissage = ChanceApprentissageDe(d.Perso);
        const ChiffresImprimes& chiffres = calc().DerniersChiffres;   // as the print job built them
        ASSERT_FALSE(chiffres.SortsDeClercParNiveau[0].isEmpty());
        // Draws both spell kinds only to count their breaks. The priest page uses the figures the
        // print job left in DerniersChiffres.
        DessineLivreDeSorts(page, d, livre);
        DessineSortsDePretre(page, d, chiffres, pretre);
    }
    EXPECT_GE(livre.sauts, 1);
    // The two main pages, then each spell kind's first page plus one page per break. With 2 book
    // breaks and no priest break, this gives 2 + 1 + 2 + 1 + 0 = 6.
    EXPECT_EQ(pagesDuPdf(), 2 + 1 + livre.sauts + 1 + pretre.sauts);

    // When the variable is unset or empty, no file is copied and no screen is grabbed.
    const QString rendu = qEnvironmentVariable("VARDEL_RENDU");
    if (!rendu.isEmpty()) {
        QFile::remove(QDir(rendu).filePath("fiche.pdf"));
        QFile::copy(plateforme->fichierImprime(), QDir(rendu).filePath("fiche.pdf"));
    }
    int pages = 0;
    avecDialogue([&] { ecran(f).Aperuavantimpression1Click(); }, [&](QWidget* d) {
        ASSERT_EQ(d, apercu());
        pages = apercu()->Etat().NombreDePages;
        for (int n = 1; n <= pages; ++n) {
            if (n > 1)
                QTest::mouseClick(Controle<QPushButton>(apercu(), "ButtonSuivant"), Qt::LeftButton);
            if (!rendu.isEmpty()) {
                // Waits long enough for the newly shown page to be painted before the whole screen
                // is saved to apercu-N.png.
                QTest::qWait(300);
                apercu()->screen()->grabWindow(0).save(QDir(rendu).filePath(QStringLiteral("apercu-%1.png").arg(n)));
            }
        }
        // After stepping through every page, the next button must be disabled, which shows the
        // count and the navigation agree.
        EXPECT_FALSE(Controle<QPushButton>(apercu(), "ButtonSuivant")->isEnabled());
        apercu()->reject();
    });
    // The preview of this caster has at least the sheet, the possessions and one page of each
    // spell kind.
    EXPECT_GE(pages, 5);
}

// A rule file gone while the preview is open: the page stays as far as it
// was drawn and the failure is told once, after the paint.
TEST_F(TravauxImpression, UnEchecEnPeignantLApercuEstDitUneFois)
{
    personnage("Guerrier", {"5"});
    avecDialogue([&] { ecran(f).Aperuavantimpression1Click(); }, [&](QWidget* d) {
        ASSERT_EQ(d, apercu());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(apercu()));
        // The rule file disappears while the preview is open, so the next repaint fails partway
        // through.
        QFile::remove(dossier.chemin("Vardel.Aju"));
        // Two round trips force several repaints. Each can fail, yet the test expects a single box
        // and the preview still open.
        for (int i = 0; i < 2; ++i) {
            QTest::mouseClick(Controle<QPushButton>(apercu(), "ButtonSuivant"), Qt::LeftButton);
            QTest::mouseClick(Controle<QPushButton>(apercu(), "ButtonPrecedent"), Qt::LeftButton);
            QApplication::processEvents();
        }
        EXPECT_TRUE(apercu()->isVisible());
        apercu()->reject();
    });
    // The failure, repeated over several repaints, is reported by exactly one error box.
    ASSERT_EQ(plateforme->boites.size(), 1u);
    EXPECT_EQ(plateforme->boites[0].genre, GenreBoite::Erreur);
    EXPECT_EQ(plateforme->boites[0].texte, "Ne peut ouvrir le fichier " + QDir::toNativeSeparators(dossier.chemin("Vardel.Aju")));
}

TEST_F(TravauxImpression, LesBoutonsDeLApercu)
{
    struct Cas {
        QPushButton* bouton;
        const char* nom;
        const char* texte;
        const char* bulle;
    };
    const Cas cas[] = {
        {Controle<QPushButton>(apercu(), "ButtonPrecedent"), "ButtonPrecedent", "&Précédent", "Page précédente"},
        {Controle<QPushButton>(apercu(), "BitBtn2"), "BitBtn2", "OK", "Retour au personnage"},
        {Controle<QPushButton>(apercu(), "BitBtn3"), "BitBtn3", "&Imprimer", "Impression du personnage"},
        {Controle<QPushButton>(apercu(), "ButtonSuivant"), "ButtonSuivant", "&Suivant", "Page suivante"},
    };
    // Activating the layout sets the buttons' positions, so their x coordinates can be compared
    // before the dialog is shown.
    apercu()->layout()->activate();
    int x = -1;
    // The order of the table is the order on screen: each button must lie strictly right of the
    // one before it.
    for (const Cas& c : cas) {
        EXPECT_EQ(c.bouton->objectName(), c.nom);
        EXPECT_EQ(c.bouton->text(), c.texte);
        EXPECT_EQ(c.bouton->toolTip(), c.bulle);
        // One row, in this order, above the scroll box.
        EXPECT_GT(c.bouton->x(), x) << c.nom;
        x = c.bouton->x();
    }
    // OK is the default button, so Enter closes the preview.
    EXPECT_TRUE(Controle<QPushButton>(apercu(), "BitBtn2")->isDefault());
}

}

// A printer that refuses a new page halfway through the job: the job stops
// there and says so, as every other failure of printing does, instead of
// drawing the next kinds over the page before.
TEST_F(TravauxImpression, UneImprimanteQuiRefuseUnePageLeDit)
{
    personnage("Guerrier", {"5"});
    // The platform refuses any new page, so after the first page the second one cannot begin.
    plateforme->nouvellesPagesAccordees = 0;
    imprime({Controle<QCheckBox>(choix(), "CheckBoxPage1"), Controle<QCheckBox>(choix(), "CheckBoxPage2")});
    ASSERT_EQ(plateforme->boites.size(), 1u);
    EXPECT_EQ(plateforme->boites[0].genre, GenreBoite::Erreur);
    // The refusal ends the job with one error box, naming the output file and a possible full or
    // read-only disk.
    EXPECT_EQ(plateforme->boites[0].texte, "Ne peut créer le fichier " +
                                               QDir::toNativeSeparators(plateforme->fichierImprime()) +
                                               "\nLe disque est peut-être plein, ou en lecture seule");
}

// "Exporter en PDF...": the checks of printing, the same print choice, the
// file named with the character's name, and exactly the pages printing to a
// file gives, with no print dialog.
TEST_F(TravauxImpression, LExportPDFDonneLesPagesDeLImpression)
{
    lanceurDeSorts();
    const QList<QCheckBox*> toutes = {Controle<QCheckBox>(choix(), "CheckBoxPage1"), Controle<QCheckBox>(choix(), "CheckBoxPage2"), Controle<QCheckBox>(choix(), "CheckBoxSortsMage"),
                                      Controle<QCheckBox>(choix(), "CheckBoxSortsPretre")};
    ASSERT_TRUE(imprime(toutes));
    const QByteArray imprime = pdf();
    const int pages = pagesDuPdf();
    ASSERT_GE(pages, 5);

    // Runs "Exporter en PDF..." with the file dialog scripted to answer fichier, ticks the boxes
    // given in the page choice and confirms. Returns whether the choice was shown.
    auto exporte = [&](const QList<QCheckBox*>& cases, const QString& fichier) {
        // Each export starts from a reset platform, so dialogues[0] below is this export's file
        // dialog.
        plateforme = &PlateformeScriptee::remiseAZero();
        plateforme->fichiers = {fichier};
        bool montre = false;
        // The export is reached through the menu action, not a click method, so it passes through
        // the action's connection.
        avecDialogue([&] { ecran(f).ExporterPDF1()->trigger(); }, [&](QWidget* d) {
            if (d != choix())
                return;
            montre = true;
            for (QCheckBox* c : cases)
                QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(8, c->height() / 2));
            QTest::mouseClick(Controle<QPushButton>(choix(), "BitBtn1"), Qt::LeftButton);
        });
        return montre;
    };
    const QString nom = dossier.chemin("elminster.pdf");
    ASSERT_TRUE(exporte(toutes, nom));
    EXPECT_EQ(plateforme->dialoguesImpression, 0);
    EXPECT_TRUE(plateforme->boites.empty());
    ASSERT_EQ(plateforme->dialogues.size(), 1u);
    const DialogueFichier& d = plateforme->dialogues[0].dialogue;
    EXPECT_TRUE(plateforme->dialogues[0].sauvegarde);
    EXPECT_EQ(d.filtre, "Fichiers PDF (*.pdf)|*.pdf");
    EXPECT_EQ(d.extensionParDefaut, "pdf");
    // The proposed name comes from the character's name, "Elminster", plus the pdf extension. The
    // file actually written is the lower-case name the script answers.
    EXPECT_EQ(d.nomInitial, "Elminster.pdf");
    QFile fichier(nom);
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    const QByteArray exporte_ = fichier.readAll();
    // The same count of page objects as pagesDuPdf, applied to the exported bytes.
    const QRegularExpression page("/Type\\s*/Page[^s]");
    EXPECT_EQ(QString::fromLatin1(exporte_).count(page), pages);
    // The same A4 pages as the printer's.
    const QRegularExpression format("/MediaBox\\s*\\[[^\\]]*\\]");
    // Same number of page boxes, and the first one matches byte for byte, so the export uses the
    // printer's paper size.
    EXPECT_EQ(QString::fromLatin1(exporte_).count(format), QString::fromLatin1(imprime).count(format));
    EXPECT_EQ(QRegularExpression(format).match(QString::fromLatin1(exporte_)).captured(),
              QRegularExpression(format).match(QString::fromLatin1(imprime)).captured());

    // The next export proposes the folder of the last one; a file that
    // cannot be written says so.
    const QString absent = dossier.chemin("absent/fiche.pdf");
    ASSERT_TRUE(exporte({Controle<QCheckBox>(choix(), "CheckBoxPage1")}, absent));
    // The second export proposes the folder of the first one, the temporary root, joined to the
    // character's file name.
    EXPECT_EQ(plateforme->dialogues[0].dialogue.nomInitial, QDir(dossier.racine()).filePath("Elminster.pdf"));
    ASSERT_EQ(plateforme->boites.size(), 1u);
    EXPECT_EQ(plateforme->boites[0].texte, "Ne peut créer le fichier " + QDir::toNativeSeparators(absent) + "\nDossier introuvable : " +
                                               QDir::toNativeSeparators(dossier.chemin("absent")));

    // The checks of printing come first.
    ecran(f).EditForce()->clear();
    // With Force cleared, the check fails before the page choice, so exporte returns false and the
    // only box starts with Force's error.
    EXPECT_FALSE(exporte({Controle<QCheckBox>(choix(), "CheckBoxPage1")}, nom));
    ASSERT_EQ(plateforme->boites.size(), 1u);
    EXPECT_TRUE(plateforme->boites[0].texte.startsWith("Force incorrecte"));
}

// "vardel --exporter-pdf sortie.pdf fichier.vdl": every page kind the
// character has, as printing them all gives, with no window and no display
// at all; a file that cannot be read or written ends it with 1 and the
// text of the box on the standard error.
TEST_F(TravauxImpression, LExportEnLigneDeCommande)
{
    lanceurDeSorts();
    // The character is saved to a .vdl file first, through the scripted save dialog, because the
    // command-line run reads it from disk.
    const QString vdl = dossier.chemin("Elminster.vdl");
    plateforme->fichiers = {vdl};
    // Sauver1Click asks the platform for a file name, and plateforme->fichiers supplies vdl.
    ecran(f).Sauver1Click();
    ASSERT_TRUE(QFile::exists(vdl));
    ASSERT_TRUE(imprime({Controle<QCheckBox>(choix(), "CheckBoxPage1"), Controle<QCheckBox>(choix(), "CheckBoxPage2"),
                         Controle<QCheckBox>(choix(), "CheckBoxSortsMage"),
                         Controle<QCheckBox>(choix(), "CheckBoxSortsPretre")}));
    const int pages = pagesDuPdf();
    ASSERT_GE(pages, 5);

    struct Resultat {
        int code;
        QString erreurs;
    };
    // Runs the built program with the given arguments, in the temporary folder, and returns its
    // exit code and standard error. A run that crashes gives the code -1.
    const auto lance = [&](const QStringList& arguments) {
        QProcess vardel;
        vardel.setProgram(QStringLiteral(VARDEL_PROGRAMME));
        vardel.setArguments(arguments);
        // The data files are in the working directory.
        vardel.setWorkingDirectory(dossier.racine());
        // Removing the platform and display variables makes the program find no display, so the
        // export must work without any window.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* v : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            env.remove(v);
        vardel.setProcessEnvironment(env);
        vardel.start();
        // Allows up to 60 seconds. Past that, the failed expectation is recorded and the result is
        // read anyway.
        EXPECT_TRUE(vardel.waitForFinished(60000));
        // Windows ends the lines of the standard error with CR LF.
        return Resultat{vardel.exitStatus() == QProcess::NormalExit ? vardel.exitCode() : -1,
                        QString::fromLocal8Bit(vardel.readAllStandardError()).replace("\r\n", "\n")};
    };
    // The error lines start with the program's file name alone, without its folder.
    const QString programme = QFileInfo(QStringLiteral(VARDEL_PROGRAMME)).fileName();

    const QString sortie = dossier.chemin("groupe/elminster.pdf");
    // The output folder is created first, so this run has nothing to fail on.
    ASSERT_TRUE(QDir().mkpath(dossier.chemin("groupe")));
    const Resultat r = lance({"--exporter-pdf", sortie, vdl});
    EXPECT_EQ(r.code, 0) << r.erreurs.toStdString();
    EXPECT_EQ(r.erreurs, "");
    QFile fichier(sortie);
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    // The program draws with the system's faces; this test's own printing
    // cannot where the offscreen platform has none (Windows).
    const int faites = int(QString::fromLatin1(fichier.readAll()).count(QRegularExpression("/Type\\s*/Page[^s]")));
    // Where the test's own printing lacked the system faces, its page count cannot be compared, so
    // only the five-page minimum is checked.
    if (SansLesPolicesDuSysteme())
        EXPECT_GE(faites, 5);
    else
        EXPECT_EQ(faites, pages);

    const QString absent = dossier.chemin("absent.vdl");
    const QString sansDossier = dossier.chemin("nulle-part/fiche.pdf");
    // Two failures: a missing input file, and an output in a folder that does not exist. Each must
    // end with code 1 and one line "program : message" on the standard error.
    const struct {
        QStringList arguments;
        QString message;
    } echecs[] = {
        {{"--exporter-pdf", dossier.chemin("a.pdf"), absent},
         "Ne peut ouvrir le fichier " + QDir::toNativeSeparators(absent) + "\nFichier introuvable"},
        {{"--exporter-pdf", sansDossier, vdl},
         "Ne peut créer le fichier " + QDir::toNativeSeparators(sansDossier) + "\nDossier introuvable : " +
             QDir::toNativeSeparators(dossier.chemin("nulle-part"))},
    };
    // The messages are the same texts the windowed program shows in its boxes.
    for (const auto& e : echecs) {
        const Resultat r = lance(e.arguments);
        EXPECT_EQ(r.code, 1) << e.message.toStdString();
        EXPECT_EQ(r.erreurs, programme + " : " + e.message + "\n");
    }
    // The run that could not read its input must not have created its output file.
    EXPECT_FALSE(QFile::exists(dossier.chemin("a.pdf")));
}
