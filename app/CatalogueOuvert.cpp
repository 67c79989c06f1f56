#include "CatalogueOuvert.h"

#include "Echec.h"
#include "ExplicationEchec.h"
#include "FichierSorts.h"
#include "ListeTexte.h"
#include "PersonnageOuvert.h"
#include "Plateforme.h"
#include "UnitFormSortsDeMage.h"

#include <QPointer>

namespace {

const QString FiltreSorts = QStringLiteral("Fichiers Sorts de Mage|*.mag|Tous Fichiers|*.*");

// The spell file's failures with their second line.
void expliqueSi(const std::function<void()>& travail, const QString& nom)
{
    try {
        travail();
    } catch (const Echec& e) {
        throw Explique(e, nom, QStringLiteral("un fichier de sorts de mage"));
    }
}

}

CatalogueOuvert::CatalogueOuvert(PersonnageOuvert& ouvert) : QObject(&ouvert), ouvert_(ouvert)
{
    connect(&ouvert, &PersonnageOuvert::Changement, this, &CatalogueOuvert::SuitLesSorts);
}

void CatalogueOuvert::Fixe(const EtatCatalogue& etat)
{
    etat_ = etat;
    Q_EMIT Change();
}

void CatalogueOuvert::Demande(const CatalogueSorts& catalogue, const MarquesSorts& marques, bool pourcent,
                              bool sortsModifies)
{
    etat_.catalogue = catalogue;
    etat_.marques = marques;
    etat_.pourcent = pourcent;
    etat_.modifies = etat_.modifies || sortsModifies;
}

void CatalogueOuvert::SuitLesSorts()
{
    const SortsParNiveau& sorts = ouvert_.Fiche().sortsDeMage;
    if (sortsDesMarques_ == sorts)
        return;
    etat_.marques = MarqueSortsDuPersonnage(etat_.catalogue, sorts);
    sortsDesMarques_ = sorts;
    Q_EMIT Change();
}

// --- Spell files ------------------------------------------------------------

namespace {

DialogueFichier dialogue(const EtatCatalogue& etat, bool sauvegarde)
{
    if (sauvegarde)
        return {QStringLiteral("Sauvegarde des Sorts de Mage"), FiltreSorts, QStringLiteral(".mag"),
                etat.nomSauvegarde};
    return {QString(), FiltreSorts, QStringLiteral(".mag"), etat.nomOuverture};
}

}

void CatalogueOuvert::DemandeOuverture(const SortsParNiveau& sorts)
{
    const QString nom = plateforme().fichierAOuvrir(dialogue(etat_, false));
    if (nom.isEmpty())
        return;
    OuvreFichier(nom, sorts);
}

bool CatalogueOuvert::OuvreFichier(const QString& nom, const SortsParNiveau& sorts)
{
    etat_.nomOuverture = nom;
    // Every record of a name the character holds is marked again.
    auto fixe = [this, &sorts](const CatalogueSorts& catalogue) {
        etat_.catalogue = catalogue;
        for (std::size_t k = 0; k < etat_.catalogue.size(); ++k)
            etat_.marques[k] = PlacesChoisies(etat_.catalogue[k], sorts[k]);
        Q_EMIT Relu();
        Q_EMIT Change();
    };
    bool lu = false;
    ExecuteCommande([&] {
        expliqueSi(
            [&] {
                const ListeTexte lignes = ListeTexte::charge(nom);
                CatalogueSorts catalogue;
                try {
                    LitCatalogueTrie(lignes, catalogue);
                } catch (const Echec&) {
                    fixe(catalogue);
                    throw;
                }
                fixe(catalogue);
            },
            nom);
        lu = true;
    });
    return lu;
}

bool CatalogueOuvert::DemandeSauvegarde()
{
    const QString nom = plateforme().fichierASauver(dialogue(etat_, true));
    if (nom.isEmpty())
        return false;
    etat_.nomSauvegarde = nom;
    bool sauve = false;
    ExecuteCommande([&] {
        expliqueSi([&] { EcritCatalogue(etat_.catalogue).sauve(nom); }, nom);
        sauve = true;
    });
    return sauve;
}

bool CatalogueOuvert::PeutFermer()
{
    if (!etat_.modifies)
        return true;
    switch (boite(GenreBoite::Avertissement, QStringLiteral("Les sorts ont été modifiés, sauver les modifications ?"),
                  {Bouton::Oui, Bouton::Non, Bouton::Annuler})) {
    case Bouton::Non:
        return true;
    case Bouton::Oui:
        // A save that fails keeps the window open, the catalogue with it.
        return DemandeSauvegarde();
    default:
        return false;
    }
}

void RelieAuCatalogue(TFormSortsDeMage& fenetre, CatalogueOuvert& catalogue)
{
    fenetre.MontreCatalogue(catalogue.Etat());
    QObject::connect(&catalogue, &CatalogueOuvert::Relu, &fenetre, &TFormSortsDeMage::VideLesListes);
    QObject::connect(&catalogue, &CatalogueOuvert::Change, &fenetre,
                     [&fenetre, &catalogue] { fenetre.MontreCatalogue(catalogue.Etat()); });
    QObject::connect(&fenetre, &TFormSortsDeMage::CatalogueDemande, &catalogue,
                     [&catalogue](const DemandeCatalogue& d) {
                         catalogue.Demande(d.catalogue, d.marques, d.pourcent, d.sortsModifies);
                     });
    QObject::connect(&fenetre, &TFormSortsDeMage::OuvertureDemandee, &catalogue,
                     [&fenetre, &catalogue] { catalogue.DemandeOuverture(fenetre.SortsDuPersonnage()); });
    QObject::connect(&fenetre, &TFormSortsDeMage::SauvegardeDemandee, &catalogue,
                     [&catalogue] { catalogue.DemandeSauvegarde(); });
    QPointer<CatalogueOuvert> suivi(&catalogue);
    fenetre.RelieFermeture([suivi] { return !suivi || suivi->PeutFermer(); });
}
