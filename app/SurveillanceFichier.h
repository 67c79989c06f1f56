#pragma once

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QString>

class PersonnageOuvert;
class QFileSystemWatcher;

// Watches the open character's file: deleted, or written by another
// program, since this run last saved or opened it, it no longer holds the
// character, which is then modified (PersonnageOuvert::FichierChangeAuDehors)
// so that its title shows "*" and leaving it asks to save. A file is known
// by its size and date as this run last wrote or read it.
class SurveillanceFichier : public QObject {
    Q_OBJECT
public:
    explicit SurveillanceFichier(PersonnageOuvert& ouvert);
    ~SurveillanceFichier() override;

    // Compares the character's file with what this run last made of it.
    void Verifie();

private:
    struct Signature {
        bool existe = false;
        qint64 taille = 0;
        QDateTime date;
        bool operator==(const Signature&) const = default;
    };
    static Signature signatureDe(const QString& fichier);
    void connu(const QString& fichier);
    void suit(bool toujours);

    PersonnageOuvert& ouvert_;
    // Made at the first file to watch: a character never saved costs none.
    QFileSystemWatcher* veilleur_ = nullptr;
    QString suivi_;
    QHash<QString, Signature> connus_;
};
