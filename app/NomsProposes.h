#pragma once

#include <QString>

// The names the open and export dialogs propose for the run: the last one
// chosen in each. (The save dialog's is the character's own:
// PersonnageOuvert::NomPropose.)
struct NomsProposes {
    // The last character file chosen to be opened.
    QString ouverture;
    // The last PDF exported: the next export proposes its folder.
    QString pdf;
};
