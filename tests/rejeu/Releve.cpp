/*
 * Turns a window into a Releve: one key per named control of that window, made of its name and
 * kind, and one value string with its shown text and its enabled, visible and checked flags. Lists
 * get one key for the list and one per entry, paint boxes a digest of their pixels, and the window
 * its title and status message. Journal::etat compares two of these key by key, so the keys must
 * be the same at each run.
 */
#include "Releve.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QCryptographicHash>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextEdit>

QString SurUneLigne(const QString& texte)
{
    // The backslash is doubled first; done later, it would double the backslashes the other
    // replacements add. A line break between a and b gives a\nb, while a typed backslash and n
    // give a\\nb.
    QString s = texte;
    s.replace(u'\\', QStringLiteral("\\\\"));
    s.replace(u'\n', QStringLiteral("\\n"));
    s.replace(u'\r', QStringLiteral("\\r"));
    s.replace(u'\t', QStringLiteral("\\t"));
    return s;
}

namespace {

QString oui(bool b)
{
    return b ? QStringLiteral("1") : QStringLiteral("0");
}

// Enabled and visible, as the user finds them.
QString etatDe(const QWidget& w)
{
    return QStringLiteral(" actif=") + oui(w.isEnabled()) + QStringLiteral(" visible=") + oui(w.isVisible());
}

QString texte(const QString& t)
{
    return u'"' + SurUneLigne(t) + u'"';
}

// The pixels a control draws (the preview's page), as one digest.
QString empreinteImage(QWidget& w)
{
    // Converted to one 32-bit format, so the digest does not depend on the format the grab came
    // in.
    const QImage image = w.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    QCryptographicHash h(QCryptographicHash::Sha256);
    // Hashed row by row, width times four bytes each: only the bytes the pixels take, none of a
    // row's padding. A 200 by 100 page is written 200x100 sha256= followed by the hex digest.
    for (int y = 0; y < image.height(); ++y)
        h.addData(QByteArrayView(reinterpret_cast<const char*>(image.constScanLine(y)),
                                 static_cast<qsizetype>(image.width()) * 4));
    return QStringLiteral("%1x%2 sha256=").arg(image.width()).arg(image.height())
        + QString::fromLatin1(h.result().toHex());
}

// Each entry of a list: its text, its check and whether it is selected.
void releveListe(const QListWidget& l, const QString& cle, Releve& r)
{
    r[cle] = QStringLiteral("entrees=%1 courante=%2").arg(l.count()).arg(l.currentRow()) + etatDe(l);
    for (int i = 0; i < l.count(); ++i) {
        const QListWidgetItem* e = l.item(i);
        QString v = texte(e->text());
        // The check is written for checkable entries and for any entry that holds a check state,
        // as its integer value.
        if (e->flags() & Qt::ItemIsUserCheckable || e->data(Qt::CheckStateRole).isValid())
            v += QStringLiteral(" coche=%1").arg(e->data(Qt::CheckStateRole).toInt());
        v += QStringLiteral(" choisie=") + oui(e->isSelected());
        // Index padded to four digits: entry 3 of key L:liste is L:liste[0003], so entry keys keep
        // one width up to 9999 entries.
        r[cle + QStringLiteral("[%1]").arg(i, 4, 10, QLatin1Char('0'))] = v;
    }
}

// The kind and the shown value of a control; the empty kind for a
// control that shows nothing the replay reads.
std::pair<QString, QString> decrit(QWidget& w)
{
    // Tried in this order, and the first kind that matches decides. A widget of none of these
    // kinds shows only if its name starts with PaintBox.
    if (auto* e = qobject_cast<QLineEdit*>(&w))
        return {QStringLiteral("champ"),
                texte(e->text()) + etatDe(w) + QStringLiteral(" lecture=") + oui(e->isReadOnly())};
    if (auto* b = qobject_cast<QComboBox*>(&w)) {
        QStringList entrees;
        for (int i = 0; i < b->count(); ++i)
            entrees += b->itemText(i);
        return {QStringLiteral("liste-deroulante"),
                QStringLiteral("courant=%1 ").arg(b->currentIndex()) + texte(b->currentText()) + etatDe(w)
                    + QStringLiteral(" entrees=") + texte(entrees.join(u'|'))};
    }
    if (auto* c = qobject_cast<QAbstractButton*>(&w))
        return {QStringLiteral("bouton"),
                texte(c->text()) + etatDe(w)
                    + (c->isCheckable() ? QStringLiteral(" coche=") + oui(c->isChecked()) : QString())};
    if (auto* l = qobject_cast<QLabel*>(&w))
        return {QStringLiteral("etiquette"), texte(l->text()) + etatDe(w)};
    if (auto* t = qobject_cast<QPlainTextEdit*>(&w))
        return {QStringLiteral("memo"), texte(t->toPlainText()) + etatDe(w)};
    if (auto* t = qobject_cast<QTextEdit*>(&w))
        return {QStringLiteral("memo"), texte(t->toPlainText()) + etatDe(w)};
    if (auto* s = qobject_cast<QAbstractSpinBox*>(&w))
        return {QStringLiteral("compteur"), texte(s->text()) + etatDe(w)};
    if (auto* g = qobject_cast<QGroupBox*>(&w))
        return {QStringLiteral("groupe"),
                texte(g->title()) + etatDe(w)
                    + (g->isCheckable() ? QStringLiteral(" coche=") + oui(g->isChecked()) : QString())};
    if (auto* o = qobject_cast<QTabWidget*>(&w)) {
        QStringList onglets;
        for (int i = 0; i < o->count(); ++i)
            onglets += o->tabText(i) + (o->isTabEnabled(i) ? QString() : QStringLiteral("(inactif)"));
        return {QStringLiteral("onglets"),
                QStringLiteral("courant=%1 ").arg(o->currentIndex()) + texte(onglets.join(u'|')) + etatDe(w)};
    }
    if (w.objectName().startsWith(QLatin1String("PaintBox")))
        return {QStringLiteral("dessin"), empreinteImage(w) + etatDe(w)};
    return {};
}

void ajoute(Releve& r, const QString& nom, const QString& genre, const QString& valeur)
{
    QString cle = nom + u':' + genre;
    // A second control of the same name and kind gets #2, a third #3, in the order findChildren
    // returns them.
    for (int n = 2; r.count(cle) != 0; ++n)
        cle = nom + u':' + genre + QStringLiteral("#%1").arg(n);
    r[cle] = valeur;
}

}

