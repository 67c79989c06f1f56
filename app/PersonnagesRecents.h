#pragma once

#include <QString>
#include <QStringList>
#include <QObject>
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

// The recent character files of the run, newest first: what the menu
// shows. Kept only in memory until attached to the settings (GardeDans);
// then read again before each change, since other copies of Vardel change
// them too, written back at each change, and followed: a change another
// copy writes shows at once, without writing anything back.
class PersonnagesRecents : public QObject {
    Q_OBJECT
public:
    const QStringList& Fichiers() const { return fichiers_; }
    // `fichier` saved or opened: first in the list (AjouteRecent).
    void Note(const QString& fichier);
    // `fichier` no longer exists: out of the list.
    void Retire(const QString& fichier);
    // Attached to those settings for as long as both live: read at once.
    void GardeDans(QSettings& reglages);

Q_SIGNALS:
    // The list changed (by this copy or another).
    void Changement(const QStringList& fichiers);

private:
    // The list as it is kept now, with what other copies added meanwhile.
    QStringList gardes() const;
    void change(QStringList fichiers);

    QStringList fichiers_;
    QSettings* reglages_ = nullptr;
};
