#include "EcranPrincipal.h"
#include "Commandes.h"
#include "Controles.h"
#include "ControlesTalents.h"
#include "Fenetres.h"
#include "FichierPersonnage.h"
#include "ListeMarquee.h"
#include "PersonnageOuvert.h"
#include "Recuperation.h"
#include "UnitFormNWP.h"
#include "UnitFormNotes.h"
#include "UnitFormTalentsVoleur.h"
#include "UnitPerso.h"
#include "VerrouDeCopie.h"

#include "Fichiers.h"
#include "ProgrammeDeTest.h"
#include "PlateformeScriptee.h"
#include "Saisie.h"
#include "SupportsLimites.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QSignalSpy>
#include <QToolButton>
#include <array>
#include <gtest/gtest.h>

namespace {

// The program on the shipped data, its recovery file in a scratch folder.
struct Programme : ProgrammeDeTest {
    explicit Programme(const QString& dossier) : recuperation(std::make_unique<Recuperation>(f, dossier)) {}
    std::unique_ptr<Recuperation> recuperation;
};

// A character's file left in the folder by a copy that ended.
QString laisse(const DossierTemporaire& dossier, const QString& nom, const QString& personnage)
{
    FichePersonnage fiche;
    fiche.personnage.nom = personnage;
    fiche.notes = QStringList{"Note non sauvée"};
    const QString chemin = dossier.chemin(nom);
    EcritFichePersonnage(fiche).sauve(chemin);
    return chemin;
}

// The file's last change, as the start tells it.
void dateDe(const QString& fichier, const QDateTime& moment)
{
    QFile f(fichier);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(moment, QFileDevice::FileModificationTime));
}

// The question for a character found, named as the start names it.
QString question(const QString& description, const DossierTemporaire& dossier)
{
    return "Un personnage non sauvé a été retrouvé :\n" + description + ".\nLe reprendre ? Sinon, il est mis de côté "
           "dans " + QDir::toNativeSeparators(dossier.chemin("mis-de-cote")) + " et gardé 30 jours.";
}

// What the recovery file holds now, read as a character file.
FichePersonnage fichierDeSecours(const Programme& pr)
{
    return LitFichePersonnage(ListeTexte::charge(pr.recuperation->Fichier()), pr.donnees().competences.competences.size(),
                              pr.donnees().armes.size());
}

}

// Written a few seconds after a change, never on the keystroke itself, nor
// while nothing changed; gone once the character is saved or given up.
TEST(Recuperation, EcriteApresUnChangementSupprimeeEnsuite)
{
    DossierTemporaire dossier;
    auto* plateforme = &PlateformeScriptee::remiseAZero();
    Programme pr(dossier.racine());
    const QString fichier = pr.recuperation->Fichier();
    EXPECT_EQ(QFileInfo(fichier).absolutePath(), QFileInfo(dossier.racine()).absoluteFilePath());

    pr.recuperation->Ecrit();   // nothing changed: nothing written
    EXPECT_FALSE(QFile::exists(fichier));

    tape(ecran(pr.persoForm).EditNom(), "Aldor");
    EXPECT_FALSE(QFile::exists(fichier));   // not on the keystroke
    EXPECT_TRUE(pr.recuperation->Programme());
    pr.recuperation->Ecrit();   // the delay has passed
    ASSERT_TRUE(QFile::exists(fichier));
    EXPECT_EQ(ListeTexte::charge(fichier).lignes().value(0), "Aldor");

    // Saved: gone.
    plateforme->fichiers = {dossier.chemin("aldor.vdl")};
    ecran(pr.persoForm).Sauver1Click();
    EXPECT_FALSE(pr.o().Modifie());
    EXPECT_FALSE(QFile::exists(fichier));

    // Given up by "&Nouveau" after "&Non": gone.
    tape(ecran(pr.persoForm).EditNom(), "Bertrand");
    pr.recuperation->Ecrit();
    ASSERT_TRUE(QFile::exists(fichier));
    plateforme->reponses = {Bouton::Non};
    ecran(pr.persoForm).Nouveau1()->trigger();
    EXPECT_FALSE(QFile::exists(fichier));

    // Another file opened after "&Non": gone.
    tape(ecran(pr.persoForm).EditNom(), "Cunégonde");
    pr.recuperation->Ecrit();
    ASSERT_TRUE(QFile::exists(fichier));
    plateforme->reponses = {Bouton::Non};
    plateforme->fichiers = {dossier.chemin("aldor.vdl")};
    Controle<QAction>(pr.persoForm, "Ouvrir1")->trigger();
    EXPECT_EQ(ecran(pr.persoForm).EditNom()->text(), "Aldor");
    EXPECT_FALSE(QFile::exists(fichier));

    // A choice given back by a dialog.
    pr.o().Change("test", [&](EtatPersonnage& e) { e.fiche.notes = QStringList{"Écrite dans le dialogue"}; });
    pr.recuperation->Ecrit();
    EXPECT_EQ(fichierDeSecours(pr).notes, QStringList{"Écrite dans le dialogue"});
    // Closing after "&Non" ends the program, which removes it.
    pr.recuperation->Supprime();
    EXPECT_FALSE(QFile::exists(fichier));
}

