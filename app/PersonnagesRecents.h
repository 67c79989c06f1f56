#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QObject;
class QSettings;

// The character files saved or opened last, newest first: the menu
// "Personnages récents". They are kept in the settings, the only settings
// Vardel keeps.
inline constexpr int NombreRecents = 8;

// The list once `fichier` was saved or opened: it comes first, once, and
// the list keeps the NombreRecents newest. Names are compared as absolute
// paths.
QStringList AjouteRecent(const QStringList& recents, const QString& fichier);

// The list as the settings keep it (at most NombreRecents, no empty name),
// and the list written there.
QStringList LitRecents(const QSettings& reglages);
void EcritRecents(QSettings& reglages, const QStringList& recents);

// Calls `change` from the event loop each time the settings' file may have
// changed on disk (another copy of Vardel wrote it), for as long as both
// the settings and `contexte` live. The file's folder is followed too, as a
// new settings file replaces the old one by a rename, and before the folder
// exists its nearest existing parent.
void SuitLesReglages(QSettings& reglages, const QObject* contexte, const std::function<void()>& change);
