#include "PanelReste.h"

#include "Couleurs.h"

#include <QFont>
#include <QLabel>

QLabel* CreePanelReste(QWidget& parent)
{
    auto* panel = new QLabel(&parent);
    panel->setObjectName(QStringLiteral("PanelReste"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    panel->setAlignment(Qt::AlignCenter);
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(16);
    arial.setBold(true);
    arial.setItalic(true);
    panel->setFont(arial);
    EcritEnRouge(*panel);
    return panel;
}
