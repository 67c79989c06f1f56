#include "Echec.h"
#include "ExplicationEchec.h"
#include "Fichiers.h"
#include "ListeTexte.h"
#include "SupportsLimites.h"
#include "Windows1252.h"

#include <QFile>
#include <QDir>
#include <QSaveFile>
#include <gtest/gtest.h>

namespace {

QString messageDe(const std::function<void()>& f)
{
    try {
        f();
    } catch (const Echec& e) {
        return e.texte();
    }
    return QStringLiteral("(aucun échec)");
}

}

TEST(ListeTexte, FinsDeLigne)
{
    struct Cas {
        QByteArray octets;
        QStringList lignes;
    };
    const Cas cas[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}},   // LF then CR: two line ends
        {"", {}},
        {"\r\n", {""}},
        {"sans fin", {"sans fin"}},
    };
    DossierTemporaire dossier;
    for (const Cas& c : cas) {
        const QString nom = dossier.ecrit("f.txt", c.octets);
        EXPECT_EQ(ListeTexte::charge(nom).lignes(), c.lignes) << c.octets.toStdString();
    }
}

TEST(ListeTexte, LesOctetsSurviventAuChargementEtALaSauvegarde)
{
    QByteArray octets;
    for (int i = 0; i < 256; ++i)
        if (i != '\r' && i != '\n')
            octets.append(static_cast<char>(i));
    octets.append("\r\n\xC9t\xE9\r\n");
    DossierTemporaire dossier;
    const QString nom = dossier.ecrit("tous.txt", octets);
    const ListeTexte liste = ListeTexte::charge(nom);
    ASSERT_EQ(liste.count(), 2);
    EXPECT_EQ(liste.at(1), QStringLiteral("Été"));
    EXPECT_EQ(liste.at(0)[0x80 - 2], QChar(0x20AC));   // the euro sign
    liste.sauve(dossier.chemin("copie.txt"));
    EXPECT_EQ(dossier.lit("copie.txt"), octets);
}

TEST(ListeTexte, SauvegardeEnCrLf)
{
    DossierTemporaire dossier;
    ListeTexte({"un", "", "deux"}).sauve(dossier.chemin("s.txt"));
    EXPECT_EQ(dossier.lit("s.txt"), QByteArray("un\r\n\r\ndeux\r\n"));
}

TEST(ListeTexte, Echecs)
{
    DossierTemporaire dossier;
    const QString absent = dossier.chemin("absent.dat");
    EXPECT_EQ(messageDe([&] { ListeTexte::charge(absent); }), "Ne peut ouvrir le fichier " + QDir::toNativeSeparators(absent));
    EXPECT_EQ(messageDe([&] { ListeTexte::charge(dossier.racine()); }), "Ne peut ouvrir le fichier " + QDir::toNativeSeparators(dossier.racine()));

    const ListeTexte liste({"a"});
    EXPECT_EQ(messageDe([&] { liste.at(1); }), "Index liste hors bornes");
    EXPECT_EQ(messageDe([&] { liste.at(-1); }), "Index liste hors bornes");

    const QString dansRienDuTout = dossier.chemin("pas/de/dossier.txt");
    EXPECT_EQ(messageDe([&] { liste.sauve(dansRienDuTout); }), "Ne peut créer le fichier " + QDir::toNativeSeparators(dansRienDuTout));

    // A line end in a file's name stays on the first line: the reason
    // keeps the second.
    const QString surDeuxLignes = dossier.chemin("pas\nlà/perso.vdl");
    const QString montre = dossier.chemin(QStringLiteral("pas↵là/perso.vdl"));
    EXPECT_EQ(Explique(Echec(Messages::nePeutCreer(surDeuxLignes)), surDeuxLignes, "un personnage").texte(),
              "Ne peut créer le fichier " + QDir::toNativeSeparators(montre) + "\nDossier introuvable : " +
                  QDir::toNativeSeparators(dossier.chemin(QStringLiteral("pas↵là"))));
}

