// The controls of the spell catalogue: its menu, its nine tabs of spell
// lists drawn by the dialog, its picture, its buttons, where the design
// places them.
#include "UnitFormSortsDeMage.h"

#include "Accessibilite.h"

#include "Images.h"

#include "Champs.h"
#include "Collation.h"
#include "PreparationFenetre.h"
#include "Selection.h"
#include "SortsDeMage.h"
#include "UnitFormPourcentage.h"
#include "UnitNouveauSortDeMage.h"

#include <QCheckBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The design: 763 x 560 with its frame and menu; the controls where the
// design puts them, below the menu.
constexpr int LargeurFond = 755;
// Fixed size of the area below the menu. The tab control starts at y 8 and is 473 high, so it ends
// at 481, and the help caption goes at 486. The picture starts at x 593 and is 153 wide, so it
// ends at 746, which leaves the 9-pixel margin that the first showing keeps at the right.
constexpr int HauteurFond = 506;
// Row height used when the list gives no valid grid size.
constexpr int HauteurEntree = HauteurEntreeSort;
constexpr int TailleImage = 153;


// Each entry of a level's list is drawn by the dialog, with the current
// entry framed when the list has the focus.
class DelegueSort : public QStyledItemDelegate {
public:
    // Parented to the list, which frees it along with itself. The form reference stays good
    // because addTab moves each list into the form's own tab control.
    DelegueSort(const TFormSortsDeMage& form, ListeSorts* liste)
        : QStyledItemDelegate(liste), form_(form), liste_(liste)
    {
    }

    void paint(QPainter* peintre, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        peintre->save();
        peintre->setClipRect(option.rect);
        // The form draws the entry from the list's level and the entry's text alone, so every tab
        // shares one drawing routine. The painter state is saved first and restored at the end, so
        // the clip and the focus pen never carry over to the next entry.
        form_.DessineSort(*peintre, option.rect, liste_->niveau(), index.data(Qt::DisplayRole).toString());
        // The focus frame is a one-pixel dotted line in the list's text colour. It is shrunk by
        // one pixel on the right and bottom so that those edges fall inside the row.
        if (option.state & QStyle::State_HasFocus) {
            peintre->setPen(QPen(liste_->palette().color(QPalette::WindowText), 1, Qt::DotLine));
            peintre->setBrush(Qt::NoBrush);
            peintre->drawRect(option.rect.adjusted(0, 0, -1, -1));
        }
        peintre->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        // The list's grid size wins when it is valid. Otherwise each row is 100 wide and
        // HauteurEntree high.
        const QSize grille = liste_->gridSize();
        return grille.isValid() ? grille : QSize(100, HauteurEntree);
    }

    // No check box of its own: the mark is the list's.
    bool editorEvent(QEvent*, QAbstractItemModel*, const QStyleOptionViewItem&, const QModelIndex&) override
    {
        // Consumes no event, so clicks and keys stay with ListeSorts, which turns them into
        // Relache and Touche.
        return false;
    }

private:
    const TFormSortsDeMage& form_;
    ListeSorts* liste_;
};

}