// At the next start: "&Oui" brings the character back, modified and without
// a file name; "&Non" moves the file into "mis-de-cote"; a damaged file is
// set aside before any question; the file of a copy still running is not
// offered.
TEST(Recuperation, OfferteAuDemarrage)
{
    DossierTemporaire dossier;
    auto* plateforme = &PlateformeScriptee::remiseAZero();
    const QString repris = laisse(dossier, "personnage-1.vdl", "Aldor");
    dateDe(repris, QDateTime(QDate(2025, 3, 1), QTime(9, 12)));
    {
        Programme pr(dossier.chemin("ailleurs"));
        plateforme->reponses = {Bouton::Oui};
        EXPECT_TRUE(ProposeRecuperations(pr.f, *pr.recuperation, dossier.racine()));
        ASSERT_EQ(plateforme->boites.size(), 1u);
        EXPECT_EQ(plateforme->boites[0].genre, GenreBoite::Confirmation);
        EXPECT_EQ(plateforme->boites[0].texte, question("Aldor, modifié le 1er mars 2025 à 09:12", dossier));
        EXPECT_EQ(plateforme->boites[0].boutons, (std::vector<Bouton>{Bouton::Oui, Bouton::Non}));
        EXPECT_EQ(ecran(pr.persoForm).EditNom()->text(), "Aldor");
        EXPECT_EQ(pr.o().Fiche().notes, QStringList{"Note non sauvée"});
        EXPECT_TRUE(pr.o().Modifie());
        EXPECT_TRUE(pr.o().Fichier().isEmpty());
        EXPECT_FALSE(QFile::exists(repris));
        // It is this copy's to keep now.
        pr.recuperation->Ecrit();
        EXPECT_TRUE(QFile::exists(pr.recuperation->Fichier()));
    }

    // The lock a copy ended without a file left: it goes, the running
    // copy's stays.
    {
        QFile lock(dossier.chemin("personnage-999999.vdl.verrou"));
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
        lock.write("999999\nvardel\n\n");
    }
    plateforme = &PlateformeScriptee::remiseAZero();
    const QString refuse = laisse(dossier, "personnage-2.vdl", "Bertrand");
    const QString enCours = laisse(dossier, "personnage-3.vdl", "Cunégonde");
    VerrouDeCopie verrou(enCours + ".verrou");
    ASSERT_TRUE(verrou.prend());
    const QString abime = dossier.chemin("personnage-4.vdl");
    ListeTexte(QStringList{"Dorothée", "Humain"}).sauve(abime);
    // The damaged one, older, is set aside before the refused one is offered.
    for (const auto& [fichier, jour] : {std::pair{refuse, 10}, std::pair{enCours, 9}, std::pair{abime, 8}})
        dateDe(fichier, QDateTime(QDate(2025, 1, jour), QTime(10, 0)));
    {
        Programme pr(dossier.chemin("ailleurs"));
        plateforme->reponses = {Bouton::OK, Bouton::Non};
        EXPECT_FALSE(ProposeRecuperations(pr.f, *pr.recuperation, dossier.racine()));
        ASSERT_EQ(plateforme->boites.size(), 2u);
        EXPECT_EQ(plateforme->boites[1].texte, question("Bertrand, modifié le 10 janvier 2025 à 10:00", dossier));
        EXPECT_FALSE(QFile::exists(refuse));
        EXPECT_FALSE(QFile::exists(refuse + ".verrou"));
        const QString misDeCote = dossier.chemin("mis-de-cote/personnage-2.vdl");
        ASSERT_TRUE(QFile::exists(misDeCote));
        EXPECT_EQ(ListeTexte::charge(misDeCote).lignes().value(0), "Bertrand");
        EXPECT_TRUE(QFile::exists(enCours));
        EXPECT_FALSE(QFile::exists(abime));
        EXPECT_TRUE(QFile::exists(abime + ".abime"));
        EXPECT_EQ(plateforme->boites[0].genre, GenreBoite::Erreur);
        EXPECT_EQ(plateforme->boites[0].texte, "Le personnage retrouvé ne peut être repris (Index liste hors bornes) : "
                                               "il est mis de côté dans " + QDir::toNativeSeparators(abime) + ".abime et gardé 30 jours.\n« " +
                                                   QDir::toNativeSeparators(abime) +
                                                   " » n'est pas un personnage Vardel, ou il est abîmé.");
        EXPECT_EQ(ecran(pr.persoForm).EditNom()->text(), "");
        EXPECT_FALSE(pr.o().Modifie());
        EXPECT_FALSE(QFile::exists(dossier.chemin("personnage-999999.vdl.verrou")));
        EXPECT_TRUE(QFile::exists(enCours + ".verrou"));
    }
}

