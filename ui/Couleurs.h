#pragma once

#include <QColor>

class QPalette;
class QWidget;

// Colours of text that everyone can read: at least 4.5 to 1 between a
// text and what is behind it (the measure of the web's accessibility
// guidelines), in light and dark palettes alike.

// The contrast of two colours, from 1 (the same) to 21 (black on white).
double Contraste(const QColor& a, const QColor& b);

// `encre`, made darker or lighter keeping its hue, until it reads at
// `minimum` on `fond`; as it is when it already does.
QColor EncreLisible(const QColor& encre, const QColor& fond, double minimum = 4.5);
// `fond`, made darker or lighter keeping its hue, until `encre` reads on it
// at `minimum`.
QColor FondLisible(const QColor& fond, const QColor& encre, double minimum = 4.5);

// The red of a caption or a count of points left, readable on the
// palette's window colour.
QColor RougeLisible(const QPalette& palette);
// Shows the widget's text in that red, whatever its state.
void EcritEnRouge(QWidget& w);
