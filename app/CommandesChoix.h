#pragma once

class PersonnageOuvert;
class TFormArmes;
class TFormNWP;
struct DerniersCalculs;

// The work of the commands "&Compétences" and "&Armes", once their entry
// checks have passed (TableDesCommandes).
// Each computes the budget from the character as it is now, gives the
// dialog the character's marks, shows what is left, shows the dialog
// modally, and takes the marks back when it closes.

// Groups and points of the proficiencies; one run of the list's click
// reaction, which unmarks the current entry (with "Pas assez de points")
// when the marks now exceed the budget.
void TravailCompetences(PersonnageOuvert& ouvert, DerniersCalculs& calculs, TFormNWP& fenetre);

// Weapon slots; the slots left shown as they are, even below zero;
// "Spécialisation" enabled for a single-class "Guerrier" only.
void TravailArmes(PersonnageOuvert& ouvert, DerniersCalculs& calculs, TFormArmes& fenetre);