// A file and its lock left by a copy that ended under this copy's process
// number (process 1 in every container): never taken for this copy's own
// nor for a live copy's; it is offered like any other.
TEST(Recuperation, UnVerrouLaisseSousLeMemeNumero)
{
    if (!VerrouDeCopie::DuSysteme)
        GTEST_SKIP() << "le verrou de Windows nomme son processus : laissé sous le numéro de cette copie, il la dit "
                        "vivante, et le personnage est proposé au démarrage suivant";
    DossierTemporaire dossier;
    const QString nom = QStringLiteral("personnage-%1.vdl").arg(QCoreApplication::applicationPid());
    const QString laisse_ = laisse(dossier, nom, "Aldor");
    {
        QFile verrou(laisse_ + ".verrou");
        ASSERT_TRUE(verrou.open(QIODevice::WriteOnly));
        verrou.write(QByteArray::number(QCoreApplication::applicationPid()) + "\ntests_app\n\n");
    }
    auto* plateforme = &PlateformeScriptee::remiseAZero();
    Programme pr(dossier.racine());
    EXPECT_NE(pr.recuperation->Fichier(), laisse_);
    plateforme->reponses = {Bouton::Oui};
    EXPECT_TRUE(ProposeRecuperations(pr.f, *pr.recuperation, dossier.racine()));
    EXPECT_EQ(ecran(pr.persoForm).EditNom()->text(), "Aldor");
    EXPECT_FALSE(QFile::exists(laisse_));
    EXPECT_FALSE(QFile::exists(laisse_ + ".verrou"));
}

// What an open dialog shows reaches the recovery file within the same
// delay as the sheet's fields: typed notes, marked proficiencies. The
// character itself gets them only when the dialog closes.
TEST(Recuperation, PendantUnDialogue)
{
    DossierTemporaire dossier;
    PlateformeScriptee::remiseAZero();
    Programme pr(dossier.racine());
    choisit(ecran(pr.persoForm).ComboRace(), "Humain");
    choisitClasse(*pr.persoForm, "Guerrier", {"3"});
    ecran(pr.persoForm).EditSagesse()->setText("12");
    ecran(pr.persoForm).EditIntelligence()->setText("12");
    pr.recuperation->Ecrit();

    FichePersonnage vu;
    avecDialogue([&] { ecran(pr.persoForm).ButtonNotesClick(); }, [&](QWidget* d) {
        TFormNotes& notes = pr.f.FormNotes();
        ASSERT_EQ(d, &notes);
        QTest::keyClicks(Controle<QPlainTextEdit>(notes, "MemoNotes"), "Une heure de notes");
        EXPECT_TRUE(pr.recuperation->Programme());
        pr.recuperation->Ecrit();   // the delay has passed, the dialog still open
        vu = fichierDeSecours(pr);
        EXPECT_TRUE(pr.o().Fiche().notes.isEmpty());
        notes.close();
    });
    EXPECT_EQ(vu.notes, QStringList{"Une heure de notes"});
    EXPECT_EQ(pr.o().Fiche().notes, QStringList{"Une heure de notes"});

    int agriculture = -1;
    avecDialogue([&] { ecran(pr.persoForm).ButtonNWPClick(); }, [&](QWidget* d) {
        TFormNWP& nwp = pr.f.FormNWP();
        ASSERT_EQ(d, &nwp);
        ListeMarquee* liste = Controle<ListeMarquee>(nwp, "ListBoxNWP");
        for (int i = 0; i < liste->Nombre(); ++i)
            if (liste->Texte(i).startsWith("Agriculture&"))
                agriculture = i;
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(agriculture)).center());
        pr.recuperation->Ecrit();
        vu = fichierDeSecours(pr);
        nwp.close();
    });
    ASSERT_GE(agriculture, 0);
    EXPECT_EQ(vu.competences, (QList<qsizetype>{agriculture}));
    EXPECT_EQ(vu.notes, QStringList{"Une heure de notes"});
    EXPECT_EQ(pr.o().Fiche().competences, (QList<qsizetype>{agriculture}));
    // Closed: the recovery writes the character alone again.
    EXPECT_FALSE(pr.o().PartieOuverte());

    // A thief skill stepped up: the spinner as it stands, not the value the
    // dialog opened with.
    choisitClasse(*pr.persoForm, "Voleur", {"2"});
    ecran(pr.persoForm).EditDexterite()->setText("17");
    // Its first opening: the values are the character's from then on, no
    // longer to be built from the bases, though the character itself still
    // says they are until the dialog closes.
    int ouvert = -1, montre = -1;
    QString bases;
    ASSERT_TRUE(pr.o().TalentsVoleurDeBase());
    avecDialogue([&] { ecran(pr.persoForm).ButtonTalentsDeVoleurClick(); }, [&](QWidget* d) {
        UpDown* pickpocket = Controle<UpDown>(d, "UpDown1");
        ouvert = pickpocket->Position();
        QTest::mouseClick(pickpocket->BoutonHaut, Qt::LeftButton);
        montre = pickpocket->Position();
        pr.recuperation->Ecrit();
        vu = fichierDeSecours(pr);
        const QStringList lignes = ListeTexte::charge(pr.recuperation->Fichier()).lignes();
        bases = lignes.value(lignes.size() - 2);
        EXPECT_TRUE(pr.o().TalentsVoleurDeBase());
        QTest::keyClick(d, Qt::Key_Escape);
    });
    ASSERT_NE(montre, ouvert);
    EXPECT_EQ(vu.talentsVoleur[0], montre);
    EXPECT_EQ(bases, "Talents de voleur de base : 0");
    EXPECT_EQ(pr.o().Fiche().talentsVoleur[0], montre);
}

