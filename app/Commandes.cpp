#include "Commandes.h"

#include "DerniersCalculs.h"
#include "DonneesDeDepart.h"
#include "CatalogueOuvert.h"
#include "CommandesChoix.h"
#include "CommandesFichier.h"
#include "Competences.h"
#include "Niveaux.h"
#include "DonneesDeDepart.h"
#include "PendantLeDialogue.h"
#include "PersonnageOuvert.h"
#include "PersonnagesRecents.h"
#include "TravauxImpression.h"
#include "TravauxTalents.h"
#include "UnitFormNotes.h"
#include "UnitFormSortsDeMage.h"
#include "UnitFormSpheres.h"
#include "UnitFormExperience.h"
#include "RemarquesRegles.h"
#include "UnitFormRemarques.h"
#include "UnitFormTirage.h"
#include "TableDesCommandes.h"
#include "UnitPerso.h"
#include "Verifications.h"

#include <QAction>
#include <QEvent>
#include <QUndoStack>

namespace {

// "&Nouveau": the fields emptied, and the rest of the character goes too
// (its file would hold them, its catalogue show them); the new one is
// unmodified, without a file, its thief values to be built from the bases.
// One step: its undo brings the character before back whole.
void TravailNouveau(PersonnageOuvert& ouvert, DerniersCalculs& calculs)
{
    const FichePersonnage vide;
    calculs.DerniersChiffres.NotesStandard.clear();
    // The points left are counted against the new character's budgets, as
    // after an opening: none of the last one's show in its printout.
    calculs.BudgetNWP = CalculeCompetences(vide.personnage);
    calculs.PointsArmes = CalculeEmplacementsArmes(vide.personnage);
    ouvert.Remplace(vide, PersonnageOuvert::Origine::Nouveau, QString(), true);
}

// "&Notes": the standard notes rebuilt, then the dialog on the character's
// notes, which it gives back when it closes.
void TravailNotes(const Fenetres& f)
{
    PersonnageOuvert& ouvert = *f.Ouvert;
    CalculeNotesStandard(ouvert.Fiche().personnage, ouvert.Fiche().spheres, f.Donnees->dossier,
                         f.Calculs->DerniersChiffres.NotesStandard);
    ChoixDansLeDialogue<QStringList>(
        ouvert, QStringLiteral("les notes"), [](EtatPersonnage& e, const QStringList& notes) { e.fiche.notes = notes; },
        [&](const SuiviDuChoix<QStringList>& suivi) {
            return f.FormNotes().Choisit(f.Calculs->DerniersChiffres.NotesStandard, ouvert.Fiche().notes,
                                         ouvert.Remplacements(), suivi);
        });
}

// "Sorts de &Clerc": the sphere dialog on the character's choices.
void TravailSpheres(PersonnageOuvert& ouvert, TFormSpheres& fenetre)
{
    ChoixDansLeDialogue<ChoixSpheres>(
        ouvert, QStringLiteral("les sphères"), [](EtatPersonnage& e, const ChoixSpheres& c) { e.fiche.spheres = c; },
        [&](const SuiviDuChoix<ChoixSpheres>& suivi) { return fenetre.Choisit(ouvert.Fiche().spheres, suivi); });
}

// "Sorts de &Mage": the catalogue as it was left, with its marks (which
// follow the character's spells by themselves); the
// dialog works on a copy of the character's spell entries, given back as
// one step when it closes.
void TravailSortsDeMage(PersonnageOuvert& ouvert, CatalogueOuvert& catalogue, TFormSortsDeMage& fenetre)
{
    using Sorts = TFormSortsDeMage::SortsParNiveau;
    ChoixDansLeDialogue<Sorts>(
        ouvert, QStringLiteral("les sorts de mage"), [](EtatPersonnage& e, const Sorts& s) { e.fiche.sortsDeMage = s; },
        [&](const SuiviDuChoix<Sorts>& suivi) {
            const Sorts sorts = fenetre.Choisit(
                ouvert.Fiche().sortsDeMage, ouvert.Fiche().personnage.intelligence, catalogue.Etat(), suivi);
            catalogue.MarquesFaitesPour(sorts);
            return sorts;
        });
}

}

