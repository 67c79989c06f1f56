#include "PersonnagesRecents.h"

#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QSettings>

namespace {

const QString Cle = QStringLiteral("personnagesRecents");

}

QStringList AjouteRecent(const QStringList& recents, const QString& fichier)
{
    const QString absolu = QFileInfo(fichier).absoluteFilePath();
    QStringList liste{absolu};
    for (const QString& r : recents)
        if (r != absolu && liste.size() < NombreRecents)
            liste.append(r);
    return liste;
}

QStringList LitRecents(const QSettings& reglages)
{
    QStringList liste;
    for (const QString& r : reglages.value(Cle).toStringList())
        if (!r.isEmpty() && !liste.contains(r) && liste.size() < NombreRecents)
            liste.append(r);
    return liste;
}

void EcritRecents(QSettings& reglages, const QStringList& recents)
{
    reglages.setValue(Cle, recents);
    reglages.sync();
}

namespace {

// Follows the file when it exists, and the nearest existing folder on its
// way; a folder that is no longer the nearest is left.
void suit(QFileSystemWatcher& veilleur, const QString& fichier)
{
    QFileInfo dossier(QFileInfo(fichier).absolutePath());
    while (!dossier.isDir() && !dossier.isRoot())
        dossier = QFileInfo(dossier.absolutePath());
    const QString suivi = dossier.absoluteFilePath();
    for (const QString& d : veilleur.directories())
        if (d != suivi)
            veilleur.removePath(d);
    if (!veilleur.directories().contains(suivi))
        veilleur.addPath(suivi);
    // A file renamed over is no longer followed: it is again at each change.
    if (QFileInfo::exists(fichier) && !veilleur.files().contains(fichier))
        veilleur.addPath(fichier);
}

}

void SuitLesReglages(QSettings& reglages, const QObject* contexte, const std::function<void()>& change)
{
    const QString fichier = QFileInfo(reglages.fileName()).absoluteFilePath();
    auto* veilleur = new QFileSystemWatcher(&reglages);
    suit(*veilleur, fichier);
    auto quandIlChange = [veilleur, fichier, change] {
        suit(*veilleur, fichier);
        change();
    };
    QObject::connect(veilleur, &QFileSystemWatcher::fileChanged, contexte, quandIlChange);
    QObject::connect(veilleur, &QFileSystemWatcher::directoryChanged, contexte, quandIlChange);
}

QStringList PersonnagesRecents::gardes() const
{
    if (reglages_ == nullptr)
        return fichiers_;
    reglages_->sync();
    return LitRecents(*reglages_);
}

void PersonnagesRecents::change(QStringList fichiers)
{
    fichiers_ = std::move(fichiers);
    if (reglages_ != nullptr)
        EcritRecents(*reglages_, fichiers_);
    Q_EMIT Changement(fichiers_);
}

void PersonnagesRecents::Note(const QString& fichier)
{
    change(AjouteRecent(gardes(), fichier));
}

void PersonnagesRecents::Retire(const QString& fichier)
{
    QStringList recents = gardes();
    if (recents.removeAll(QFileInfo(fichier).absoluteFilePath()) > 0)
        change(recents);
}

void PersonnagesRecents::GardeDans(QSettings& reglages)
{
    reglages_ = &reglages;
    fichiers_ = LitRecents(reglages);
    Q_EMIT Changement(fichiers_);
    SuitLesReglages(reglages, this, [this, &reglages] {
        reglages.sync();
        const QStringList lus = LitRecents(reglages);
        if (lus == fichiers_)
            return;
        fichiers_ = lus;
        Q_EMIT Changement(fichiers_);
    });
}
