#pragma once

#include "Disque.h"

#include <QString>
#include <QStringList>
#include <functional>

class QFileDevice;
class QSaveFile;

// An ordered list of text lines, loaded whole from a text file and saved
// whole to one. On disk: Windows-1252, CR LF after every line; CR LF, a lone
// CR and a lone LF all end a line when reading.
class ListeTexte {
public:
    ListeTexte() = default;
    explicit ListeTexte(QStringList lignes) : lignes_(std::move(lignes)) {}

    // Throws Echec "Ne peut ouvrir le fichier " + nom when the file cannot be read.
    static ListeTexte charge(const QString& nom);

    // Replaces the file atomically: the lines are written beside it, each
    // step checked (the writing, the flush, the push to the medium, the
    // rename), and any failure leaves the previous file byte for byte and
    // throws Echec "Ne peut créer le fichier " + nom, with the reason on a
    // second line when the system gives one ("Le disque est plein"). A
    // character that Windows-1252 cannot hold fails the save the same way,
    // before anything is written; so does a line holding a line end, with
    // Messages::valeurSurPlusieursLignes. What an interrupted save of that
    // file left beside it goes first (TemporairesLaisses).
    void sauve(const QString& nom) const;
    // The same through a file of the caller's (its name is the file's),
    // with the push to the medium given (a test fails it).
    using Synchronisation = std::function<bool(QFileDevice&)>;
    void sauve(QSaveFile& fichier, const Synchronisation& synchronise = SynchroniseSurDisque) const;

    // The files a save of `nom` stopped halfway (a crash, a power cut)
    // left beside it: its name, a dot and six random letters or digits.
    // A name shaped as a word (".ancien", ".Copie1") is the user's.
    static QStringList TemporairesLaisses(const QString& nom);

    // Throws Echec "Index liste hors bornes" outside 0..count()-1.
    const QString& at(qsizetype i) const;
    qsizetype count() const { return lignes_.size(); }
    bool isEmpty() const { return lignes_.isEmpty(); }
    void append(const QString& ligne) { lignes_.append(ligne); }

    const QStringList& lignes() const { return lignes_; }
    QStringList& lignes() { return lignes_; }

    static QStringList decoupe(const QString& texte);

private:
    QStringList lignes_;
};
