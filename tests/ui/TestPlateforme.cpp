#include "Echec.h"
#include "Fichiers.h"
#include "PlateformeScriptee.h"

#include <QDir>
#include <QPainter>
#include <QPrinter>
#include <QTest>
#include <gtest/gtest.h>

TEST(ExecuteCommande, UnEchecFiniLaCommandeDansUneBoiteErreur)
{
    auto& p = PlateformeScriptee::remiseAZero();
    int fait = 0;
    ExecuteCommande([&] {
        ++fait;
        throw Echec(Messages::nePeutOuvrir("/donnees/XP.dat"));
    });
    ExecuteCommande([&] { ++fait; });
    EXPECT_EQ(fait, 2);
    ASSERT_EQ(p.boites.size(), 1u);
    EXPECT_EQ(p.boites[0].genre, GenreBoite::Erreur);
    EXPECT_EQ(p.boites[0].texte, "Ne peut ouvrir le fichier " + QDir::toNativeSeparators("/donnees/XP.dat"));
}

TEST(Plateforme, TitresEtLibelles)
{
    EXPECT_EQ(titreDe(GenreBoite::Confirmation), "Confirmation");
    EXPECT_EQ(titreDe(GenreBoite::Erreur), "Erreur");
    EXPECT_EQ(libelleDe(Bouton::Oui), "&Oui");
    EXPECT_EQ(libelleDe(Bouton::Annuler), "Annuler");
}

TEST(Plateforme, FiltresDesDialoguesDeFichiers)
{
    struct Cas {
        const char* filtre;
        QStringList attendu;
    };
    const Cas cas[] = {
        {"Fichiers Sorts de Mage|*.mag|Tous Fichiers|*.*", {"Fichiers Sorts de Mage (*.mag)", "Tous Fichiers (*)"}},
        {"Fichier Personnage de Vardel (*.vdl)|*.vdl", {"Fichier Personnage de Vardel (*.vdl)"}},
        {"Textes|*.txt;*.dat", {"Textes (*.txt *.dat)"}},
        {"", {}},
        {"Description sans motif", {}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(filtresDeDialogue(QString::fromUtf8(c.filtre)), c.attendu) << c.filtre;
}

// A printer that cannot begin its document names the file it prints to and
// says why; printing to a file with no name stops before the printer.
TEST(Plateforme, UnFichierDImpressionQuiNePeutCommencerDitPourquoi)
{
    DossierTemporaire dossier;
    QDir(dossier.racine()).mkdir("dossier.pdf");
    const QString absent = dossier.chemin("absent/fiche.pdf");
    struct Cas {
        QString fichier;
        QString texte;
    };
    const Cas cas[] = {
        {absent, "Ne peut créer le fichier " + QDir::toNativeSeparators(absent) + "\nDossier introuvable : " +
                     QDir::toNativeSeparators(dossier.chemin("absent"))},
        {dossier.chemin("dossier.pdf"), "Ne peut créer le fichier " +
                                            QDir::toNativeSeparators(dossier.chemin("dossier.pdf")) +
                                            "\nC'est un dossier, pas un fichier"},
        {QString(), "Ne peut créer le fichier PDF\nAucun nom de fichier n'a été donné pour l'impression dans un fichier."},
    };
    for (const Cas& c : cas) {
        auto imprimante = ImprimantePDF(c.fichier);
        // Without a name the printer falls back to its own format; a file
        // is what this case is about.
        imprimante->setOutputFormat(QPrinter::PdfFormat);
        ASSERT_EQ(imprimante->outputFileName(), c.fichier);
        QPainter peintre;
        EXPECT_EQ(echecDe([&] { CommenceDocument(peintre, *imprimante, "Personnage de Vardel"); }), c.texte)
            << c.fichier;
        EXPECT_FALSE(peintre.isActive()) << c.fichier;
        EXPECT_EQ(EchecImpression(*imprimante), c.texte) << c.fichier;
    }
}
