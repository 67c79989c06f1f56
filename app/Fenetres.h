#pragma once

#include <QString>
#include <memory>

class CatalogueOuvert;
class PersonnageOuvert;
class PersonnagesRecents;
struct DerniersCalculs;
struct DonneesDeDepart;
struct NomsProposes;
class TableDesCommandes;

class TFormArmes;
class TFormChoixImpression;
class TFormNWP;
class TFormNotes;
class TFormNouveauSortDeMage;
class TFormPourcentage;
class TFormPreview;
class TFormSortsDeMage;
class TFormSpheres;
class TFormTalentsBarde;
class TFormTalentsVoleur;
class TFormRemarques;
class TFormTirage;
class TFormExperience;
class TPersoForm;

// The program for the run: the owner of each kind of state beside the open
// character (what was read at start, the last calculations, the catalogue,
// the names proposed, the recent files, the table of commands) and the
// windows. The main window comes first and is a view of the character;
// each dialog is created, a child of the main window (Qt deletes it with
// it), the first time it is asked for, which is the first time a command
// shows it. Copies share the same owners and the same windows.
class Fenetres {
public:
    Fenetres() = default;

    TPersoForm* PersoForm = nullptr;
    // The open character, held here for the whole run.
    std::shared_ptr<PersonnageOuvert> Ouvert;
    // What was read once at start: the lists, the rules, the experience table,
    // and the data folder they came from.
    std::shared_ptr<const DonneesDeDepart> Donnees;
    // What the commands last worked out: the budgets, the printed figures.
    std::shared_ptr<DerniersCalculs> Calculs;
    // The names the open and export dialogs propose.
    std::shared_ptr<NomsProposes> Noms;
    // The character files saved or opened last ("Personnages récents").
    std::shared_ptr<PersonnagesRecents> Recents;
    // The commands of the main window and their work (BrancheCommandes).
    std::shared_ptr<TableDesCommandes> Commandes;
    // The open spell catalogue, beside it.
    std::shared_ptr<CatalogueOuvert> Catalogue;

    TFormPreview& FormPreview() const;
    TFormNWP& FormNWP() const;
    TFormArmes& FormArmes() const;
    TFormTalentsVoleur& FormTalentsVoleur() const;
    TFormSpheres& FormSpheres() const;
    TFormSortsDeMage& FormSortsDeMage() const;
    TFormNotes& FormNotes() const;
    TFormTalentsBarde& FormTalentsBarde() const;
    TFormChoixImpression& FormChoixImpression() const;
    TFormPourcentage& FormPourcentage() const;
    TFormNouveauSortDeMage& FormNouveauSortDeMage() const;
    TFormTirage& FormTirage() const;
    TFormExperience& FormExperience() const;
    TFormRemarques& FormRemarques() const;

private:
    friend Fenetres CreeFenetres(TPersoForm& persoForm, const QString& repertoireDonnees);
    struct Dialogues;
    std::shared_ptr<Dialogues> dialogues_;
};

// The open character around `persoForm`: what is read once at start
// (LitDonneesDeDepart on the data folder, each failure in its box),
// and the main window showing the character begun. No command is attached
// yet (BrancheCommandes), no dialog created.
Fenetres CreeFenetres(TPersoForm& persoForm, const QString& repertoireDonnees);
