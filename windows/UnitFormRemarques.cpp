#include "UnitFormRemarques.h"

#include "PreparationFenetre.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TFormRemarques::TFormRemarques(QWidget* parent) : QDialog(parent)
{
    PrepareFenetre(*this, "FormRemarques", QStringLiteral("Remarques sur les règles"));
    resize(560, 300);

    auto* principal = new QVBoxLayout(this);
    auto* legende = new QLabel(QStringLiteral("&Remarques (rien n'est interdit : une règle de la table peut différer)"), this);
    legende->setObjectName("LabelRemarques");
    legende->setWordWrap(true);
    ListBoxRemarques = new QListWidget(this);
    ListBoxRemarques->setObjectName("ListBoxRemarques");
    ListBoxRemarques->setAccessibleName(QStringLiteral("Remarques"));
    ListBoxRemarques->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListBoxRemarques->setWordWrap(true);
    legende->setBuddy(ListBoxRemarques);
    principal->addWidget(legende);
    principal->addWidget(ListBoxRemarques, 1);

    // The lines selected, copied as text.
    auto* copie = new QAction(ListBoxRemarques);
    copie->setShortcut(QKeySequence::Copy);
    copie->setShortcutContext(Qt::WidgetShortcut);
    ListBoxRemarques->addAction(copie);
    connect(copie, &QAction::triggered, this, &TFormRemarques::Copie);

    auto* bas = new QHBoxLayout;
    ButtonFermer = new QPushButton(QStringLiteral("Fermer"), this);
    ButtonFermer->setObjectName("ButtonFermer");
    ButtonFermer->setToolTip(QStringLiteral("Retour au personnage"));
    ButtonFermer->setDefault(true);
    bas->addStretch(1);
    bas->addWidget(ButtonFermer);
    principal->addLayout(bas);
    connect(ButtonFermer, &QPushButton::clicked, this, &QDialog::accept);
}

void TFormRemarques::Montre(const QStringList& remarques)
{
    ListBoxRemarques->clear();
    ListBoxRemarques->addItems(remarques.isEmpty()
                                   ? QStringList{QStringLiteral("Aucune remarque : le personnage est conforme aux règles.")}
                                   : remarques);
    ListBoxRemarques->setCurrentRow(0);
    ListBoxRemarques->setFocus();
    exec();
}

void TFormRemarques::Copie()
{
    QStringList lignes;
    for (int i = 0; i < ListBoxRemarques->count(); ++i)
        if (ListBoxRemarques->item(i)->isSelected())
            lignes.append(ListBoxRemarques->item(i)->text());
    if (!lignes.isEmpty())
        QApplication::clipboard()->setText(lignes.join(u'\n'));
}