TFormSortsDeMage::TFormSortsDeMage(QWidget* parent) : QDialog(parent)
{
    PrepareFenetre(*this, "FormSortsDeMage", QStringLiteral("Choix des sorts de Mage"));
    // Only the system menu among the title-bar buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    move(13, 10);

    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName("MainMenu1");
    Ouvrir1 = MainMenu1->addAction(QStringLiteral("&Ouvrir"));
    Ouvrir1->setObjectName("Ouvrir1");
    Sauver1 = MainMenu1->addAction(QStringLiteral("&Sauver"));
    Sauver1->setObjectName("Sauver1");
    connect(Ouvrir1, &QAction::triggered, this, &TFormSortsDeMage::Ouvrir1Click);
    connect(Sauver1, &QAction::triggered, this, &TFormSortsDeMage::Sauver1Click);

    auto* fond = new QWidget(this);
    fond->setObjectName("Fond");
    fond->setFixedSize(LargeurFond, HauteurFond);
    // The layout holds the menu bar above the fixed background. SetFixedSize makes the dialog
    // exactly that big, so the user cannot resize it.
    auto* mise = new QVBoxLayout(this);
    mise->setContentsMargins(0, 0, 0, 0);
    mise->setMenuBar(MainMenu1);
    mise->addWidget(fond);
    mise->setSizeConstraint(QLayout::SetFixedSize);

    PageControl1 = new QTabWidget(fond);
    PageControl1->setObjectName("PageControl1");
    // The tab control spans x 8 to 577, leaving a gap before the picture at 593.
    PageControl1->setGeometry(8, 8, 569, 473);
    // The nine tabs side by side, without scroll arrows.
    PageControl1->tabBar()->setStyleSheet(QStringLiteral(
        "QTabBar::tab { padding: 3px 5px; margin-right: -1px; border: 1px solid palette(mid);"
        " border-bottom: none; border-top-left-radius: 3px; border-top-right-radius: 3px;"
        " background: palette(button); }"
        "QTabBar::tab:selected { background: palette(window); padding-bottom: 5px; margin-bottom: -1px; }"
        "QTabBar::tab:!selected { margin-top: 2px; }"));
    // One list per level, from level 1 through NombreNiveauxSorts.
    for (int n = 1; n <= NombreNiveauxSorts; ++n) {
        // Created without a parent; addTab gives it the tab control as parent.
        auto* liste = new ListeSorts(n, nullptr);
        liste->setItemDelegate(new DelegueSort(*this, liste));
        liste->setAccessibleName(QStringLiteral("Niveau %1").arg(n));
        // Text a screen reader hears for a row. A row with no item, such as an index past the end,
        // gives an empty string.
        liste->TexteLu = [this, liste](int ligne) {
            const QListWidgetItem* entree = liste->item(ligne);
            return entree ? TexteLuDuSort(liste->niveau(), entree->text()) : QString();
        };
        PageControl1->addTab(liste, QStringLiteral("Niveau %1").arg(n));
        connect(liste, &ListeSorts::Relache, this, &TFormSortsDeMage::ValideATrue);
        connect(liste, &ListeSorts::Touche, this, &TFormSortsDeMage::FormKeyPress);
        // Level n is stored at slot n - 1, so level 1 goes in the first slot.
        ListBoxes[static_cast<std::size_t>(n - 1)] = liste;
    }

    Image1 = new QLabel(fond);
    Image1->setObjectName("Image1");
    Image1->setPixmap(Image("sorts_mage_grand"));
    Image1->setGeometry(593, 13, TailleImage, TailleImage);

    ButtonRetour = BoutonRetour(*fond);
    // With auto-default off, Enter does not press this button even while it has the focus.
    ButtonRetour->setAutoDefault(false);
    ButtonRetour->setGeometry(624, 231, 89, 27);
    connect(ButtonRetour, &QPushButton::clicked, this, &TFormSortsDeMage::ButtonRetourClick);

    BitBtnNouveauSort = new QPushButton(Icone("nouveau"), QStringLiteral("&Nouveau"), fond);
    BitBtnNouveauSort->setObjectName("BitBtnNouveauSort");
    BitBtnNouveauSort->setToolTip(QStringLiteral("Introduire un nouveau sort"));
    BitBtnNouveauSort->setAutoDefault(false);
    BitBtnNouveauSort->setGeometry(624, 336, 89, 27);
    connect(BitBtnNouveauSort, &QPushButton::clicked, this, &TFormSortsDeMage::BitBtnNouveauSortClick);

    CheckBoxPourcent = new QCheckBox(QStringLiteral("Conserver les poucentages"), fond);
    CheckBoxPourcent->setObjectName("CheckBoxPourcent");
    CheckBoxPourcent->setToolTip(
        QStringLiteral("Non coché : un simple click sélectionne le sort (avec un pourcentage de 1%)"));
    // Only placed here; its size is set once the font is known, at the first showing.
    CheckBoxPourcent->move(592, 456);
    connect(CheckBoxPourcent, &QCheckBox::toggled, this, &TFormSortsDeMage::CheckBoxPourcentClick);

    LabelAide = new QLabel(
        QStringLiteral("Sélectionnez un sort en appuyant la touche <Espace> ou avec un click de mulot"), fond);
    LabelAide->setObjectName("Label1");
    LabelAide->setTextFormat(Qt::PlainText);
    LabelAide->move(8, 486);
    // The design width holds until the first showing, when the fonts are final.
    fond->setFixedWidth(LargeurFond);
    AuPremierAffichage(*this, [this, fond] {
        // Example: if the sized check box ends at x 780, the background widens to 789. If it ends
        // before 746, the width stays at 755.
        CheckBoxPourcent->adjustSize();
        LabelAide->adjustSize();
        // Room for the whole caption, whatever the font.
        fond->setFixedWidth(std::max(LargeurFond, CheckBoxPourcent->geometry().right() + 9));
    });

    NommeParBulle(*this);

    // Keyboard order: the tabs, then Retour, then Nouveau, then the check box.
    setTabOrder(PageControl1, ButtonRetour);
    setTabOrder(ButtonRetour, BitBtnNouveauSort);
    setTabOrder(BitBtnNouveauSort, CheckBoxPourcent);
}