namespace {

// "Tirer les &caractéristiques...": the roll's dialog on the sheet as it
// is; applied, the seven abilities, Extra, the race and the class, as the
// sheet's rule leaves them, in one step.
void TravailTirage(PersonnageOuvert& ouvert, TFormTirage& fenetre)
{
    const std::optional<Tirage> tirage = fenetre.Tire(ouvert.Fiche().personnage);
    if (!tirage)
        return;
    Personnage p = ouvert.Fiche().personnage;
    AppliqueTirage(*tirage, p);
    p = RegleLaFiche(p);
    ouvert.Change(QStringLiteral("le tirage des caractéristiques"), [&p](EtatPersonnage& e) { e.fiche.personnage = p; });
}

// "Gagner de l'e&xpérience...": the experience file read (its failure in
// the error box, and no dialog); applied, the experience, the levels and
// the hit points in one step.
void TravailExperience(const Fenetres& f)
{
    PersonnageOuvert& ouvert = *f.Ouvert;
    const ListeTexte xp = ListeTexte::charge(f.Donnees->FichierDonnees(QStringLiteral("XP.dat")));
    const Personnage actuel = ouvert.Fiche().personnage;
    // Every section the character's classes need is there before the
    // dialog shows anything.
    Progresse(actuel, xp, 0, {}, [](int, int) { return PointsDeVieGagnes{}; });
    const std::optional<Personnage> gagne = f.FormExperience().Gagne(actuel, xp);
    if (!gagne || *gagne == actuel)
        return;
    const Personnage p = RegleLaFiche(*gagne);
    ouvert.Change(QStringLiteral("l'expérience gagnée"), [&p](EtatPersonnage& e) { e.fiche.personnage = p; });
}

// Every remark on the character: the races and classes, then its
// experience against its levels when the table could be read.
QStringList Remarques(const Personnage& p, const DonneesDeDepart& donnees)
{
    QStringList remarques = RemarquesSurLesRegles(p, *donnees.exigences);
    if (donnees.tableXP)
        remarques += RemarquesSurLExperience(p, *donnees.tableXP);
    return remarques;
}

// The rules' line of the sheet, from the character as it is now.
void MontreEtatDesRegles(const PersonnageOuvert& ouvert, const DonneesDeDepart& donnees, TPersoForm& vue)
{
    vue.FixeEtatDesRegles(donnees.exigences
                                       ? EtatDesRegles(Remarques(ouvert.Fiche().personnage, donnees).size())
                                       : EtatDesReglesIllisibles());
}

// "&Vérifier les règles...": every remark on the character, or why the
// rules could not be checked (the file and the failure).
void TravailRemarques(const PersonnageOuvert& ouvert, const DonneesDeDepart& donnees, TFormRemarques& fenetre)
{
    QStringList lignes;
    if (donnees.exigences)
        lignes = Remarques(ouvert.Fiche().personnage, donnees);
    else
        lignes = {QStringLiteral("Règles non vérifiées : le fichier ") + donnees.FichierDonnees(NomFichierExigences)
                      + QStringLiteral(" est illisible."),
                  donnees.echecExigences};
    fenetre.Montre(lignes);
}

}

namespace {

// Closing the main window (its menu, its button, the system's own close)
// asks first, as "&Nouveau" and "&Ouvrir" do: "Annuler" keeps it open.
class QuestionAvantDeFermer : public QObject {
public:
    QuestionAvantDeFermer(TPersoForm& fenetre, std::shared_ptr<PersonnageOuvert> ouvert,
                          std::shared_ptr<const TableDesCommandes> commandes)
        : QObject(&fenetre), ouvert_(std::move(ouvert)), commandes_(std::move(commandes))
    {
    }

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        if (objet != parent() || evenement->type() != QEvent::Close)
            return false;
        bool ferme = true;
        ExecuteCommande([&] { ferme = QuitteLePersonnage(*ouvert_, *commandes_); });
        if (ferme)
            return false;
        evenement->ignore();
        return true;
    }

private:
    std::shared_ptr<PersonnageOuvert> ouvert_;
    std::shared_ptr<const TableDesCommandes> commandes_;
};

}