// A dialog's work on a character just saved (or opened), the sheet itself
// unchanged: it is followed as any change, the delay running and the file
// written with what the dialog shows.
TEST(Recuperation, PendantUnDialogueSurUnPersonnageSauve)
{
    DossierTemporaire dossier;
    auto* plateforme = &PlateformeScriptee::remiseAZero();
    Programme pr(dossier.chemin("secours"));
    tape(ecran(pr.persoForm).EditNom(), "Aldor");
    choisit(ecran(pr.persoForm).ComboRace(), "Humain");
    choisitClasse(*pr.persoForm, "Guerrier", {"3"});
    ecran(pr.persoForm).EditSagesse()->setText("12");
    plateforme->fichiers = {dossier.chemin("aldor.vdl")};
    ecran(pr.persoForm).Sauver1Click();
    ASSERT_FALSE(pr.o().Modifie());
    ASSERT_FALSE(pr.recuperation->Programme());

    bool programme = false;
    FichePersonnage vu;
    avecDialogue([&] { ecran(pr.persoForm).ButtonNotesClick(); }, [&](QWidget* d) {
        TFormNotes& notes = pr.f.FormNotes();
        ASSERT_EQ(d, &notes);
        QTest::keyClicks(Controle<QPlainTextEdit>(notes, "MemoNotes"), "Une heure de notes");
        EXPECT_FALSE(pr.o().Modifie());
        programme = pr.recuperation->Programme();
        if (pr.recuperation->Ecrit() && QFile::exists(pr.recuperation->Fichier()))
            vu = fichierDeSecours(pr);
        notes.close();
    });
    EXPECT_TRUE(programme);
    EXPECT_EQ(vu.personnage.nom, "Aldor");
    EXPECT_EQ(vu.notes, QStringList{"Une heure de notes"});
}

// "&Oui" writes the character into this copy's file at once, before the
// old file goes: a crash right after still finds it. It comes back with its
// file name, and a thief never opened with its thief values still to be
// built from the bases.
TEST(Recuperation, RepriseEntiere)
{
    // An end simulated inside this process keeps Windows' lock file open;
    // the real end is tried there by ApresUnArretBrutal.
    if (!VerrouDeCopie::DuSysteme)
        GTEST_SKIP() << "le verrou de Windows ne se libère qu'à la fin réelle de son processus";
    DossierTemporaire dossier;
    auto* plateforme = &PlateformeScriptee::remiseAZero();
    const QString aldric = dossier.chemin("Aldric.vdl");
    QString laisse_;
    {
        Programme pr(dossier.chemin("premier"));
        choisit(ecran(pr.persoForm).ComboRace(), "Elfe");
        choisitClasse(*pr.persoForm, "Voleur", {"2"});
        ecran(pr.persoForm).EditDexterite()->setText("17");
        plateforme->fichiers = {aldric};
        ecran(pr.persoForm).Sauver1Click();
        tape(ecran(pr.persoForm).EditNom(), "Aldric");
        ASSERT_TRUE(pr.recuperation->Ecrit());
        laisse_ = pr.recuperation->Fichier();
        pr.recuperation.release();   // a crash: nothing of it runs any more
    }
    // The crashed copy's lock went with it.
    const QString verrou = laisse_ + ".verrou";
    ASSERT_TRUE(QFile::remove(verrou));

    plateforme = &PlateformeScriptee::remiseAZero();
    Programme pr(dossier.chemin("second"));
    plateforme->reponses = {Bouton::Oui};
    EXPECT_TRUE(ProposeRecuperations(pr.f, *pr.recuperation, dossier.chemin("premier")));
    EXPECT_FALSE(QFile::exists(laisse_));
    ASSERT_TRUE(QFile::exists(pr.recuperation->Fichier()));
    EXPECT_EQ(fichierDeSecours(pr).personnage.nom, "Aldric");
    EXPECT_EQ(pr.o().Fichier(), aldric);
    EXPECT_TRUE(pr.o().TalentsVoleurDeBase());

    avecDialogue([&] { ecran(pr.persoForm).ButtonTalentsDeVoleurClick(); }, [&](QWidget* d) {
        TFormTalentsVoleur& voleur = pr.f.FormTalentsVoleur();
        ASSERT_EQ(d, &voleur);
        EXPECT_EQ(voleur.Valeurs()[0], 25);
        EXPECT_EQ(Controle<QLabel>(voleur, "PanelReste")->text(), "Il reste 90 points");
        voleur.close();
    });

    // F2 proposes the file it came from.
    plateforme->fichiers = {};
    ecran(pr.persoForm).Sauver1Click();
    ASSERT_EQ(plateforme->dialogues.size(), 1u);
    EXPECT_EQ(plateforme->dialogues[0].dialogue.nomInitial, aldric);

    // Taken back once more, as a crash now would leave it.
    PlateformeScriptee::remiseAZero().reponses = {Bouton::Oui};
    Programme suivant(dossier.chemin("troisieme"));
    pr.recuperation->Ecrit();
    QFile::copy(pr.recuperation->Fichier(), dossier.chemin("premier/personnage-0.vdl"));
    EXPECT_TRUE(ProposeRecuperations(suivant.f, *suivant.recuperation, dossier.chemin("premier")));
    EXPECT_EQ(suivant.o().Fichier(), aldric);
    EXPECT_FALSE(suivant.o().TalentsVoleurDeBase());   // its dialog was opened since
}

