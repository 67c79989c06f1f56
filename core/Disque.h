#pragma once

#include <QString>

class QFileDevice;

// Where saving meets the operating system's own calls: the one file with a
// branch per system.

// What went wrong in the last system call of this thread, in the few kinds
// a user can act on.
enum class ErreurSysteme { Aucune, DisquePlein, Quota, LectureSeule, TropGrand, Permission, Materiel, Autre };

// Forgets the last failure, before a call whose failure is to be told
// apart from an older one.
void EffaceErreurSysteme();
// Read at once after the call that failed, before anything else runs.
ErreurSysteme DerniereErreurSysteme();

// In the user's words ("Le disque est plein", "Support en lecture seule",
// ...); empty for Aucune and Autre, which say nothing a user could act on.
QString RaisonSysteme(ErreurSysteme erreur);

// Pushes what was written to an open file down to its medium, so that a
// rename that follows can never put an empty or partial file in the
// place of a whole one. False when the system says it could not (the
// medium full, gone or failing).
bool SynchroniseSurDisque(QFileDevice& fichier);
