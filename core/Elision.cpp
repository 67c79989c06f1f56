#include "Elision.h"

QString DeAvant(const QString& nom)
{
    if (nom.isEmpty())
        return QStringLiteral("de ");
    // The first letter without its accent.
    const QChar premiere = nom.left(1).normalized(QString::NormalizationForm_D).at(0).toLower();
    if (QStringLiteral("aeiouy").contains(premiere))
        return QStringLiteral("d'") + nom;
    return QStringLiteral("de ") + nom;
}
