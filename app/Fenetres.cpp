#include "Fenetres.h"

#include "CatalogueOuvert.h"
#include "DerniersCalculs.h"
#include "DonneesDeDepart.h"
#include "NomsProposes.h"
#include "PersonnageOuvert.h"
#include "PersonnagesRecents.h"
#include "TableDesCommandes.h"
#include "UnitFormArmes.h"
#include "UnitFormChoixImpression.h"
#include "UnitFormExperience.h"
#include "UnitFormNWP.h"
#include "UnitFormNotes.h"
#include "UnitFormPourcentage.h"
#include "UnitFormPreview.h"
#include "UnitFormSortsDeMage.h"
#include "UnitFormSpheres.h"
#include "UnitFormTalentsBarde.h"
#include "UnitFormTalentsVoleur.h"
#include "UnitFormRemarques.h"
#include "UnitFormTirage.h"
#include "UnitNouveauSortDeMage.h"
#include "UnitPerso.h"


#include <QCoreApplication>
#include <QPointer>
#include <utility>

struct Fenetres::Dialogues {
    QPointer<TFormPreview> preview;
    QPointer<TFormNWP> nwp;
    QPointer<TFormArmes> armes;
    QPointer<TFormTalentsVoleur> talentsVoleur;
    QPointer<TFormSpheres> spheres;
    QPointer<TFormSortsDeMage> sortsDeMage;
    QPointer<TFormNotes> notes;
    QPointer<TFormTalentsBarde> talentsBarde;
    QPointer<TFormChoixImpression> choixImpression;
    QPointer<TFormPourcentage> pourcentage;
    QPointer<TFormNouveauSortDeMage> nouveauSort;
    QPointer<TFormTirage> tirage;
    QPointer<TFormExperience> experience;
    QPointer<TFormRemarques> remarques;
};

namespace {

// The dialog held in `d`, created by `cree` the first time.
template <typename T, typename Creation>
T& premiere(QPointer<T>& d, Creation cree)
{
    if (!d)
        d = cree();
    return *d;
}

}

TFormPreview& Fenetres::FormPreview() const
{
    return premiere(dialogues_->preview, [this] { return new TFormPreview(PersoForm); });
}

TFormNWP& Fenetres::FormNWP() const
{
    return premiere(dialogues_->nwp, [this] { return new TFormNWP(Donnees->competences, PersoForm); });
}

TFormArmes& Fenetres::FormArmes() const
{
    return premiere(dialogues_->armes, [this] { return new TFormArmes(Donnees->armes, PersoForm); });
}

TFormTalentsVoleur& Fenetres::FormTalentsVoleur() const
{
    return premiere(dialogues_->talentsVoleur, [this] { return new TFormTalentsVoleur(PersoForm); });
}

TFormSpheres& Fenetres::FormSpheres() const
{
    return premiere(dialogues_->spheres, [this] { return new TFormSpheres(PersoForm); });
}

TFormSortsDeMage& Fenetres::FormSortsDeMage() const
{
    return premiere(dialogues_->sortsDeMage, [this] {
        auto* d = new TFormSortsDeMage(PersoForm);
        const Fenetres f = *this;
        d->RelieDialogues([f] { return &f.FormPourcentage(); }, [f] { return &f.FormNouveauSortDeMage(); });
        RelieAuCatalogue(*d, *Catalogue);
        return d;
    });
}

TFormNotes& Fenetres::FormNotes() const
{
    return premiere(dialogues_->notes, [this] { return new TFormNotes(PersoForm); });
}

TFormTalentsBarde& Fenetres::FormTalentsBarde() const
{
    return premiere(dialogues_->talentsBarde, [this] { return new TFormTalentsBarde(PersoForm); });
}

TFormChoixImpression& Fenetres::FormChoixImpression() const
{
    return premiere(dialogues_->choixImpression, [this] { return new TFormChoixImpression(PersoForm); });
}

TFormPourcentage& Fenetres::FormPourcentage() const
{
    return premiere(dialogues_->pourcentage, [this] { return new TFormPourcentage(PersoForm); });
}

TFormTirage& Fenetres::FormTirage() const
{
    return premiere(dialogues_->tirage, [this] {
        auto* d = new TFormTirage(Donnees->FichierDonnees(NomFichierExigences), Hasard::Lance, PersoForm);
        // Read once, at start.
        d->FixeExigences(Donnees->exigences, Donnees->echecExigences);
        return d;
    });
}

TFormExperience& Fenetres::FormExperience() const
{
    return premiere(dialogues_->experience, [this] { return new TFormExperience(Hasard::Lance, PersoForm); });
}

TFormRemarques& Fenetres::FormRemarques() const
{
    return premiere(dialogues_->remarques, [this] { return new TFormRemarques(PersoForm); });
}

TFormNouveauSortDeMage& Fenetres::FormNouveauSortDeMage() const
{
    return premiere(dialogues_->nouveauSort, [this] { return new TFormNouveauSortDeMage(PersoForm); });
}

Fenetres CreeFenetres(TPersoForm& persoForm, const QString& repertoireDonnees)
{
    Fenetres f;
    f.PersoForm = &persoForm;
    f.dialogues_ = std::make_shared<Fenetres::Dialogues>();
    f.Ouvert = std::make_shared<PersonnageOuvert>();
    PersonnageOuvert& ouvert = *f.Ouvert;
    // A child of the character, held with it.
    f.Catalogue = std::shared_ptr<CatalogueOuvert>(f.Ouvert, new CatalogueOuvert(ouvert));
    // The lists of the choice dialogs, then the spell catalogue, as the
    // dialogs read them at start, each failure in its box. The catalogue
    // is the open catalogue's from then on.
    DonneesDeDepart lu = LitDonneesDeDepart(repertoireDonnees, QCoreApplication::applicationDirPath());
    f.Catalogue->Fixe(std::exchange(lu.catalogue, EtatCatalogue{}));
    f.Donnees = std::make_shared<const DonneesDeDepart>(std::move(lu));
    f.Calculs = std::make_shared<DerniersCalculs>();
    f.Noms = std::make_shared<NomsProposes>();
    FichePersonnage depart;
    depart.personnage = persoForm.personnage();   // the sheet's defaults ("Commun")
    ouvert.Remplace(depart, PersonnageOuvert::Origine::Nouveau, QString(), true);
    ouvert.Historique().clear();
    f.Recents = std::make_shared<PersonnagesRecents>();
    f.Commandes = std::make_shared<TableDesCommandes>(persoForm);
    return f;
}
