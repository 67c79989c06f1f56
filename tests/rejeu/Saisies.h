#pragma once

#include <QString>

class De;
class QLineEdit;
class QPlainTextEdit;

// What the user types: a number, a word, junk, nothing, or a long text
// pasted with its line breaks.
struct SaisieAuHasard {
    QString texte;
    bool collee = false;   // pasted from the clipboard, not typed
};
SaisieAuHasard TexteAuHasard(De& de);

// Replaces the field's text by typing it or pasting it.
void Saisit(QLineEdit& champ, const SaisieAuHasard& saisie);
// Adds to the memo where its cursor is, typed or pasted.
void Saisit(QPlainTextEdit& memo, const SaisieAuHasard& saisie);

// "tape "texte"" or "colle "texte"", for the transcript.
QString Decrit(const SaisieAuHasard& saisie);
