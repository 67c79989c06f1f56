#pragma once

#include "UnitPerso.h"

#include <functional>
#include <map>
#include <vector>

class QString;

// The entry checks of a command: they append their messages and return
// true when they appended none.
using Verification = bool (*)(const Personnage&, QString&);

// Runs the checks on `p`; on a fault shows their messages in one error box
// ("&Oui") and returns false. For the work of a command that checks after
// a first step of its own (printing).
bool VerifieOuSignale(Verification verifie, const Personnage& p);

// The commands of the main window and their work. The window asks for a
// command (TPersoForm::Demande); running it: its checks on the character
// the sheet shows (when there are); on a fault, their messages in one
// error box, and nothing else. Then the work, at the command's edge: its
// failure (Echec) in its box.
class TableDesCommandes {
public:
    using Commande = TPersoForm::Commande;

    struct Travail {
        Verification verifie = nullptr;
        std::function<void()> fait;
    };

    explicit TableDesCommandes(const TPersoForm& vue) : vue_(vue) {}

    void Attache(Commande commande, Travail travail);
    // The commands nothing was attached to yet.
    std::vector<Commande> SansTravail() const;
    // Runs the command from its checks to its work. A command with nothing
    // attached is a fault of the program: it stops a debug build and fails
    // the command otherwise.
    void Lance(Commande commande) const;

private:
    const TPersoForm& vue_;
    std::map<Commande, Travail> travaux_;
};