Releve ReleveFenetre(const QWidget& fenetre)
{
    Releve r;
    // The title, the modified mark and the window's own flags.
    r[QStringLiteral("(fenetre)")] =
        texte(fenetre.windowTitle()) + QStringLiteral(" modifie=") + oui(fenetre.isWindowModified()) + etatDe(fenetre);
    // Children in the order they were made, which is the same at each run.
    for (QWidget* w : fenetre.findChildren<QWidget*>()) {
        const QString nom = w->objectName();
        if (nom.isEmpty() || nom.startsWith(QLatin1String("qt_")) || !DeLaFenetre(*w, fenetre))
            continue;
        // Lists are written entry by entry by releveListe, with their own #2, #3 for repeated
        // names, instead of through decrit.
        if (auto* l = qobject_cast<QListWidget*>(w)) {
            QString cle = nom + QStringLiteral(":liste");
            for (int n = 2; r.count(cle) != 0; ++n)
                cle = nom + QStringLiteral(":liste#%1").arg(n);
            releveListe(*l, cle, r);
            continue;
        }
        const auto [genre, valeur] = decrit(*w);
        if (!genre.isEmpty())
            ajoute(r, nom, genre, valeur);
    }
    for (QAction* a : fenetre.findChildren<QAction*>()) {
        if (a->objectName().isEmpty() || a->objectName().startsWith(QLatin1String("qt_")) || !DeLaFenetre(*a, fenetre))
            continue;
        ajoute(r, a->objectName(), QStringLiteral("action"),
               texte(a->text()) + QStringLiteral(" actif=") + oui(a->isEnabled()) + QStringLiteral(" visible=")
                   + oui(a->isVisible())
                   + (a->isCheckable() ? QStringLiteral(" coche=") + oui(a->isChecked()) : QString()));
    }
    // Looked for, not asked: asking a main window for its bar would make one.
    if (const auto* barre = fenetre.findChild<QStatusBar*>(); barre != nullptr && DeLaFenetre(*barre, fenetre))
        r[QStringLiteral("(barre d'etat)")] = texte(barre->currentMessage());
    return r;
}

// True when `fenetre` is an ancestor of `o` reached before any other window. Menus are windows,
// yet they count as part of the window that owns them, so the main window's menu actions belong to
// it. A dialog on the way makes its controls not the main window's. `o` itself is not tested, so a
// window is not its own.
bool DeLaFenetre(const QObject& o, const QWidget& fenetre)
{
    for (const QObject* p = o.parent(); p != nullptr; p = p->parent()) {
        if (p == &fenetre)
            return true;
        if (p->isWidgetType() && static_cast<const QWidget*>(p)->isWindow() && qobject_cast<const QMenu*>(p) == nullptr)
            return false;
    }
    return false;
}
