#pragma once

class QMainWindow;
struct Rejeu;

// One gesture of the user's in the main window, drawn with the run's dice:
// typing in a field, a pick in a drop-down list, a command of the menu,
// the toolbar or the buttons (the history's among them). The gesture is
// written first, then done; the dialogs it opens are driven.
void GesteAuHasard(Rejeu& r, QMainWindow& fenetre, int numero);
