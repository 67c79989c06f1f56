#include "CommandesFichier.h"

#include "Echec.h"
#include "ExplicationEchec.h"
#include "DerniersCalculs.h"
#include "DonneesDeDepart.h"
#include "Fenetres.h"
#include "NomsProposes.h"
#include "PersonnagesRecents.h"
#include "Niveaux.h"
#include "CatalogueOuvert.h"
#include "TableDesCommandes.h"
#include "UnitPerso.h"

#include <QFileInfo>
#include <QSettings>
#include <algorithm>

namespace {

// What a character file is, in the second line of a failure.
const QString UnPersonnage = QStringLiteral("un personnage Vardel");

}

DialogueFichier DialogueSauvegardePersonnage(const QString& nom)
{
    return {QStringLiteral("Sauvegarde du personnage"), QStringLiteral("Fichiers Personnage de Vardel (*.vdl)|*.vdl"),
            QStringLiteral("vdl"), nom};
}

DialogueFichier DialogueOuverturePersonnage(const QString& nom)
{
    return {QString(), QStringLiteral("Fichier Personnage de Vardel (*.vdl)|*.vdl"), QStringLiteral("vdl"), nom};
}

void AppliqueFiche(const Fenetres& f, const FichePersonnage& lue, PersonnageOuvert::Origine origine,
                   const QString& fichier, bool talentsVoleurDeBase)
{
    PersonnageOuvert& ouvert = *f.Ouvert;
    // Put on the sheet: what the file does not set (levels after those
    // read, the exceptional strength of an older file) stays as it was; how
    // the file was read is the file's own business.
    FichePersonnage fiche = lue;
    fiche.personnage = PoseSurLaFiche(ouvert.Fiche().personnage, lue);
    fiche.extraLu = false;
    fiche.niveauxLus = 3;
    // The marks as the lists hold them: each entry once, in list order.
    for (QList<qsizetype>* marques : {&fiche.competences, &fiche.armes}) {
        std::sort(marques->begin(), marques->end());
        marques->erase(std::unique(marques->begin(), marques->end()), marques->end());
    }
    f.Calculs->BudgetNWP = CalculeCompetences(fiche.personnage);
    f.Calculs->PointsArmes = CalculeEmplacementsArmes(fiche.personnage);
    // The catalogue's marks follow with the sheet (SuitLesSorts).
    ouvert.Remplace(fiche, origine, fichier, talentsVoleurDeBase);
}

void TravailSauver(PersonnageOuvert& ouvert, PersonnagesRecents& recents)
{
    const QString nom = plateforme().fichierASauver(DialogueSauvegardePersonnage(ouvert.NomPropose()));
    if (nom.isEmpty())
        return;
    ouvert.NomChoisiPourSauver(nom);
    try {
        EcritFichePersonnage(ouvert.Fiche()).sauve(nom);
    } catch (const Echec& e) {
        throw Explique(e, nom, UnPersonnage);
    }
    ouvert.MarqueSauve(nom);
    recents.Note(nom);
}

bool QuitteLePersonnage(PersonnageOuvert& ouvert, const TableDesCommandes& commandes)
{
    // The watch may not have told yet of a file deleted a moment ago.
    ouvert.VerifieLeFichier();
    if (!ouvert.Modifie())
        return true;
    const QString dehors = ouvert.ChangementAuDehors();
    const Bouton choix =
        boite(GenreBoite::Confirmation,
              (dehors.isEmpty() ? QString() : dehors + u'\n') + QStringLiteral("Sauver le personnage ?"),
              {Bouton::Oui, Bouton::Non, Bouton::Annuler});
    if (choix == Bouton::Annuler)
        return false;
    if (choix == Bouton::Oui) {
        // The save shows its own failure; a save that did not happen (its
        // dialog cancelled, the file not written) leaves the character
        // modified, and it is kept.
        commandes.Lance(TPersoForm::Commande::Sauver);
        return !ouvert.Modifie();
    }
    return true;
}

void TravailOuvrir(const Fenetres& f)
{
    PersonnageOuvert& ouvert = *f.Ouvert;
    const QString nom = plateforme().fichierAOuvrir(DialogueOuverturePersonnage(f.Noms->ouverture));
    if (nom.isEmpty())
        return;
    f.Noms->ouverture = nom;
    OuvreFichierPersonnage(f, nom);
}

void OuvreFichierPersonnage(const Fenetres& f, const QString& nom)
{
    PersonnageOuvert& ouvert = *f.Ouvert;
    // Read and checked whole before the first field changes: a damaged
    // file leaves the character being edited as it was.
    FichePersonnage fiche;
    try {
        fiche = LitFichePersonnage(ListeTexte::charge(nom), f.Donnees->competences.competences.size(),
                                   f.Donnees->armes.size());
    } catch (const Echec& e) {
        throw Explique(e, nom, UnPersonnage);
    }
    // The character is the file's now, unmodified, its thief values those
    // read. The standard notes come last: data files that fail them leave
    // that true.
    AppliqueFiche(f, fiche, PersonnageOuvert::Origine::Ouvrir, nom, false);
    NoteFichierRecent(f, nom);
    CalculeNotesStandard(ouvert.Fiche().personnage, ouvert.Fiche().spheres, f.Donnees->dossier,
                         f.Calculs->DerniersChiffres.NotesStandard);
}

void NoteFichierRecent(const Fenetres& f, const QString& nom)
{
    f.Recents->Note(nom);
}

void OuvreFichierChoisi(const Fenetres& f, const QString& nom)
{
    if (!QFileInfo(nom).isFile()) {
        f.Recents->Retire(nom);
        throw Explique(Echec(Messages::nePeutOuvrir(nom)), nom, UnPersonnage);
    }
    if (!QuitteLePersonnage(*f.Ouvert, *f.Commandes))
        return;
    f.Noms->ouverture = nom;
    OuvreFichierPersonnage(f, nom);
}

bool EstFichierDeSorts(const QString& nom)
{
    return QFileInfo(nom).suffix().compare(QLatin1String("mag"), Qt::CaseInsensitive) == 0;
}

void OuvreFichierSortsDonne(const Fenetres& f, const QString& nom)
{
    if (f.Catalogue->OuvreFichier(nom, f.Ouvert->Fiche().sortsDeMage))
        f.Commandes->Lance(TPersoForm::Commande::SortsDeMage);
}

void OuvreFichierDonne(const Fenetres& f, const QString& nom)
{
    if (EstFichierDeSorts(nom))
        OuvreFichierSortsDonne(f, nom);
    else
        OuvreFichierChoisi(f, nom);
}
