#include "Couleurs.h"

#include <QPalette>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace {

double lineaire(double c)
{
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& c)
{
    return 0.2126 * lineaire(c.redF()) + 0.7152 * lineaire(c.greenF()) + 0.0722 * lineaire(c.blueF());
}

// `c` made lighter or darker, away from `autre`, step by step in its
// lightness, until the contrast is reached; black or white at the end.
QColor eloigne(const QColor& c, const QColor& autre, double minimum)
{
    if (Contraste(c, autre) >= minimum)
        return c;
    const bool plusSombre = luminance(autre) > 0.18;   // light behind: darker
    QColor h = c.toHsl();
    for (int pas = 0; pas < 100; ++pas) {
        const double l = std::clamp(h.lightnessF() + (plusSombre ? -0.01 : 0.01), 0.0, 1.0);
        h.setHslF(h.hslHueF(), h.hslSaturationF(), static_cast<float>(l), h.alphaF());
        if (Contraste(h, autre) >= minimum)
            return QColor(h.rgb());   // as a screen pixel holds it
    }
    return plusSombre ? QColor(Qt::black) : QColor(Qt::white);
}

}

double Contraste(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor EncreLisible(const QColor& encre, const QColor& fond, double minimum)
{
    return eloigne(encre, fond, minimum);
}

QColor FondLisible(const QColor& fond, const QColor& encre, double minimum)
{
    return eloigne(fond, encre, minimum);
}

QColor RougeLisible(const QPalette& palette)
{
    return EncreLisible(QColor(Qt::red), palette.color(QPalette::Active, QPalette::Window));
}

void EcritEnRouge(QWidget& w)
{
    QPalette p = w.palette();
    const QColor rouge = RougeLisible(p);
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(g, QPalette::WindowText, rouge);
    w.setPalette(p);
}
