#pragma once

#include "FichePersonnage.h"
#include "SurveillanceFichier.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QUndoStack>
#include <functional>
#include <memory>
#include <optional>


// What one step of the history changes: the character, and whether its
// thief values are still to be built from their bases at the next opening
// of their dialog.
struct EtatPersonnage {
    FichePersonnage fiche;
    bool talentsVoleurDeBase = true;

    bool operator==(const EtatPersonnage&) const = default;
};

// The open character: the one value that holds the whole character, with
// its file, its saved point and its history, and nothing else; what the
// program keeps beside it lives beside it (Fenetres). The windows are its
// views.
//
// The value changes only through the named operations below, each one step
// of the history that "Annuler" takes back and "Rétablir" does again:
// - Change: an edit, named for the user ("la saisie de Nom", "Tirer PV",
//   "les compétences"); a run of typing in one field is one step;
// - Remplace: another character in its place ("Nouveau", "Ouvrir", "la
//   reprise du personnage"), whose undo brings back the one before whole,
//   with its file and its modified state;
// - MarqueSauve: the character saved, which is no step: it moves the saved
//   point.
// "Saved" means: the file the character names holds it now, as far as this
// run knows. A file saved or opened becomes the saved point of every step
// of the history that names it; a file deleted or changed outside Vardel
// (SurveillanceFichier) leaves every character naming it modified.
// Modifie, TalentsVoleurDeBase and the file name are decided here alone.
// Changement tells the views and the recovery file of every change.
class PersonnageOuvert : public QObject {
    Q_OBJECT
public:
    enum class Origine { Nouveau, Ouvrir, Reprise };

    PersonnageOuvert();
    ~PersonnageOuvert() override;

    const FichePersonnage& Fiche() const { return etat_.fiche; }
    const EtatPersonnage& Etat() const { return etat_; }
    bool TalentsVoleurDeBase() const { return etat_.talentsVoleurDeBase; }
    // The file the character was opened from or last saved to (or taken
    // back with); empty for a character never saved.
    const QString& Fichier() const { return fichier_; }
    // The character differs from what its file holds (from the one begun,
    // when it has none): a character taken back from a recovery file, or
    // whose file was deleted or changed outside Vardel, is modified until
    // saved.
    bool Modifie() const;
    // What happened to the character's file outside Vardel, for the
    // question before it is left ("Le fichier « aldric.vdl » a été supprimé
    // en dehors de Vardel."); empty when nothing did.
    QString ChangementAuDehors() const;
    // Its file deleted (or changed) outside Vardel: every character naming
    // it is modified, until that file is saved or opened again.
    void FichierChangeAuDehors(const QString& fichier, bool supprime);
    // Looks at the character's file now (at closing, the watch may not
    // have told yet).
    void VerifieLeFichier();

    // An edit, as one step named `etape`. Nothing happens (no step) when it
    // changes nothing. A `saisie` other than 0 names a field being typed
    // in: the edits of one run of typing in it are one step, until
    // FinDeSaisie, another step, an undo or a redo.
    void Change(const QString& etape, const std::function<void(EtatPersonnage&)>& changement, int saisie = 0);
    void FinDeSaisie();
    // Another character in this one's place, from `origine`, with its file.
    void Remplace(const FichePersonnage& fiche, Origine origine, const QString& fichier, bool talentsVoleurDeBase);
    // Saved under that name: the saved point is here.
    void MarqueSauve(const QString& fichier);
    // The name the save dialog proposes: the character's file, unless a
    // name was chosen in the dialog since (a save that failed). A character
    // without a file (after "Nouveau") is offered no other's: the folder
    // of the last name chosen, with a separator at its end.
    QString NomPropose() const;
    void NomChoisiPourSauver(const QString& nom)
    {
        nomChoisi_ = nom;
        nomChoisiDepuis_ = true;
    }

    // The history (undo, redo, their actions and their texts). It lasts
    // for the run.
    QUndoStack& Historique() { return historique_; }

    // How many times another character took this one's place: a dialog
    // that keeps what it showed refills itself when this moved.
    int Remplacements() const { return remplacements_; }

    // While a dialog is open on a part of the character: `part` writes into
    // a copy of the character what the dialog shows now, which it gives
    // back only when it closes. Each call tells the views and the recovery
    // file (Changement), which writes the character with it (EtatEnCours).
    // FinDeLaPartie: the dialog closed.
    void MontreUnePartie(std::function<void(EtatPersonnage&)> part);
    void FinDeLaPartie() { partOuverte_ = nullptr; }
    bool PartieOuverte() const { return static_cast<bool>(partOuverte_); }
    EtatPersonnage EtatEnCours() const;
    // The same, against the saved point.
    bool ModifieEnCours() const;

Q_SIGNALS:
    // The character, its file, its saved point or what an open dialog
    // shows of it changed.
    void Changement();
    // That file now holds the character, as saved or opened.
    void FichierAJour(const QString& fichier);

private:
    class Etape;
    class Remplacement;
    friend class Etape;
    friend class Remplacement;
    // Everything a replacement changes.
    struct Tout {
        EtatPersonnage etat;
        QString fichier;
        std::optional<FichePersonnage> reference;
    };
    Tout tout() const;
    void remet(const Tout& tout);
    void fixe(const EtatPersonnage& etat);
    // `fichier` holds `contenu` now: the saved point of every step naming it.
    void contenuDuFichier(const QString& fichier, const FichePersonnage& contenu);

    EtatPersonnage etat_;
    QString fichier_;
    // The character as last saved, opened or begun; none for a character
    // taken back from a recovery file, never saved since.
    std::optional<FichePersonnage> reference_ = FichePersonnage{};
    QUndoStack historique_;
    // The runs of typing: a step merges with the one before only within
    // the same run.
    int saisie_ = 0;
    bool empile_ = false;
    // The last name chosen in the save dialog (NomChoisiPourSauver).
    QString nomChoisi_;
    bool nomChoisiDepuis_ = false;
    int remplacements_ = 0;
    std::function<void(EtatPersonnage&)> partOuverte_;
    // The files changed outside Vardel since they were last saved or
    // opened (their absolute names), true when deleted.
    QHash<QString, bool> changesAuDehors_;
    std::unique_ptr<SurveillanceFichier> surveillance_;
};

