#include "SurveillanceFichier.h"

#include "PersonnageOuvert.h"

#include <QFileInfo>
#include <QFileSystemWatcher>

SurveillanceFichier::SurveillanceFichier(PersonnageOuvert& ouvert) : ouvert_(ouvert)
{
    connect(&ouvert_, &PersonnageOuvert::FichierAJour, this, &SurveillanceFichier::connu);
    // Another file (an undo back to another character): looked at now.
    connect(&ouvert_, &PersonnageOuvert::Changement, this, [this] {
        suit(false);
    });
}

SurveillanceFichier::~SurveillanceFichier() = default;

SurveillanceFichier::Signature SurveillanceFichier::signatureDe(const QString& fichier)
{
    const QFileInfo info(fichier);
    if (!info.exists())
        return {};
    return {true, info.size(), info.lastModified()};
}

void SurveillanceFichier::connu(const QString& fichier)
{
    connus_.insert(CleDeFichier(fichier), signatureDe(fichier));
    suit(true);
}

void SurveillanceFichier::suit(bool toujours)
{
    const QString fichier = ouvert_.Fichier().isEmpty() ? QString() : CleDeFichier(ouvert_.Fichier());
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
    if (ouvert_.Fichier().isEmpty())
        return;
    const QString fichier = CleDeFichier(ouvert_.Fichier());
    const auto it = connus_.constFind(fichier);
    if (it == connus_.constEnd())
        return;   // a name this run never wrote nor read (a recovered character's)
    const Signature maintenant = signatureDe(fichier);
    if (maintenant != *it)
        ouvert_.FichierChangeAuDehors(fichier, !maintenant.existe);
}