// Three characters left: one fits in the sheet; the others are named, a
// line each, newest first, and wait for the next start. A damaged file
// among them is set aside at once and waits for nothing.
TEST(Recuperation, PlusieursPersonnagesLaisses)
{
    DossierTemporaire dossier;
    auto* plateforme = &PlateformeScriptee::remiseAZero();
    const QString a = laisse(dossier, "personnage-a.vdl", "Aldor");
    const QString b = laisse(dossier, "personnage-b.vdl", "Bertrand");
    const QString c = laisse(dossier, "personnage-c.vdl", "Cunégonde");
    const QString abime = dossier.chemin("personnage-d.vdl");
    ListeTexte(QStringList{"Dorothée", "Humain"}).sauve(abime);
    for (const auto& [fichier, jour] : {std::pair{a, 4}, std::pair{abime, 3}, std::pair{b, 2}, std::pair{c, 1}})
        dateDe(fichier, QDateTime(QDate(2025, 6, jour), QTime(8, 30)));
    Programme pr(dossier.chemin("ailleurs"));
    plateforme->reponses = {Bouton::OK, Bouton::Oui};
    EXPECT_TRUE(ProposeRecuperations(pr.f, *pr.recuperation, dossier.racine()));
    ASSERT_EQ(plateforme->boites.size(), 3u);
    EXPECT_EQ(plateforme->boites[0].genre, GenreBoite::Erreur);
    EXPECT_EQ(plateforme->boites[1].texte, question("Aldor, modifié le 4 juin 2025 à 08:30", dossier));
    EXPECT_EQ(plateforme->boites[2].genre, GenreBoite::Information);
    EXPECT_EQ(plateforme->boites[2].texte, "2 autres personnages non sauvés ont été retrouvés ; ils seront proposés au "
                                           "prochain démarrage de Vardel :\n"
                                           "Bertrand, modifié le 2 juin 2025 à 08:30\n"
                                           "Cunégonde, modifié le 1er juin 2025 à 08:30");
    EXPECT_EQ(ecran(pr.persoForm).EditNom()->text(), "Aldor");
    EXPECT_FALSE(QFile::exists(a));
    EXPECT_TRUE(QFile::exists(b));
    EXPECT_TRUE(QFile::exists(c));

    // The next start offers the others.
    plateforme = &PlateformeScriptee::remiseAZero();
    Programme suivant(dossier.chemin("ailleurs2"));
    plateforme->reponses = {Bouton::Oui};
    EXPECT_TRUE(ProposeRecuperations(suivant.f, *suivant.recuperation, dossier.racine()));
    ASSERT_EQ(plateforme->boites.size(), 2u);
    EXPECT_EQ(ecran(suivant.persoForm).EditNom()->text(), "Bertrand");
    EXPECT_EQ(plateforme->boites[1].texte, "Un autre personnage non sauvé a été retrouvé ; il sera proposé au "
                                           "prochain démarrage de Vardel :\n"
                                           "Cunégonde, modifié le 1er juin 2025 à 08:30");
}

