#pragma once

#include "Fenetres.h"

// Attaches every command of the main window to its checks and its work
// (the table f.Commandes), and makes the main window a view of the open
// character: each change of a field goes to the character as a step, each
// change of the character shows there, each command the window asks for
// runs, and closing the window asks first (QuitteLePersonnage). Called
// once, after the windows are created (CreeFenetres).
void BrancheCommandes(const Fenetres& f);
