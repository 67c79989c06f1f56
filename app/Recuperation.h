#pragma once

#include "Fenetres.h"
#include "FichePersonnage.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>

class VerrouDeCopie;

// The recovery file: while the character holds unsaved changes, the whole
// character is written, a few seconds after a change and never on the
// keystroke itself, to a file of its own in the user's state folder, so
// that a crash loses only those seconds. What an open dialog shows counts
// (PersonnageOuvert::EtatEnCours). Each running copy of Vardel keeps its
// own file, named at random and locked while it runs (VerrouDeCopie).
//
// The file is a character file followed by what a restore needs beside the
// character: whether the thief values are still to be built from their
// bases, and the name of the character's file. A character file reader
// ignores those lines.
class Recuperation : public QObject {
    Q_OBJECT
public:
    // The delay between a change and the writing, in milliseconds.
    static constexpr int Delai = 3000;
    // Larger than any character could be (one with pages of notes and every
    // spell stays under a tenth of it): such a file is set aside unread.
    static constexpr qint64 TailleMaximale = 1024 * 1024;
    // How long a character put aside (refused at start, or damaged) is
    // kept, counted from the day it was put aside.
    static constexpr int JoursGardes = 30;
    // The subfolder where the characters refused at start are kept.
    static inline const QString MisDeCote = QStringLiteral("mis-de-cote");

    // The folder of the recovery files: "vardel" in the user's state folder
    // ($XDG_STATE_HOME, by default ~/.local/state).
    static QString DossierParDefaut();

    Recuperation(const Fenetres& f, const QString& dossier, QObject* parent = nullptr);
    ~Recuperation() override;

    // The character changed: it is written once the delay has passed, with
    // whatever changed meanwhile.
    void Signale();
    // Writes now when the character holds unsaved changes, and removes the
    // file otherwise. The folder is made again when it went, and a new file
    // and lock are taken when this copy's lock lost its file. False when the
    // file could not be written: it is left as it was, the user is warned
    // (once a run), and the next change tries again.
    bool Ecrit();
    // The character was saved or given up: no file any more.
    void Supprime();

    // This copy holds a file of its own in the folder. Without one (a
    // folder that cannot be created or written) nothing can be kept until
    // a write manages to take one.
    bool Disponible() const;
    // Once a run: a warning box, and the same words on the standard error,
    // that a crash would lose the unsaved changes.
    void AvertitSiIndisponible();

    const QString& Fichier() const { return fichier_; }
    const QString& Dossier() const { return dossier_; }
    bool Programme() const { return minuteur_.isActive(); }

Q_SIGNALS:
    // The writing failed where it worked before (false), or works again
    // after failing (true), this copy's start included: the main window
    // says so in its status bar, the first failure also having its box.
    void Ecriture(bool ecrit);

private:
    bool prepare();
    void avertit();
    void fixeEnPanne(bool enPanne);

    Fenetres f_;
    QString dossier_;
    QString fichier_;
    std::unique_ptr<VerrouDeCopie> verrou_;
    QTimer minuteur_;
    // The file left when this copy had to take another name: removed
    // once the new one is written.
    QString ancien_;
    bool averti_ = false;
    bool enPanne_ = false;
};

// The warning when recovery cannot work in that folder.
QString MessageRecuperationImpossible(const QString& dossier);
// The status bar's line once it works again.
QString MessageRecuperationRetablie();

// A character found in a recovery file, as the start names it: its name
// ("Personnage sans nom" when it has none), its class and levels, the name
// (not the folder) of its own file when it has one, and when it last
// changed, told against `maintenant`: "Aldric le Sage, Clerc 5
// (aldric.vdl), modifié aujourd'hui à 14:05" ("hier à", else "le 3
// décembre 2026 à 09:12").
QString DecritPersonnageRetrouve(const FichePersonnage& fiche, const QString& fichier, const QDateTime& modifie,
                                 const QDateTime& maintenant);

// At start: the recovery files that copies of Vardel left behind when they
// ended without saving (their lock free). Each is read first: a file that
// cannot be read, or larger than any character, is set aside (renamed,
// ending in ".abime") with a message, before any question. The others are
// offered newest first, each named (DecritPersonnageRetrouve): "&Non" moves
// it into the subfolder MisDeCote, as the question says, and the next one
// is offered; "&Oui" brings the character back, still modified, with its
// file name and its thief values as they were, and writes it at once into
// this copy's own file before the old one goes. Only one character fits in
// the sheet: the ones left once one is taken back are named in one box, a
// line each, and wait for the next start. What was put aside more than
// JoursGardes days ago goes. Returns true when a character was brought
// back.
bool ProposeRecuperations(const Fenetres& f, Recuperation& recuperation, const QString& dossier);