// A character found is named by its name, class and levels, its file's
// name, and when it last changed, told against now.
TEST(Recuperation, DescriptionDuPersonnageRetrouve)
{
    const QDateTime maintenant(QDate(2026, 12, 5), QTime(10, 0));
    const struct {
        const char* nom;
        const char* classe;
        std::array<const char*, 3> niveaux;
        const char* fichier;
        QDateTime modifie;
        QDateTime maintenant;
        const char* attendu;
    } cas[] = {
        {"Aldric le Sage", "Clerc", {"5", "", ""}, "/home/jeu/persos/aldric.vdl", {QDate(2026, 12, 5), QTime(8, 5)},
         maintenant, "Aldric le Sage, Clerc 5 (aldric.vdl), modifié aujourd'hui à 08:05"},
        {"", "", {"", "", ""}, "", {QDate(2026, 12, 4), QTime(0, 0)}, maintenant,
         "Personnage sans nom, modifié hier à 00:00"},
        {"  ", "Voleur", {"", "", ""}, "", {QDate(2026, 12, 3), QTime(23, 59)}, maintenant,
         "Personnage sans nom, Voleur, modifié le 3 décembre 2026 à 23:59"},
        {"Brunhilde", "Guerrier-Mage", {"3", "2", ""}, "", {QDate(2026, 8, 1), QTime(9, 12)}, maintenant,
         "Brunhilde, Guerrier-Mage 3/2, modifié le 1er août 2026 à 09:12"},
        {"Cunégonde", "Guerrier-Mage-Voleur", {"4", "", "5"}, "brune.vdl", {QDate(2025, 2, 11), QTime(17, 30)},
         maintenant, "Cunégonde, Guerrier-Mage-Voleur 4/?/5 (brune.vdl), modifié le 11 février 2025 à 17:30"},
        // Levels past the class's parts are not the character's.
        {"Dorothée", "Druide", {"7", "3", ""}, "", {QDate(2026, 12, 5), QTime(0, 0)}, maintenant,
         "Dorothée, Druide 7, modifié aujourd'hui à 00:00"},
        // Yesterday across a year; a day to come (a clock set back) by its date.
        {"Ermengarde", "", {"", "", ""}, "", {QDate(2026, 12, 31), QTime(22, 0)}, {QDate(2027, 1, 1), QTime(1, 0)},
         "Ermengarde, modifié hier à 22:00"},
        {"Ermengarde", "", {"", "", ""}, "", {QDate(2026, 12, 6), QTime(9, 0)}, maintenant,
         "Ermengarde, modifié le 6 décembre 2026 à 09:00"},
    };
    for (const auto& c : cas) {
        FichePersonnage fiche;
        fiche.personnage.nom = QString::fromUtf8(c.nom);
        fiche.personnage.classe = c.classe;
        for (std::size_t i = 0; i < 3; ++i)
            fiche.personnage.niveaux[i] = c.niveaux[i];
        EXPECT_EQ(DecritPersonnageRetrouve(fiche, c.fichier, c.modifie, c.maintenant), QString::fromUtf8(c.attendu));
    }
}

// What was put aside (refused at start, or damaged) is kept 30 days from
// the day it was put aside, then goes at a start.
TEST(Recuperation, MisDeCoteGarde30Jours)
{
    DossierTemporaire dossier;
    auto* plateforme = &PlateformeScriptee::remiseAZero();
    QDir().mkpath(dossier.chemin("mis-de-cote"));
    const QDateTime maintenant = QDateTime::currentDateTime();
    const QDateTime perime = maintenant.addDays(-30).addSecs(-3600), garde = maintenant.addDays(-30).addSecs(3600);
    const struct {
        QString fichier;
        QDateTime date;
        bool reste;
    } anciens[] = {
        {dossier.chemin("mis-de-cote/personnage-1.vdl"), perime, false},
        {dossier.chemin("mis-de-cote/personnage-2.vdl"), garde, true},
        {dossier.chemin("personnage-3.vdl.abime"), perime, false},
        {dossier.chemin("personnage-4.vdl.abime"), garde, true},
    };
    for (const auto& a : anciens) {
        ListeTexte(QStringList{"Aldor"}).sauve(a.fichier);
        dateDe(a.fichier, a.date);
    }
    // Changed long ago, put aside now.
    const QString refuse = laisse(dossier, "personnage-5.vdl", "Bertrand");
    const QString abime = dossier.chemin("personnage-6.vdl");
    ListeTexte(QStringList{"Cunégonde", "Humain"}).sauve(abime);
    for (const QString& fichier : {refuse, abime})
        dateDe(fichier, maintenant.addDays(-60));
    {
        Programme pr(dossier.chemin("ailleurs"));
        plateforme->reponses = {Bouton::OK, Bouton::Non};
        EXPECT_FALSE(ProposeRecuperations(pr.f, *pr.recuperation, dossier.racine()));
        EXPECT_EQ(plateforme->boites.size(), 2u);
    }
    for (const auto& a : anciens)
        EXPECT_EQ(QFile::exists(a.fichier), a.reste) << a.fichier.toStdString();

    plateforme = &PlateformeScriptee::remiseAZero();
    Programme pr(dossier.chemin("ailleurs"));
    EXPECT_FALSE(ProposeRecuperations(pr.f, *pr.recuperation, dossier.racine()));
    EXPECT_TRUE(plateforme->boites.empty());
    EXPECT_TRUE(QFile::exists(dossier.chemin("mis-de-cote/personnage-5.vdl")));
    EXPECT_TRUE(QFile::exists(abime + ".abime"));
}

