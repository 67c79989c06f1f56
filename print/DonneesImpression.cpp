#include "DonneesImpression.h"

#include <QDir>

QString DonneesImpression::FichierDonnees(const QString& nom) const
{
    return QDir(RepertoireDonnees).filePath(nom);
}
