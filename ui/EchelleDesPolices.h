#pragma once

#include <QByteArray>
#include <optional>

// The windows are laid out in pixels for a screen of 96 dots per inch, and
// their text is sized to fit. When the fonts are set larger (QT_FONT_DPI)
// while Qt's own scaling is turned off (QT_ENABLE_HIGHDPI_SCALING=0), the
// text alone would grow and overflow its fields and captions: the whole
// window grows with it instead, as with Qt's scaling.

// The scale factor to give Qt (QT_SCALE_FACTOR) for those settings, the
// fonts then set back to 96 dots per inch; nothing when there is nothing
// to do: scaling on, fonts not larger, a factor the user chose already, a
// value that is no number or out of reason.
std::optional<QByteArray> EchelleDesPolices(const QByteArray& miseAEchelle, const QByteArray& dpiPolices,
                                            const QByteArray& facteurChoisi);

// Reads those settings from the environment and applies the factor there.
// Before the application is created.
void SuitLaTailleDesPolices();
