#pragma once

#include "Commandes.h"
#include "CatalogueOuvert.h"
#include "DerniersCalculs.h"
#include "DonneesDeDepart.h"
#include "Fenetres.h"
#include "PersonnageOuvert.h"
#include "UnitPerso.h"

#include "Fichiers.h"

#include <QApplication>
#include <memory>

// The windows around `persoForm` on the data folder `donnees`, with every
// command attached, as the program entry creates them.
inline Fenetres CreeProgramme(TPersoForm& persoForm, const QString& donnees)
{
    Fenetres f = CreeFenetres(persoForm, donnees);
    BrancheCommandes(f);
    return f;
}

// The program as its entry creates it, on the shipped data (the lists of
// proficiencies and weapons, the spell catalogue "Mage.mag"), its main
// window shown.
struct ProgrammeDeTest {
    ProgrammeDeTest()
    {
        persoForm = std::make_unique<TPersoForm>();
        f = CreeProgramme(*persoForm, DossierDonnees());
        persoForm->show();
        QApplication::processEvents();
    }

    TPersoForm& p() const { return *persoForm; }
    PersonnageOuvert& o() const { return *f.Ouvert; }
    DerniersCalculs& calc() const { return *f.Calculs; }
    const DonneesDeDepart& donnees() const { return *f.Donnees; }
    CatalogueOuvert& c() const { return *f.Catalogue; }

    std::unique_ptr<TPersoForm> persoForm;
    Fenetres f;
};

// The catalogue's marks as the spell window leaves them, for the open
// character's spells as they are.
inline void MarquesDeLaFenetre(CatalogueOuvert& catalogue, const MarquesSorts& marques, const PersonnageOuvert& o)
{
    const EtatCatalogue& e = catalogue.Etat();
    catalogue.Demande(e.catalogue, marques, e.pourcent, false);
    catalogue.MarquesFaitesPour(o.Fiche().sortsDeMage);
}

// Changes the open character as a dialog would: on a copy, given back as
// one step by fin() or at the end of the scope.
class Retouche {
public:
    explicit Retouche(PersonnageOuvert& o) : o_(o), fiche_(o.Fiche()) {}
    ~Retouche() { fin(); }
    Retouche(const Retouche&) = delete;
    Retouche& operator=(const Retouche&) = delete;
    FichePersonnage* operator->() { return &fiche_; }
    void fin()
    {
        if (fait_)
            return;
        fait_ = true;
        o_.Change(QStringLiteral("retouche"), [this](EtatPersonnage& e) { e.fiche = fiche_; });
    }

private:
    PersonnageOuvert& o_;
    FichePersonnage fiche_;
    bool fait_ = false;
};
