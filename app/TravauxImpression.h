#pragma once

#include "DonneesImpression.h"
#include "Plateforme.h"

class Fenetres;
class PersonnageOuvert;
struct DerniersCalculs;
struct DonneesDeDepart;
struct EtatCatalogue;
struct FichePersonnage;

// The work of the commands "&Imprimer" and "&Aperçu avant impression".

// What the printed pages show, read now from the open character: the entry
// texts, the marked proficiencies and weapons with the points left and the
// specialisation, the thief values, the sphere choices, the notes, the
// marked mage spells with their rolls and the chance to learn them. No
// window is needed. The figures of the rule files come from the print job
// itself, which keeps them beside the open character (DerniersCalculs).
DonneesImpression DonneesDImpression(const FichePersonnage& fiche, const DonneesDeDepart& donnees,
                                     const DerniersCalculs& calculs, const EtatCatalogue& catalogue);
// The same for the open character.
DonneesImpression DonneesDImpression(const Fenetres& f);

// The box of "&Imprimer" when the system knows no printer.
inline const QString MessageAucuneImprimante =
    QStringLiteral("Aucune imprimante n'est installée. Utilisez « Exporter en PDF... ».");

// "&Imprimer": the print dialog ("Annuler" there ends the command; with no
// printer installed, a box says so instead), the full entry check, then the
// print job.
void TravailImpression(const Fenetres& f);

// "&Aperçu avant impression", once the full entry check has passed: the
// preview; leaving it with "&Imprimer" runs "&Imprimer" (TravailImpression).
void TravailApercu(const Fenetres& f);

// The file dialog of the PDF export, proposing `nom`.
DialogueFichier DialogueExportPDF(const QString& nom);

// "Exporter en PDF...", once the full entry check has passed: the print
// choice, then the file's name (the character's name proposed, in the
// folder of the last export), then exactly the pages printing would give,
// on A4, without the print dialog. A file that cannot be written throws
// Echec "Ne peut créer le fichier " + its name, and why (EchecImpression).
void TravailExportPDF(const Fenetres& f);

// "vardel --exporter-pdf pdf personnage", with no window shown: the
// character file opened as "&Ouvrir" opens it, its entries checked as the
// export checks them, then every page kind it has (the sheet, the
// possessions, the spellbook and the priest pages where its classes have
// them) written to `pdf` on A4. What fails throws Echec with the text of
// the box the window would show.
void ExportePDFSansFenetre(const Fenetres& f, const QString& personnage, const QString& pdf);
