#include "SurveillanceFichier.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>

QString CleDeFichier(const QString& fichier)
{
    return QDir::cleanPath(QFileInfo(fichier).absoluteFilePath());
}

bool MemeFichier(const QString& a, const QString& b)
{
    return !a.isEmpty() && !b.isEmpty() && CleDeFichier(a) == CleDeFichier(b);
}

SurveillanceFichier::SurveillanceFichier() = default;

SurveillanceFichier::~SurveillanceFichier() = default;

SurveillanceFichier::Signature SurveillanceFichier::signatureDe(const QString& fichier)
{
    const QFileInfo info(fichier);
    if (!info.exists())
        return {};
    return {true, info.size(), info.lastModified()};
}

void SurveillanceFichier::Connu(const QString& fichier, const QString& courant)
{
    courant_ = courant;
    connus_.insert(CleDeFichier(fichier), signatureDe(fichier));
    suit(true);
}

void SurveillanceFichier::Suit(const QString& courant)
{
    courant_ = courant;
    suit(false);
}

void SurveillanceFichier::suit(bool toujours)
{
    const QString fichier = courant_.isEmpty() ? QString() : CleDeFichier(courant_);
    if (fichier == suivi_ && !toujours)
        return;
    if (veilleur_ && !veilleur_->files().isEmpty())
        veilleur_->removePaths(veilleur_->files());
    suivi_ = fichier;
    if (fichier.isEmpty() || !connus_.contains(fichier))
        return;
    if (!veilleur_) {
        veilleur_ = new QFileSystemWatcher(this);
        // A file replaced by a rename, or deleted, leaves the watch: it is
        // taken again when the file is there.
        connect(veilleur_, &QFileSystemWatcher::fileChanged, this, [this] {
            Verifie();
            if (!suivi_.isEmpty() && QFileInfo::exists(suivi_) && !veilleur_->files().contains(suivi_))
                veilleur_->addPath(suivi_);
        });
    }
    if (QFileInfo::exists(fichier))
        veilleur_->addPath(fichier);
    Verifie();
}

void SurveillanceFichier::Verifie()
{
    if (courant_.isEmpty())
        return;
    const QString fichier = CleDeFichier(courant_);
    const auto it = connus_.constFind(fichier);
    if (it == connus_.constEnd())
        return;   // a name this run never wrote nor read (a recovered character's)
    const Signature maintenant = signatureDe(fichier);
    if (maintenant != *it)
        Q_EMIT ChangeAuDehors(fichier, !maintenant.existe);
}
