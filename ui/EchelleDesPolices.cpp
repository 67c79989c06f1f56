#include "EchelleDesPolices.h"

#include <QtGlobal>

std::optional<QByteArray> EchelleDesPolices(const QByteArray& miseAEchelle, const QByteArray& dpiPolices,
                                            const QByteArray& facteurChoisi)
{
    if (miseAEchelle.trimmed() != "0" || !facteurChoisi.isEmpty())
        return std::nullopt;
    bool ok = false;
    const int dpi = dpiPolices.trimmed().toInt(&ok);
    if (!ok || dpi <= 96 || dpi > 960)
        return std::nullopt;
    return QByteArray::number(dpi / 96.0, 'g', 4);
}

void SuitLaTailleDesPolices()
{
    const std::optional<QByteArray> facteur = EchelleDesPolices(
        qgetenv("QT_ENABLE_HIGHDPI_SCALING"), qgetenv("QT_FONT_DPI"), qgetenv("QT_SCALE_FACTOR"));
    if (!facteur)
        return;
    qputenv("QT_SCALE_FACTOR", *facteur);
    qputenv("QT_FONT_DPI", "96");
}