TEST(ListeTexte, UneSauvegardeRateeLaisseLAncienFichierEntier)
{
    DossierTemporaire dossier;
    const QString nom = dossier.ecrit("perso.vdl", "ancien\r\n");
    // A character that has no byte in the file's encoding fails the save
    // before anything is written.
    EXPECT_EQ(messageDe([&] { ListeTexte({"nouveau", QStringLiteral("ő")}).sauve(nom); }),
              "Ne peut créer le fichier " + QDir::toNativeSeparators(nom) + "\nLa valeur « ő » contient un caractère qu'un fichier de Vardel "
                                                  "ne peut garder.");
    EXPECT_EQ(dossier.lit("perso.vdl"), QByteArray("ancien\r\n"));

    // A device that fails halfway through the writing (a full disk).
    class FichierQuiEchoue : public QSaveFile {
    public:
        using QSaveFile::QSaveFile;
    protected:
        qint64 writeData(const char* donnees, qint64 taille) override
        {
            QSaveFile::writeData(donnees, taille / 2);
            return -1;
        }
    };
    // The file being written has a name of its own while it lives on
    // Windows (none on Linux): it goes with it.
    {
        FichierQuiEchoue fichier(nom);
        EXPECT_EQ(messageDe([&] { ListeTexte({"nouveau", "plus long que l'ancien"}).sauve(fichier); }),
                  "Ne peut créer le fichier " + QDir::toNativeSeparators(nom));
    }
    EXPECT_EQ(dossier.lit("perso.vdl"), QByteArray("ancien\r\n"));
    EXPECT_EQ(QDir(dossier.racine()).entryList(QDir::Files), QStringList{"perso.vdl"});

    // Written whole, but the medium does not take it (a full disk may say
    // so only then): no rename.
    {
        QSaveFile pasSurLeSupport(nom);
        EXPECT_EQ(messageDe([&] { ListeTexte({"nouveau"}).sauve(pasSurLeSupport, [](QFileDevice&) { return false; }); }),
                  "Ne peut créer le fichier " + QDir::toNativeSeparators(nom));
    }
    EXPECT_EQ(dossier.lit("perso.vdl"), QByteArray("ancien\r\n"));
    EXPECT_EQ(QDir(dossier.racine()).entryList(QDir::Files), QStringList{"perso.vdl"});
}

// Real media that refuse the save: the previous file stays byte for byte,
// nothing is left beside it, and the failure says why.
TEST(ListeTexte, UnSupportQuiRefuseDitPourquoi)
{
    if (!LimiteDeTaille::Possible())
        GTEST_SKIP() << "pas de limite de taille de fichier par programme ni de petit support à monter sur ce système";
    // A character file of 472 bytes, and its new version, longer.
    QStringList lignes;
    for (int i = 0; i < 59; ++i)
        lignes.append("ligne" + QString::number(i % 10));   // 8 bytes each with CR LF
    const ListeTexte ancien(lignes);
    lignes.append(QString(300, u'z'));
    const ListeTexte nouveau(lignes);

    {
        SCOPED_TRACE("une taille de fichier limitée");
        DossierTemporaire dossier;
        const QString nom = dossier.chemin("aldric.vdl");
        ancien.sauve(nom);
        {
            LimiteDeTaille limite(600);
            ASSERT_TRUE(limite.Disponible());
            EXPECT_EQ(messageDe([&] { nouveau.sauve(nom); }),
                      "Ne peut créer le fichier " + QDir::toNativeSeparators(nom) + "\nLe fichier dépasse la taille permise");
        }
        EXPECT_EQ(ListeTexte::charge(nom).lignes(), ancien.lignes());
        EXPECT_EQ(QDir(dossier.racine()).entryList(QDir::Files | QDir::Hidden), QStringList{"aldric.vdl"});
    }
    {
        SCOPED_TRACE("un disque plein");
        PetitSupport support(16 * 1024);
        if (!support.Disponible())
            GTEST_SKIP() << "ne peut monter un petit système de fichiers ici";
        const QString nom = support.chemin("aldric.vdl");
        ancien.sauve(nom);
        QFile lu(nom);
        ASSERT_TRUE(lu.open(QIODevice::ReadOnly));
        ASSERT_EQ(lu.readAll().size(), 472);
        support.Remplit("plein");
        EXPECT_EQ(messageDe([&] { nouveau.sauve(nom); }), "Ne peut créer le fichier " + QDir::toNativeSeparators(nom) + "\nLe disque est plein");
        EXPECT_EQ(ListeTexte::charge(nom).lignes(), ancien.lignes());
        EXPECT_EQ(QDir(support.chemin(".")).entryList(QDir::Files | QDir::Hidden), (QStringList{"aldric.vdl", "plein"}));
        // Room made, the same save goes through.
        QFile::remove(support.chemin("plein"));
        nouveau.sauve(nom);
        EXPECT_EQ(ListeTexte::charge(nom).lignes(), nouveau.lignes());
    }
    {
        SCOPED_TRACE("un support en lecture seule");
        PetitSupport support(16 * 1024);
        const QString nom = support.chemin("aldric.vdl");
        ancien.sauve(nom);
        ASSERT_TRUE(support.LectureSeule());
        EXPECT_EQ(messageDe([&] { nouveau.sauve(nom); }), "Ne peut créer le fichier " + QDir::toNativeSeparators(nom) + "\nSupport en lecture seule");
        EXPECT_EQ(Explique(Echec(Messages::nePeutCreer(nom)), nom, "un personnage").texte(),
                  "Ne peut créer le fichier " + QDir::toNativeSeparators(nom) + "\nSupport en lecture seule");
        EXPECT_EQ(ListeTexte::charge(nom).lignes(), ancien.lignes());
    }
}

