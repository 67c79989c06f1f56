#pragma once

#include <functional>

class De;
class Journal;

// What the gestures of a run share: the dice of the gesture under way and
// the transcript.
struct Rejeu {
    De* de = nullptr;
    Journal* journal = nullptr;
};

// Runs `geste`; each modal dialog that it opens, one after the other, is
// driven while it shows: its content written, 0 to 5 gestures of the
// user's in it, its content written again, then closed by its OK or its
// Cancel button or by Escape. A dialog opened from a dialog is driven the
// same way, `profondeur` deep (from 0 for the main window); past the limit
// it is closed at once.
void AvecDialogues(Rejeu& r, int profondeur, const std::function<void()>& geste);

// True while a dialog is being driven: the watch over forgotten dialogs
// leaves it alone.
bool DialogueEnCours(const void* dialogue);