// A folder where nothing can be written (here a file in its place): the
// user is warned once, on screen and on the standard error, and edits on.
// Each write tries again: a folder that could not be made at start, or that
// went during the run, is made again, and the file written with a lock of
// its own; the status bar hears when writing fails and when it works again.
// A file larger than any character is set aside unread.
// A full disk under the recovery folder: the last file written stays whole,
// the user is warned once, and room made, the next change writes again.
TEST(Recuperation, DisquePlein)
{
    PetitSupport support(16 * 1024);
    if (!support.Disponible())
        GTEST_SKIP() << "ne peut monter un petit système de fichiers ici";
    auto* plateforme = &PlateformeScriptee::remiseAZero();
    Programme pr(support.chemin("vardel"));
    tape(ecran(pr.persoForm).EditNom(), "Aldric");
    ASSERT_TRUE(pr.recuperation->Ecrit());
    // Every new file takes a page the disk no longer has.
    support.Remplit("plein");
    tape(ecran(pr.persoForm).EditNom(), "Aldric le Sage");
    EXPECT_FALSE(pr.recuperation->Ecrit());
    EXPECT_EQ(fichierDeSecours(pr).personnage.nom, "Aldric");
    tape(ecran(pr.persoForm).EditNom(), "Aldric le Vieux");
    EXPECT_FALSE(pr.recuperation->Ecrit());
    ASSERT_EQ(plateforme->boites.size(), 1u);
    EXPECT_EQ(plateforme->boites[0].genre, GenreBoite::Avertissement);

    ASSERT_TRUE(QFile::remove(support.chemin("plein")));
    tape(ecran(pr.persoForm).EditNom(), "Aldric le Borgne");
    ASSERT_TRUE(pr.recuperation->Ecrit());
    EXPECT_EQ(fichierDeSecours(pr).personnage.nom, "Aldric le Borgne");
}

