#include "CatalogueOuvert.h"
#include "PersonnageOuvert.h"

#include "../windows/FenetreSorts.h"

namespace {

// The spell dialog as a view of the open catalogue, as the program wires
// it: its menu, its closing and its spell files answered by the owner.
class CatalogueEtFenetre : public FenetreSorts {
protected:
    void relie(const EtatCatalogue& depart) override
    {
        catalogue->Fixe(depart);
        RelieAuCatalogue(*form, *catalogue);
    }
    bool sortsModifies() const override { return catalogue->Modifie(); }

    PersonnageOuvert ouvert;
    CatalogueOuvert* catalogue = new CatalogueOuvert(ouvert);
};

}

TEST_F(CatalogueEtFenetre, NouveauSortASaPlaceEtQuestionALaFermeture)
{
    cree();
    auto nouveauSort = [&](const std::function<void(TFormNouveauSortDeMage&)>& pendant) {
        QObject contexte;
        bool vu = false;
        QTimer::singleShot(0, &contexte, [&] {
            vu = QApplication::activeModalWidget() == nouveau;
            if (vu)
                pendant(*nouveau);
            if (nouveau->isVisible())
                nouveau->reject();
        });
        QTest::mouseClick(Controle<QPushButton>(form, "BitBtnNouveauSort"), Qt::LeftButton);
        return vu;
    };
    Controle<QTabWidget>(form, "PageControl1")->setCurrentIndex(2);
    ASSERT_TRUE(nouveauSort([](TFormNouveauSortDeMage& d) {
        EXPECT_EQ(d.windowTitle(), "Nouveau Sort de Mage de Niveau 3");
        QTest::keyClicks(d.EditNom, "Clair&voyance");   // "&" refused in the name
        QTest::keyClicks(d.EditVitesse, "3");
        QTest::keyClicks(d.EditDuree, "1 round/niv.");
        d.EditPortee->insert("Spéciale");
        d.EditZoneDEffet->insert("Cône");
        QTest::keyClicks(d.EditComposants, "V, S, M");
        QTest::mouseClick(d.ButtonOK, Qt::LeftButton);
    }));
    const QString clairvoyance = "Clairvoyance&3&1 round/niv.&Spéciale&Cône&V, S, M";
    EXPECT_EQ(form->Sorts(3), (QStringList{BouleDeFeu, clairvoyance, Vol}));
    EXPECT_TRUE(sortsModifies());
    EXPECT_EQ(form->Sorts(1).size(), 3);

    // Annuler adds nothing; the fields keep their text for the next time.
    ASSERT_TRUE(nouveauSort([](TFormNouveauSortDeMage& d) {
        EXPECT_EQ(d.EditNom->text(), "Clairvoyance");
        QTest::mouseClick(d.ButtonAnnuler, Qt::LeftButton);
    }));
    EXPECT_EQ(form->Sorts(3).size(), 3);

    // Closing asks, every time.
    const QString question = "Les sorts ont été modifiés, sauver les modifications ?";
    boites->reponses = {Bouton::Annuler};
    form->ButtonRetourClick();
    EXPECT_TRUE(form->isVisible());
    ASSERT_EQ(textesDesBoites(), std::vector<QString>{question});
    EXPECT_EQ(boites->boites[0].genre, GenreBoite::Avertissement);
    EXPECT_EQ(boites->boites[0].boutons, (std::vector<Bouton>{Bouton::Oui, Bouton::Non, Bouton::Annuler}));

    boites->reponses = {Bouton::Oui};   // then the save dialog is cancelled
    form->close();
    EXPECT_TRUE(form->isVisible());
    ASSERT_EQ(boites->dialogues.size(), 1u);
    EXPECT_TRUE(boites->dialogues[0].sauvegarde);

    // A save that fails keeps the dialog open, with the failure shown.
    boites->reponses = {Bouton::Oui};
    boites->fichiers = {dossier.racine()};
    form->close();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(textesDesBoites().back(), "Ne peut créer le fichier " + QDir::toNativeSeparators(dossier.racine()) + "\nC'est un dossier, pas un fichier");

    boites->boites.clear();
    boites->reponses = {Bouton::Non};
    form->close();
    EXPECT_FALSE(form->isVisible());

    form->show();
    boites->reponses = {Bouton::Oui};
    boites->fichiers = {dossier.chemin("Nouveau.mag")};
    form->ButtonRetourClick();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(textesDesBoites(), std::vector<QString>(2, question));
    EXPECT_EQ(ListeTexte::charge(dossier.chemin("Nouveau.mag")).lignes(),
              (QStringList{Bouclier, Charme, Sommeil, "***", "***", BouleDeFeu, clairvoyance, Vol, "***", "***",
                           "***", "***", "***", "***", "***"}));
}