// Each command: its checks, then its work and its window (the table runs
// them, TableDesCommandes::Lance); a dialog's changes are one step of the
// history when it closes.
void BrancheCommandes(const Fenetres& f)
{
    using Commande = TPersoForm::Commande;
    TPersoForm& persoForm = *f.PersoForm;
    TableDesCommandes& table = *f.Commandes;
    const std::shared_ptr<PersonnageOuvert> ouvert = f.Ouvert;

    // The main window is a view of the character: each gesture of the
    // user's is a step of the character's history, and every change of the
    // character shows there.
    QObject::connect(&persoForm, &TPersoForm::Etape, &persoForm, [ouvert, &persoForm](const QString& nom, int saisie) {
        const Personnage p = persoForm.personnage();
        ouvert->Change(nom, [&p](EtatPersonnage& e) { e.fiche.personnage = p; }, saisie);
    });
    QObject::connect(&persoForm, &TPersoForm::FinDeSaisie, ouvert.get(), &PersonnageOuvert::FinDeSaisie);
    const std::shared_ptr<const DonneesDeDepart> donnees = f.Donnees;
    QObject::connect(ouvert.get(), &PersonnageOuvert::Changement, &persoForm, [donnees, ouvert, &persoForm] {
        if (persoForm.personnage() != ouvert->Fiche().personnage)
            persoForm.FixePersonnage(ouvert->Fiche().personnage);
        persoForm.FixeTitre(ouvert->Fichier(), ouvert->Modifie());
        MontreEtatDesRegles(*ouvert, *donnees, persoForm);
    });
    MontreEtatDesRegles(*ouvert, *donnees, persoForm);
    QUndoStack& historique = ouvert->Historique();
    QAction* annuler = historique.createUndoAction(&persoForm, QStringLiteral("&Annuler"));
    annuler->setObjectName("Annuler1");
    QAction* retablir = historique.createRedoAction(&persoForm, QStringLiteral("&Rétablir"));
    retablir->setObjectName("Retablir1");
    persoForm.FixeHistorique(annuler, retablir);
    persoForm.installEventFilter(new QuestionAvantDeFermer(persoForm, f.Ouvert, f.Commandes));
    QObject::connect(f.Recents.get(), &PersonnagesRecents::Changement, &persoForm, &TPersoForm::FixeRecents);
    QObject::connect(&persoForm, &TPersoForm::Demande, &persoForm,
                     [commandes = f.Commandes](Commande c) { commandes->Lance(c); });
    QObject::connect(&persoForm, &TPersoForm::FichierChoisi, &persoForm, [f](const QString& fichier) {
        ExecuteCommande([&] { OuvreFichierDonne(f, fichier); });
    });

    // "&Nouveau" and "&Ouvrir" leave the character: the unsaved changes
    // are settled first.
    const auto nouveau = [f] {
        if (QuitteLePersonnage(*f.Ouvert, *f.Commandes))
            TravailNouveau(*f.Ouvert, *f.Calculs);
    };
    table.Attache(Commande::Nouveau, {nullptr, nouveau});

    // "&Sauver" and "&Ouvrir": the character file. Each file dialog proposes
    // the last name chosen in it.
    table.Attache(Commande::Sauver, {nullptr, [f] { TravailSauver(*f.Ouvert, *f.Recents); }});
    const auto ouvrir = [f] {
        if (QuitteLePersonnage(*f.Ouvert, *f.Commandes))
            TravailOuvrir(f);
    };
    table.Attache(Commande::Ouvrir, {nullptr, ouvrir});

    // "Sorts de &Mage": an Intelligence typed; the spell catalogue, which
    // writes the character's spells.
    table.Attache(Commande::SortsDeMage, {Verifications::AvantSortsDeMage, [f] { TravailSortsDeMage(*f.Ouvert, *f.Catalogue, f.FormSortsDeMage()); }});

    // "&Compétences": class, Intelligence and levels; the groups and the
    // budget, then the proficiency dialog.
    table.Attache(Commande::Competences, {Verifications::AvantCompetences, [f] { TravailCompetences(*f.Ouvert, *f.Calculs, f.FormNWP()); }});

    // "&Armes": class and levels; the weapon slots, then the weapon dialog.
    table.Attache(Commande::Armes, {Verifications::AvantArmes, [f] { TravailArmes(*f.Ouvert, *f.Calculs, f.FormArmes()); }});

    // "Talents de &Voleur": Dextérité, race and levels; the bases and points
    // of the thief skills, the dialog, and its values kept by the character.
    table.Attache(Commande::TalentsVoleur,
                  {Verifications::AvantTalents, [f] { TravailTalentsVoleur(*f.Ouvert, f.FormTalentsVoleur()); }});

    // "Talents de &Barde": the same checks; the bard skills from their bases.
    table.Attache(Commande::Barde,
                  {Verifications::AvantTalents, [f] { TravailTalentsBarde(*f.Ouvert, f.FormTalentsBarde()); }});

    // "&Imprimer": the print dialog first, then the full check (in the
    // work), the print choice and the document.
    table.Attache(Commande::Imprimer, {nullptr, [f] { TravailImpression(f); }});

    // Preview: the full check; the preview, which can hand over to printing.
    table.Attache(Commande::Apercu, {Verifications::VerifieSaisie, [f] { TravailApercu(f); }});

    // "Exporter en PDF...": the full check; the print choice, the file's
    // name, the pages.
    table.Attache(Commande::ExporterPDF, {Verifications::VerifieSaisie, [f] { TravailExportPDF(f); }});

    // "Sorts de &Clerc": no check; the sphere dialog.
    table.Attache(Commande::SortsDeClerc, {nullptr, [f] { TravailSpheres(*f.Ouvert, f.FormSpheres()); }});

    // "&Notes": Sagesse, race and class; the standard notes rebuilt, then
    // the notes dialog.
    table.Attache(Commande::Notes, {Verifications::AvantNotes, [f] { TravailNotes(f); }});

    // "Tirer les &caractéristiques...": no check; the roll's dialog.
    table.Attache(Commande::Tirage, {nullptr, [f] { TravailTirage(*f.Ouvert, f.FormTirage()); }});

    // "Gagner de l'e&xpérience...": no check; the experience dialog.
    table.Attache(Commande::Experience, {nullptr, [f] { TravailExperience(f); }});
    // "&Vérifier les règles...": no check (it tells, it forbids nothing);
    // the remarks' window.
    table.Attache(Commande::Regles, {nullptr, [f] { TravailRemarques(*f.Ouvert, *f.Donnees, f.FormRemarques()); }});
}
