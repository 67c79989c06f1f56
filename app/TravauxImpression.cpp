#include "TravauxImpression.h"

#include "CatalogueOuvert.h"
#include "CommandesFichier.h"
#include "DerniersCalculs.h"
#include "DonneesDeDepart.h"
#include "Echec.h"
#include "Fenetres.h"
#include "NomsProposes.h"
#include "Impression.h"
#include "ImpressionFiche.h"
#include "PersonnageOuvert.h"
#include "TableDesCommandes.h"
#include "Plateforme.h"
#include "UnitFormPreview.h"
#include "UnitPerso.h"
#include "Verifications.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QRegularExpression>
#include <functional>

DonneesImpression DonneesDImpression(const FichePersonnage& fiche, const DonneesDeDepart& donnees,
                                     const DerniersCalculs& calculs, const EtatCatalogue& catalogue)
{
    DonneesImpression d;
    d.Perso = fiche.personnage;
    d.RepertoireDonnees = donnees.dossier;
    d.TalentsVoleur = fiche.talentsVoleur;
    d.Competences = LignesCompetences(fiche, donnees);
    d.PointsCompetences = PointsCompetencesRestants(fiche, donnees, calculs);
    d.Armes = LignesArmes(fiche, donnees);
    d.PointsArmes = PointsArmesRestants(fiche, donnees, calculs);
    d.Specialisation = fiche.specialisation;
    d.Spheres = fiche.spheres;
    d.Notes = fiche.notes;
    for (int niveau = 1; niveau <= NombreNiveauxSorts; ++niveau)
        d.SortsDeMage[std::size_t(niveau - 1)] = SortsMarques(catalogue, niveau);
    d.SortsDeMageParNiveau = fiche.sortsDeMage;
    d.ChanceApprentissage = ChanceApprentissageDe(d.Perso);
    return d;
}

DonneesImpression DonneesDImpression(const Fenetres& f)
{
    return DonneesDImpression(f.Ouvert->Fiche(), *f.Donnees, *f.Calculs, f.Catalogue->Etat());
}

namespace {

// Prints the character as it is now, starting from the figures last
// printed; those the job works out are kept as the last ones, also when it
// fails halfway.
void surLesDonnees(const Fenetres& f, const std::function<void(const DonneesImpression&, ChiffresImprimes&)>& imprime)
{
    ChiffresImprimes chiffres = f.Calculs->DerniersChiffres;
    try {
        imprime(DonneesDImpression(f), chiffres);
    } catch (...) {
        f.Calculs->DerniersChiffres = chiffres;
        throw;
    }
    f.Calculs->DerniersChiffres = chiffres;
}

void imprime(const Fenetres& f)
{
    surLesDonnees(f, [&f](const DonneesImpression& d, ChiffresImprimes& chiffres) {
        ImprimeFiche(f.FormChoixImpression(), d, chiffres);
    });
}

}

void TravailImpression(const Fenetres& f)
{
    // Without a printer the dialog could only print to a file, which the
    // PDF export does with the file's name proposed: the box says so and
    // the command ends there.
    if (!plateforme().imprimanteInstallee()) {
        boite(GenreBoite::Avertissement, MessageAucuneImprimante, {Bouton::OK});
        return;
    }
    // "Annuler" in the print dialog ends the command: nothing is checked
    // nor printed.
    if (!plateforme().dialogueImpression())
        return;
    if (!VerifieOuSignale(Verifications::VerifieSaisie, f.PersoForm->personnage()))
        return;
    imprime(f);
}

void TravailApercu(const Fenetres& f)
{
    TFormPreview& apercu = f.FormPreview();
    const int resultat = apercu.Montre(DonneesDImpression(f), f.Calculs->DerniersChiffres);
    f.Calculs->DerniersChiffres = apercu.Etat().Chiffres;
    // Its "&Imprimer" is the command "&Imprimer", print dialog first.
    if (resultat == QDialog::Accepted)
        TravailImpression(f);
}

DialogueFichier DialogueExportPDF(const QString& nom)
{
    return {QStringLiteral("Exporter la fiche en PDF"), QStringLiteral("Fichiers PDF (*.pdf)|*.pdf"),
            QStringLiteral("pdf"), nom};
}

void TravailExportPDF(const Fenetres& f)
{
    PersonnageOuvert& ouvert = *f.Ouvert;
    surLesDonnees(f, [&](const DonneesImpression& d, ChiffresImprimes& chiffres) {
        const std::optional<PagesChoisies> pages = ChoisitPages(f.FormChoixImpression(), d.Perso);
        if (!pages)
            return;
        // The character's name, without what a file name cannot hold.
        QString nom = ouvert.Fiche().personnage.nom.trimmed();
        nom.replace(QRegularExpression(QStringLiteral("[/\\\\:*?\"<>|]")), QStringLiteral("-"));
        if (!nom.isEmpty())
            nom += QStringLiteral(".pdf");
        if (!f.Noms->pdf.isEmpty())
            nom = QFileInfo(f.Noms->pdf).dir().filePath(nom.isEmpty() ? QFileInfo(f.Noms->pdf).fileName() : nom);
        const QString fichier = plateforme().fichierASauver(DialogueExportPDF(nom));
        if (fichier.isEmpty())
            return;
        f.Noms->pdf = fichier;
        ImprimeDocument(*ImprimantePDF(fichier), *pages, d, chiffres);
    });
}

void ExportePDFSansFenetre(const Fenetres& f, const QString& personnage, const QString& pdf)
{
    OuvreFichierPersonnage(f, personnage);
    PersonnageOuvert& ouvert = *f.Ouvert;
    QString messagesErreur;
    Verifications::VerifieSaisie(ouvert.Fiche().personnage, messagesErreur);
    if (!messagesErreur.isEmpty())
        throw Echec(messagesErreur);
    surLesDonnees(f, [&](const DonneesImpression& d, ChiffresImprimes& chiffres) {
        PagesChoisies pages;
        pages.Page1 = true;
        pages.Page2 = true;
        pages.SortsMage = OffreSortsDeMage(d.Perso);
        pages.SortsPretre = OffreSortsDePretre(d.Perso);
        ImprimeDocument(*ImprimantePDF(pdf), pages, d, chiffres);
    });
}
