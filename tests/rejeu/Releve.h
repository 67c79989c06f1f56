#pragma once

#include <QString>
#include <map>

class QObject;
class QWidget;

// What a window shows, control by control: each named control of the
// window (not of the dialogs it owns) under a stable key, "Nom:genre", with
// a "#2" for a second control of the same name and kind, and what it shows
// (its text, whether it is enabled and visible, its check, its entries).
// No address, no time, no size: the same window state gives the same lines.
using Releve = std::map<QString, QString>;

Releve ReleveFenetre(const QWidget& fenetre);

// Whether `o` shows in `fenetre` itself, not in a dialog it owns (a menu's
// entries are its window's).
bool DeLaFenetre(const QObject& o, const QWidget& fenetre);

// A text on one line: line breaks and tabs written as \n, \r and \t.
QString SurUneLigne(const QString& texte);