// What a save stopped halfway left beside the file goes at its next save;
// names a user gives stay.
TEST(ListeTexte, LesRestesDUneSauvegardeInterrompue)
{
    DossierTemporaire dossier;
    const QStringList laisses{"r3.vdl.RgwYue", "r3.vdl.a1b2c3", "r3.vdl.XYZabc"};
    const QStringList gardes{"r3.vdl.ancien", "r3.vdl.Copie1", "r3.vdl.OLD123", "r3.vdl.RgwYu", "r3.vdl.Rg-Yue",
                             "autre.vdl.RgwYue", "r3.vdl"};
    for (const QString& nom : laisses + gardes)
        dossier.ecrit(nom, "x");
    ListeTexte({"Aldric"}).sauve(dossier.chemin("r3.vdl"));
    QStringList restent = QDir(dossier.racine()).entryList(QDir::Files | QDir::Hidden);
    QStringList attendus = gardes;
    restent.sort();
    attendus.sort();
    EXPECT_EQ(restent, attendus);
}

TEST(Windows1252, CaracteresHorsDuJeu)
{
    EXPECT_TRUE(Windows1252::peutCoder(QStringLiteral("Dextérité œ € “”")));
    EXPECT_FALSE(Windows1252::peutCoder(QStringLiteral("ő")));
    EXPECT_FALSE(Windows1252::peutCoder(QString::fromUtf8("\xF0\x9F\x98\x80")));   // an emoji
}

// The code page's table, checked both ways: a byte decodes to its
// character and that character encodes back to the same byte. A pair of
// neighbouring entries swapped (the curly quotes) fails both directions.
TEST(Windows1252, OctetsEtCaracteresDansLesDeuxSens)
{
    struct Cas {
        unsigned char octet;
        char16_t caractere;
    };
    const Cas cas[] = {
        {0x00, 0x0000}, {0x41, 0x0041}, {0x7F, 0x007F},
        {0x80, 0x20AC}, {0x81, 0x0081}, {0x8C, 0x0152}, {0x8D, 0x008D},
        {0x91, 0x2018}, {0x92, 0x2019}, {0x93, 0x201C}, {0x94, 0x201D},
        {0x96, 0x2013}, {0x9C, 0x0153}, {0x9D, 0x009D}, {0x9F, 0x0178},
        {0xA0, 0x00A0}, {0xE9, 0x00E9}, {0xFF, 0x00FF},
    };
    for (const Cas& c : cas) {
        const QByteArray octet(1, static_cast<char>(c.octet));
        EXPECT_EQ(Windows1252::decode(octet), QString(QChar(c.caractere))) << std::hex << int(c.octet);
        QByteArray code;
        EXPECT_TRUE(Windows1252::encode(QString(QChar(c.caractere)), code)) << std::hex << int(c.octet);
        EXPECT_EQ(code, octet) << std::hex << int(c.octet);
    }
}

// The C1 characters that the code page replaced by printable ones have no
// byte: encoding them would give a byte that reads back as another
// character. Neither has anything past U+00FF that the table lacks.
TEST(Windows1252, CaracteresSansOctet)
{
    const char16_t sansOctet[] = {0x0080, 0x0082, 0x0093, 0x0094, 0x009E, 0x0100, 0x2017, 0x201F};
    for (char16_t c : sansOctet) {
        const QString texte{QChar(c)};
        QByteArray code;
        EXPECT_FALSE(Windows1252::encode(texte, code)) << std::hex << int(c);
        EXPECT_FALSE(Windows1252::peutCoder(texte)) << std::hex << int(c);
    }
}
