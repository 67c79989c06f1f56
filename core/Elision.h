#pragma once

#include <QString>

// "de" before a name, as French is written and spoken: "d'Intelligence",
// "d'Âge", "de Force". A name beginning with a vowel (accented or not)
// takes the elision; "h" is left alone, being mute in some words only.
QString DeAvant(const QString& nom);