TEST_F(CatalogueEtFenetre, OuvrirEtSauverUnFichierDeSorts)
{
    cree();
    repond(LigneSommeil, "50");

    boites->fichiers = {dossier.chemin("Copie.mag")};
    Controle<QAction>(form, "Sauver1")->trigger();
    ASSERT_EQ(boites->dialogues.size(), 1u);
    const DialogueFichier& s = boites->dialogues[0].dialogue;
    EXPECT_TRUE(boites->dialogues[0].sauvegarde);
    EXPECT_EQ(s.titre, "Sauvegarde des Sorts de Mage");
    EXPECT_EQ(s.filtre, "Fichiers Sorts de Mage|*.mag|Tous Fichiers|*.*");
    EXPECT_EQ(s.extensionParDefaut, ".mag");
    EXPECT_EQ(s.nomInitial, "Mage.mag");
    EXPECT_EQ(ListeTexte::charge(dossier.chemin("Copie.mag")).lignes(),
              (QStringList{Bouclier, Charme, Sommeil, "***", "***", BouleDeFeu, Vol, "***", "***", "***", "***",
                           "***", "***", "***"}));

    // Another catalogue in its place, then the copy opened again: the same
    // catalogue, the character's spell marked again.
    EtatCatalogue autre = catalogue->Etat();
    autre.catalogue = {QStringList{"Autre&1"}};
    autre.marques = {};
    catalogue->Fixe(autre);
    boites->fichiers = {dossier.chemin("Copie.mag")};
    Controle<QAction>(form, "Ouvrir1")->trigger();
    ASSERT_EQ(boites->dialogues.size(), 2u);
    const DialogueFichier& o = boites->dialogues[1].dialogue;
    EXPECT_FALSE(boites->dialogues[1].sauvegarde);
    EXPECT_EQ(o.titre, "");
    EXPECT_EQ(o.filtre, "Fichiers Sorts de Mage|*.mag|Tous Fichiers|*.*");
    EXPECT_EQ(o.extensionParDefaut, ".mag");
    EXPECT_EQ(o.nomInitial, "Mage.mag");
    EXPECT_EQ(form->Sorts(1), (QStringList{Bouclier, Charme, Sommeil}));
    EXPECT_EQ(form->Marques(1), QList<int>{LigneSommeil});
    EXPECT_TRUE(boites->boites.empty());
    EXPECT_FALSE(sortsModifies());

    // The dialogs show the last name chosen; a cancelled dialog does nothing.
    Controle<QAction>(form, "Sauver1")->trigger();
    Controle<QAction>(form, "Ouvrir1")->trigger();
    EXPECT_EQ(boites->dialogues[2].dialogue.nomInitial, dossier.chemin("Copie.mag"));
    EXPECT_EQ(boites->dialogues[3].dialogue.nomInitial, dossier.chemin("Copie.mag"));

    // A file that cannot be read leaves the catalogue as it was.
    boites->fichiers = {dossier.chemin("Absent.mag")};
    Controle<QAction>(form, "Ouvrir1")->trigger();
    EXPECT_EQ(textesDesBoites(),
              std::vector<QString>{"Ne peut ouvrir le fichier " + QDir::toNativeSeparators(dossier.chemin("Absent.mag")) + "\nFichier introuvable"});
    EXPECT_EQ(form->Sorts(1), (QStringList{Bouclier, Charme, Sommeil}));

    // A save that fails says so and keeps the previous file.
    boites->fichiers = {dossier.racine()};
    Controle<QAction>(form, "Sauver1")->trigger();
    EXPECT_EQ(textesDesBoites().back(), "Ne peut créer le fichier " + QDir::toNativeSeparators(dossier.racine()) + "\nC'est un dossier, pas un fichier");
}

