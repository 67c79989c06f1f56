#pragma once

#include "Personnage.h"

// The page kinds of one print job, always printed in this order.
struct PagesChoisies {
    bool Page1 = false;         // the character sheet
    bool Page2 = false;         // the possessions form
    bool SortsMage = false;     // the mage spellbook
    bool SortsPretre = false;   // the priest spells
    bool Aucune() const { return !(Page1 || Page2 || SortsMage || SortsPretre); }
};

// Who has which spell pages. The print choice offers the spellbook to a
// Mage or an Illusioniste (who also have the mage boxes of the sheet's
// adjustments); the preview shows it to every mage-spell caster, a Barde of
// level 2 or more too. Priest pages: every priest-spell caster, a Clerc or a
// Druide, a Paladin from level 9, a Ranger from level 8, on paper and in the
// preview alike.
bool OffreSortsDeMage(const Personnage& p);
bool ApercuSortsDeMage(const Personnage& p);
bool OffreSortsDePretre(const Personnage& p);
