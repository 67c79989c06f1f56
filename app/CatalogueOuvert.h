#pragma once

#include "CatalogueSorts.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <array>

class PersonnageOuvert;
class TFormSortsDeMage;

// The open spell catalogue: the one owner of the known mage spells, their
// marks (the character's spells as the catalogue last marked them),
// "Pourcentage", whether the records differ from their spell file, the
// names its file dialogs propose, and the opening and saving of spell
// files with their questions and boxes.
//
// It follows the character's spells: when they change otherwise than by
// the spell window (an undo, another character), the marks are made again
// from them (SuitLesSorts). It lives as a child of the open character.
// Change tells the views.
class CatalogueOuvert : public QObject {
    Q_OBJECT
public:
    using SortsParNiveau = std::array<QStringList, NombreNiveauxSorts>;

    explicit CatalogueOuvert(PersonnageOuvert& ouvert);

    const EtatCatalogue& Etat() const { return etat_; }
    // Another catalogue in its place, as it is (start, tests).
    void Fixe(const EtatCatalogue& etat);
    // What the spell window asks after a gesture of the user's: its
    // records, marks and "Pourcentage"; the records changed by hand make
    // the catalogue differ from its file.
    void Demande(const CatalogueSorts& catalogue, const MarquesSorts& marques, bool pourcent, bool sortsModifies);
    bool Modifie() const { return etat_.modifies; }

    // The marks made again from the character's spells when these are not
    // the spells they were last made for.
    void SuitLesSorts();
    // The marks now stand for these spells (the spell window made them).
    void MarquesFaitesPour(const SortsParNiveau& sorts) { sortsDesMarques_ = sorts; }

    // "&Ouvrir" of the spell window: the open dialog, then the file read
    // (OuvreFichier) with the character's entries `sorts`.
    void DemandeOuverture(const SortsParNiveau& sorts);
    // The spell file `nom` in place of the catalogue, every record of a
    // name among `sorts` marked; the name proposed next. The whole file is
    // read first: one that cannot be read changes nothing, one cut short
    // gives what was read. A failure is shown in its box with its second
    // line (which file, why). True when the file was read whole.
    bool OuvreFichier(const QString& nom, const SortsParNiveau& sorts);
    // "&Sauver": the save dialog, then the file written (atomically); a
    // failure in its box. True when saved.
    bool DemandeSauvegarde();
    // Before the spell window closes: with records changed, the question
    // "Les sorts ont été modifiés, sauver les modifications ?" ("&Oui" saves
    // through the save dialog; a cancelled dialog or a failed save keeps
    // the window open, "Annuler" too). True when it may close.
    bool PeutFermer();

Q_SIGNALS:
    // The catalogue, its marks or "Pourcentage" changed otherwise than by
    // the spell window's asking.
    void Change();
    // A spell file was read (just before Change): the window shows every
    // list anew, no entry current.
    void Relu();

private:
    PersonnageOuvert& ouvert_;
    EtatCatalogue etat_;
    SortsParNiveau sortsDesMarques_;
};

// The spell window as a view of the catalogue: it shows it now and at
// every change, and its gestures, menu and closing ask it.
void RelieAuCatalogue(TFormSortsDeMage& fenetre, CatalogueOuvert& catalogue);
