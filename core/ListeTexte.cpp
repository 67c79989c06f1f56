#include "ListeTexte.h"

#include "Disque.h"
#include "Echec.h"
#include "UneLigne.h"
#include "Windows1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

QStringList ListeTexte::decoupe(const QString& texte)
{
    QStringList lignes;
    qsizetype debut = 0;
    const qsizetype n = texte.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = texte[i];
        if (c == u'\r' || c == u'\n') {
            lignes.append(texte.mid(debut, i - debut));
            if (c == u'\r' && i + 1 < n && texte[i + 1] == u'\n')
                ++i;
            debut = i + 1;
        }
    }
    if (debut < n)
        lignes.append(texte.mid(debut));
    return lignes;
}

ListeTexte ListeTexte::charge(const QString& nom)
{
    QFile fichier(nom);
    if (QFileInfo(nom).isDir() || !fichier.open(QIODevice::ReadOnly))
        throw Echec(Messages::nePeutOuvrir(nom));
    const QByteArray octets = fichier.readAll();
    if (fichier.error() != QFileDevice::NoError)
        throw Echec(Messages::nePeutOuvrir(nom));
    return ListeTexte(decoupe(Windows1252::decode(octets)));
}

void ListeTexte::sauve(const QString& nom) const
{
    for (const QString& laisse : TemporairesLaisses(nom))
        QFile::remove(laisse);
    QSaveFile fichier(nom);
    sauve(fichier, SynchroniseSurDisque);
}

void ListeTexte::sauve(QSaveFile& fichier, const Synchronisation& synchronise) const
{
    const QString nom = fichier.fileName();
    QByteArray octets;
    for (const QString& ligne : lignes_) {
        // A value holding a line end would shift every line after it.
        if (ContientFinDeLigne(ligne))
            throw Echec(Messages::valeurSurPlusieursLignes(nom, FinsDeLigneVisibles(ligne)));
        if (!Windows1252::encode(ligne, octets))
            throw Echec(Messages::caractereImpossible(nom, ligne));
        octets.append("\r\n", 2);
    }
    // Each step is checked: a full disk may refuse the writing, the flush
    // or only the push to the medium, and the rename must never put an
    // empty or partial file in the place of the whole one. Unbuffered, a
    // write that the system refuses fails here, not later unseen. The
    // system's reason is the one of the step that failed.
    const auto echec = [&nom] {
        const QString raison = RaisonSysteme(DerniereErreurSysteme());
        return Echec(raison.isEmpty() ? Messages::nePeutCreer(nom) : Messages::nePeutCreer(nom) + u'\n' + raison);
    };
    const auto etape = [&](const std::function<bool()>& faite) {
        EffaceErreurSysteme();
        if (faite())
            return;
        const Echec e = echec();
        fichier.cancelWriting();
        throw e;
    };
    etape([&] { return fichier.open(QIODevice::WriteOnly | QIODevice::Unbuffered); });
    etape([&] { return fichier.write(octets) == octets.size(); });
    etape([&] { return fichier.flush(); });
    etape([&] { return synchronise(fichier); });
    etape([&] { return fichier.commit(); });
}

QStringList ListeTexte::TemporairesLaisses(const QString& nom)
{
    const QFileInfo info(nom);
    const QDir dossier = info.absoluteDir();
    const QString debut = info.fileName() + u'.';
    // Six random letters and digits, not shaped as a word with perhaps a
    // number after it ("ancien", "Copie1", "OLD123"), which a user writes.
    static const QRegularExpression aleatoire(QStringLiteral("^[A-Za-z0-9]{6}$"));
    static const QRegularExpression mot(QStringLiteral("^([A-Z]?[a-z]*|[A-Z]*)[0-9]*$"));
    QStringList laisses;
    for (const QString& voisin : dossier.entryList({debut + QStringLiteral("??????")}, QDir::Files | QDir::Hidden)) {
        const QString fin = voisin.mid(debut.size());
        if (aleatoire.match(fin).hasMatch() && !mot.match(fin).hasMatch())
            laisses.append(dossier.filePath(voisin));
    }
    return laisses;
}

const QString& ListeTexte::at(qsizetype i) const
{
    if (i < 0 || i >= lignes_.size())
        throw Echec(Messages::indexHorsBornes());
    return lignes_[i];
}