TEST_F(CatalogueEtFenetre, FichierSansNeufFinsDeNiveau)
{
    cree();
    const QString court = dossier.ecrit("Court.mag", "Un&1\r\n***\r\nDeux&2\r\n***\r\nTrois&3\r\n");
    boites->fichiers = {court};
    Controle<QAction>(form, "Ouvrir1")->trigger();
    EXPECT_EQ(textesDesBoites(), std::vector<QString>{"Index liste hors bornes\n« " + QDir::toNativeSeparators(court) +
                                                      " » n'est pas un fichier de sorts de mage, ou il est abîmé."});
    EXPECT_EQ(form->Sorts(1), QStringList{"Un&1"});
    EXPECT_EQ(form->Sorts(2), QStringList{"Deux&2"});
    EXPECT_EQ(form->Sorts(3), QStringList{"Trois&3"});
    EXPECT_EQ(form->Sorts(4), QStringList{});
}

TEST_F(CatalogueEtFenetre, FichierMalFormeSeRelitEtSeResauvePareil)
{
    cree();
    QByteArray octets;
    octets += QByteArray(2000, 'x') + "&1&2\r\n";          // a long line
    octets += "Sans et commercial\r\n";                   // a record with no "&"
    octets += "&1&2&3&4&5\r\n";                           // an empty name
    QByteArray hauts;
    for (int b = 0x80; b <= 0xFF; ++b)
        hauts += static_cast<char>(b);
    octets += "Haut" + hauts + "&1\r\n";                  // bytes 0x80 to 0xFF
    for (int i = 0; i < 20; ++i)                          // twenty ends of level
        octets += "***\r\n";
    octets += "Perdu&9\r\n";
    boites->fichiers = {dossier.ecrit("Bizarre.mag", octets)};
    Controle<QAction>(form, "Ouvrir1")->trigger();
    EXPECT_TRUE(boites->boites.empty());
    ASSERT_EQ(form->Sorts(1).size(), 4);
    for (int n = 2; n <= 9; ++n)
        EXPECT_EQ(form->Sorts(n), QStringList{}) << n;

    // Drawn and acted on without harm.
    for (int n = 1; n <= 9; ++n)
        liste(n)->viewport()->grab();
    Controle<QCheckBox>(form, "CheckBoxPourcent")->setChecked(false);
    for (int ligne = 0; ligne < 4; ++ligne)
        clic(1, ligne);
    liste(1)->viewport()->grab();
    // The record with no "&" and the one with an empty name are both the
    // spell "": the second click, on a record still unmarked, chose it again.
    EXPECT_EQ(sorts()[0], (QStringList{"&1", "Haut" + Windows1252::decode(hauts) + "&1", QString(2000, u'x') + "&1"}));

    // Saved: the same lines, sorted, then nine ends of level; saved again
    // from what it reads: the same bytes.
    boites->fichiers = {dossier.chemin("Un.mag")};
    Controle<QAction>(form, "Sauver1")->trigger();
    const QByteArray une = dossier.lit("Un.mag");
    for (const QByteArray& ligne : octets.split('\n').mid(0, 4))
        EXPECT_TRUE(une.contains(ligne.chopped(1) + "\r\n")) << ligne.left(20).toStdString();
    EXPECT_TRUE(une.endsWith(QByteArray("***\r\n").repeated(9)));
    EXPECT_EQ(une.count("***"), 9);
    boites->fichiers = {dossier.chemin("Un.mag"), dossier.chemin("Deux.mag")};
    Controle<QAction>(form, "Ouvrir1")->trigger();
    Controle<QAction>(form, "Sauver1")->trigger();
    EXPECT_EQ(dossier.lit("Deux.mag"), une);
    EXPECT_TRUE(boites->boites.empty());
}

TEST_F(CatalogueEtFenetre, LeCatalogueLivreSeResauveOctetPourOctet)
{
    QFile::remove(dossier.chemin("Mage.mag"));
    QFile::copy(QDir(DossierDonnees()).filePath("Mage.mag"), dossier.chemin("Mage.mag"));
    cree();
    EXPECT_TRUE(boites->boites.empty());
    int total = 0;
    for (int n = 1; n <= 9; ++n) {
        EXPECT_GT(form->Sorts(n).size(), 0) << n;
        total += static_cast<int>(form->Sorts(n).size());
    }
    boites->fichiers = {dossier.chemin("Resauve.mag")};
    Controle<QAction>(form, "Sauver1")->trigger();
    EXPECT_EQ(dossier.lit("Resauve.mag"), dossier.lit("Mage.mag"));
    EXPECT_EQ(total + 9, ListeTexte::charge(dossier.chemin("Mage.mag")).count());
}
