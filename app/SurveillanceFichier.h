#pragma once

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QString>

class QFileSystemWatcher;

// A file's name as the open character keys it: absolute and cleaned.
QString CleDeFichier(const QString& fichier);
// Whether two names are one file: the same key.
bool MemeFichier(const QString& a, const QString& b);

// Watches the open character's file: deleted, or written by another
// program, since this run last saved or opened it, it no longer holds the
// character, which its owner then marks modified (ChangeAuDehors) so that
// its title shows "*" and leaving it asks to save. A file is known by its
// size and date as this run last wrote or read it.
class SurveillanceFichier : public QObject {
    Q_OBJECT
public:
    SurveillanceFichier();
    ~SurveillanceFichier() override;

    // `fichier` now holds the character, as this run saved or opened it;
    // `courant` is the character's file.
    void Connu(const QString& fichier, const QString& courant);
    // The character's file is now `courant` (empty: none): another file (an
    // undo back to another character) is looked at now.
    void Suit(const QString& courant);
    // Compares the character's file with what this run last made of it.
    void Verifie();

Q_SIGNALS:
    void ChangeAuDehors(const QString& fichier, bool supprime);

private:
    struct Signature {
        bool existe = false;
        qint64 taille = 0;
        QDateTime date;
        bool operator==(const Signature&) const = default;
    };
    static Signature signatureDe(const QString& fichier);
    void suit(bool toujours);

    // The character's file as last told.
    QString courant_;
    // Made at the first file to watch: a character never saved costs none.
    QFileSystemWatcher* veilleur_ = nullptr;
    QString suivi_;
    QHash<QString, Signature> connus_;
};