TEST(Recuperation, DossierImpossibleEtFichierDemesure)
{
    DossierTemporaire dossier;
    auto* plateforme = &PlateformeScriptee::remiseAZero();
    const QString fichier = dossier.chemin("vardel");
    ListeTexte(QStringList{"pas un dossier"}).sauve(fichier);
    {
        Programme pr(fichier);
        QSignalSpy ecriture(pr.recuperation.get(), &Recuperation::Ecriture);
        EXPECT_FALSE(pr.recuperation->Disponible());
        pr.recuperation->AvertitSiIndisponible();
        tape(ecran(pr.persoForm).EditNom(), "Aldor");
        EXPECT_FALSE(pr.recuperation->Ecrit());
        pr.recuperation->AvertitSiIndisponible();
        ASSERT_EQ(plateforme->boites.size(), 1u);
        EXPECT_EQ(plateforme->boites[0].genre, GenreBoite::Avertissement);
        EXPECT_EQ(plateforme->boites[0].texte,
                  "Le fichier de secours ne peut être écrit dans " + QDir::toNativeSeparators(fichier) +
                      " : un arrêt brutal ferait perdre les modifications non sauvées.");
        EXPECT_EQ(ecran(pr.persoForm).EditNom()->text(), "Aldor");
        EXPECT_TRUE(pr.o().Modifie());
        EXPECT_TRUE(ecriture.isEmpty());   // failing since the start: its box said so

        // The way is free again: the next change writes.
        ASSERT_TRUE(QFile::remove(fichier));
        tape(ecran(pr.persoForm).EditNom(), "Aldric");
        ASSERT_TRUE(pr.recuperation->Ecrit());
        ASSERT_TRUE(QFile::exists(pr.recuperation->Fichier()));
        EXPECT_EQ(fichierDeSecours(pr).personnage.nom, "Aldric");
        ASSERT_EQ(ecriture.size(), 1);
        EXPECT_EQ(ecriture[0][0].toBool(), true);

        // Windows refuses to delete a held lock, so the folder cannot go
        // during the run there; on Unix it can.
        if (!VerrouDeCopie::DuSysteme) {
            EXPECT_FALSE(QDir(fichier).removeRecursively());
            tape(ecran(pr.persoForm).EditNom(), "Aldric le Sage");
            EXPECT_TRUE(pr.recuperation->Ecrit());
            EXPECT_EQ(fichierDeSecours(pr).personnage.nom, "Aldric le Sage");
        } else {
        // The folder removed during the run: made again, the file written there
        // under a lock of its own, which another copy leaves alone.
        ASSERT_TRUE(QDir(fichier).removeRecursively());
        tape(ecran(pr.persoForm).EditNom(), "Aldric le Sage");
        ASSERT_TRUE(pr.recuperation->Ecrit());
        ASSERT_TRUE(QFile::exists(pr.recuperation->Fichier()));
        EXPECT_EQ(fichierDeSecours(pr).personnage.nom, "Aldric le Sage");
        EXPECT_TRUE(QFile::exists(pr.recuperation->Fichier() + ".verrou"));
        {
            auto* autre = &PlateformeScriptee::remiseAZero();
            Programme copie(dossier.chemin("autre"));
            EXPECT_FALSE(ProposeRecuperations(copie.f, *copie.recuperation, fichier));
            EXPECT_TRUE(autre->boites.empty());
            plateforme = autre;
        }

        // Its lock alone removed: another name and lock, the old file gone
        // once the new one is written.
        const QString avant = pr.recuperation->Fichier();
        ASSERT_TRUE(QFile::remove(avant + ".verrou"));
        tape(ecran(pr.persoForm).EditNom(), "Aldric le Vieux");
        ASSERT_TRUE(pr.recuperation->Ecrit());
        EXPECT_NE(pr.recuperation->Fichier(), avant);
        EXPECT_FALSE(QFile::exists(avant));
        EXPECT_TRUE(QFile::exists(pr.recuperation->Fichier() + ".verrou"));
        EXPECT_EQ(fichierDeSecours(pr).personnage.nom, "Aldric le Vieux");

        // Failing again: the status bar hears it, no second box.
        ASSERT_TRUE(QDir(fichier).removeRecursively());
        ListeTexte(QStringList{"pas un dossier"}).sauve(fichier);
        tape(ecran(pr.persoForm).EditNom(), "Aldric le Borgne");
        EXPECT_FALSE(pr.recuperation->Ecrit());
        ASSERT_EQ(ecriture.size(), 2);
        EXPECT_EQ(ecriture[1][0].toBool(), false);
        EXPECT_TRUE(plateforme->boites.empty());
        }
    }

    plateforme = &PlateformeScriptee::remiseAZero();
    const QString demesure = dossier.chemin("personnage-grand.vdl");
    {
        QFile f(demesure);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(Recuperation::TailleMaximale + 1));   // sparse: nothing to read
    }
    Programme pr(dossier.chemin("ailleurs"));
    EXPECT_FALSE(ProposeRecuperations(pr.f, *pr.recuperation, dossier.racine()));
    ASSERT_EQ(plateforme->boites.size(), 1u);
    EXPECT_EQ(plateforme->boites[0].texte, "Le personnage retrouvé ne peut être repris (fichier trop grand) : il est "
                                           "mis de côté dans " + QDir::toNativeSeparators(demesure) + ".abime et gardé 30 jours.\n« " +
                                               QDir::toNativeSeparators(demesure) +
                                               " » fait 1025 Ko : aucun personnage n'est si grand.");
    EXPECT_TRUE(QFile::exists(demesure + ".abime"));
}

// A Vardel killed in the middle of an edit: the next start gets the
// character back.
TEST(Recuperation, ApresUnArretBrutal)
{
    DossierTemporaire dossier;
    QProcess vardel;
    vardel.setProgram(QStringLiteral(VARDEL_INTERROMPU));
    vardel.setArguments({DossierDonnees(), dossier.racine(), QStringLiteral("Ermengarde")});
    vardel.setProcessEnvironment([] {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        return env;
    }());
    vardel.start();
    ASSERT_TRUE(vardel.waitForStarted(10000));
    QByteArray sortie;
    while (!sortie.contains("pret") && vardel.waitForReadyRead(30000))
        sortie += vardel.readAllStandardOutput();
    ASSERT_TRUE(sortie.contains("pret")) << vardel.readAllStandardError().toStdString();
    vardel.kill();   // SIGKILL: nothing of its own runs any more
    ASSERT_TRUE(vardel.waitForFinished(10000));
    EXPECT_EQ(vardel.exitStatus(), QProcess::CrashExit);

    auto* plateforme = &PlateformeScriptee::remiseAZero();
    Programme pr(dossier.chemin("suivant"));
    plateforme->reponses = {Bouton::Oui};
    EXPECT_TRUE(ProposeRecuperations(pr.f, *pr.recuperation, dossier.racine()));
    EXPECT_EQ(ecran(pr.persoForm).EditNom()->text(), "Ermengarde");
    EXPECT_TRUE(pr.o().Modifie());
}
