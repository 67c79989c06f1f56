/*
 * Drives the modal windows a gesture opens. AvecDialogues chains zero-delay timers through guette,
 * parented to a guard object that lives only while the gesture runs, so they fire inside whatever
 * event loop the gesture enters, such as a dialog's exec. The shot that finds a new active modal
 * hands it to pilote, which writes its state, makes a few gestures in it through
 * gesteDansLeDialogue and closes it through ferme. Each of these runs through AvecDialogues again,
 * one level deeper, and the set enCours, shared by all levels, keeps one dialog from being taken
 * up twice.
 */
#include "Pilote.h"

#include "De.h"
#include "Journal.h"
#include "Releve.h"
#include "Saisie.h"
#include "Saisies.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace {

// From this depth on, a dialog gets no gesture and ferme's draw is fixed at 99, which picks
// Escape, so dialogs opened this deep are closed at once.
constexpr int ProfondeurMax = 4;

// Addresses of the dialogs being driven at any depth: filled and emptied by pilote, read by guette
// and DialogueEnCours.
std::set<const void*> enCours;

// Indent of a dialog's transcript lines: two spaces per level plus two, so depth 0 gives 2 spaces
// and depth 1 gives 4, under the unindented line of the main window's gesture.
QString retrait(int profondeur)
{
    return QString(2 * (profondeur + 1), u' ');
}

// The buttons that end a dialog, by its name: OK (or its like) and Cancel.
struct Fermeture {
    QStringList ok;
    QStringList annuler;
};

// Two dialogs name their buttons their own way; every other one is looked up with the common
// lists. FormPreview has no Cancel, so a Cancel draw there falls back to its OK. A name a dialog
// lacks simply finds nothing in bouton.
Fermeture fermetureDe(const QString& dialogue)
{
    if (dialogue == u"FormChoixImpression")
        return {{QStringLiteral("BitBtn1")}, {QStringLiteral("BitBtn2")}};
    if (dialogue == u"FormPreview")
        return {{QStringLiteral("BitBtn2")}, {}};
    return {{QStringLiteral("ButtonRetour"), QStringLiteral("ButtonOK"), QStringLiteral("ButtonAppliquer"),
             QStringLiteral("ButtonFermer")},
            {QStringLiteral("ButtonAnnuler"), QStringLiteral("ButtonAbandon")}};
}

// The first visible, enabled button of the dialog itself, taking the names in the order of `noms`.
// It is null when none qualifies, and ferme then falls back to the other button or to Escape.
QAbstractButton* bouton(QDialog& d, const QStringList& noms)
{
    for (const QString& nom : noms)
        for (QAbstractButton* b : d.findChildren<QAbstractButton*>(nom))
            if (DeLaFenetre(*b, d) && b->isVisible() && b->isEnabled())
                return b;
    return nullptr;
}

// A control of the dialog the user may act on, and its kind.
struct Cible {
    QString nom;
    QString genre;
    QObject* objet;
};

// Skips unnamed controls, Qt's internal qt_ ones, those of another window, and hidden or disabled
// ones. Read-only edits, empty lists and the closing buttons get no kind and are dropped too,
// which leaves closing to ferme.
std::vector<Cible> cibles(QDialog& d, const Fermeture& fermeture)
{
    std::vector<Cible> c;
    for (QWidget* w : d.findChildren<QWidget*>()) {
        const QString nom = w->objectName();
        if (nom.isEmpty() || nom.startsWith(QLatin1String("qt_")) || !DeLaFenetre(*w, d) || !w->isVisible()
            || !w->isEnabled())
            continue;
        QString genre;
        if (auto* e = qobject_cast<QLineEdit*>(w))
            genre = e->isReadOnly() ? QString() : QStringLiteral("champ");
        else if (auto* m = qobject_cast<QPlainTextEdit*>(w))
            genre = m->isReadOnly() ? QString() : QStringLiteral("memo");
        else if (qobject_cast<QComboBox*>(w))
            genre = QStringLiteral("liste-deroulante");
        else if (qobject_cast<QAbstractButton*>(w))
            genre =
                fermeture.ok.contains(nom) || fermeture.annuler.contains(nom) ? QString() : QStringLiteral("bouton");
        else if (auto* l = qobject_cast<QListWidget*>(w))
            genre = l->count() > 0 ? QStringLiteral("liste") : QString();
        else if (qobject_cast<QAbstractSpinBox*>(w))
            genre = QStringLiteral("compteur");
        else if (qobject_cast<QTabWidget*>(w))
            genre = QStringLiteral("onglets");
        else if (!qobject_cast<QLabel*>(w) && !qobject_cast<QAbstractScrollArea*>(w) && w->focusPolicy() != Qt::NoFocus)
            genre = QStringLiteral("fleches");   // a spinner of its own kind: the Up and Down keys
        if (!genre.isEmpty())
            c.push_back({nom, genre, w});
    }
    // The dialog's actions count too, under the kind action, which the last branch of
    // gesteDansLeDialogue triggers.
    for (QAction* a : d.findChildren<QAction*>())
        if (!a->objectName().isEmpty() && DeLaFenetre(*a, d) && a->isEnabled() && a->isVisible())
            c.push_back({a->objectName(), QStringLiteral("action"), a});
    // By name, then kind: the order the controls were made in is no
    // behaviour of the program.
    std::stable_sort(c.begin(), c.end(), [](const Cible& a, const Cible& b) {
        return std::tie(a.nom, a.genre) < std::tie(b.nom, b.genre);
    });
    return c;
}

// Scrolls first so that the entry's rectangle lies in the viewport, then clicks its centre with
// the mouse. The list thus gets a real press and release, not only a change of its current row.
void clicSurEntree(QListWidget& l, int ligne)
{
    QListWidgetItem* e = l.item(ligne);
    l.scrollToItem(e);
    const QRect r = l.visualItemRect(e);
    QTest::mouseClick(l.viewport(), Qt::LeftButton, {}, r.center());
}

// One gesture of the user's in the dialog, written first.
void gesteDansLeDialogue(Rejeu& r, QDialog& d, int profondeur)
{
    // With nothing to act on, no gesture and no transcript line are made; pilote just moves on.
    const std::vector<Cible> c = cibles(d, fermetureDe(d.objectName()));
    if (c.empty())
        return;
    De& de = *r.de;
    // The draw picks among targets sorted by name and kind, so the same dice give the same target
    // at each run.
    const Cible& cible = de.parmi(c);
    QString quoi;
    std::function<void()> fait;
    if (cible.genre == u"champ") {
        const SaisieAuHasard s = TexteAuHasard(de);
        quoi = Decrit(s);
        // `fait` runs inside AvecDialogues below, while `c` still exists, so the reference to its
        // element holds for the whole gesture.
        fait = [&cible, s] { Saisit(*static_cast<QLineEdit*>(cible.objet), s); };
    } else if (cible.genre == u"memo") {
        const SaisieAuHasard s = TexteAuHasard(de);
        quoi = Decrit(s);
        fait = [&cible, s] { Saisit(*static_cast<QPlainTextEdit*>(cible.objet), s); };
    } else if (cible.genre == u"liste-deroulante") {
        auto* b = static_cast<QComboBox*>(cible.objet);
        const int i = de.sous(b->count());
        quoi = QStringLiteral("choisit %1 \"%2\"").arg(i).arg(b->itemText(i));
        fait = [b, i] { choisit(b, b->itemText(i)); };
    } else if (cible.genre == u"bouton") {
        quoi = QStringLiteral("clic");
        fait = [&cible] { static_cast<QAbstractButton*>(cible.objet)->click(); };
    } else if (cible.genre == u"liste") {
        auto* l = static_cast<QListWidget*>(cible.objet);
        const int i = de.sous(l->count());
        // The entry's text is escaped so that the transcript line stays one line.
        quoi = QStringLiteral("clic sur l'entree %1 \"%2\"").arg(i).arg(SurUneLigne(l->item(i)->text()));
        fait = [l, i] { clicSurEntree(*l, i); };
    } else if (cible.genre == u"compteur") {
        // The figure is the draw shifted down by 5, so low draws type negative values.
        const SaisieAuHasard s{QString::number(de.sous(30) - 5)};
        quoi = Decrit(s);
        fait = [&cible, s] {
            auto* b = static_cast<QAbstractSpinBox*>(cible.objet);
            b->setFocus();
            // The box's text is selected first, so the keys replace it instead of adding to it.
            b->selectAll();
            QTest::keyClicks(b, s.texte);
        };
    } else if (cible.genre == u"onglets") {
        auto* o = static_cast<QTabWidget*>(cible.objet);
        const int i = de.sous(o->count());
        quoi = QStringLiteral("onglet %1").arg(i);
        fait = [o, i] { o->setCurrentIndex(i); };
    } else if (cible.genre == u"fleches") {
        const bool haut = de.chance(60);
        // One press more than the draw, so at least one press is made.
        const int fois = 1 + de.sous(5);
        quoi = QStringLiteral("%1 x %2").arg(fois).arg(haut ? QStringLiteral("haut") : QStringLiteral("bas"));
        fait = [&cible, haut, fois] {
            auto* w = static_cast<QWidget*>(cible.objet);
            w->setFocus();
            for (int k = 0; k < fois; ++k)
                QTest::keyClick(w, haut ? Qt::Key_Up : Qt::Key_Down);
        };
    } else {
        quoi = QStringLiteral("declenche");
        fait = [&cible] { static_cast<QAction*>(cible.objet)->trigger(); };
    }
    // The gesture is written before it is done, so this line comes before whatever its own dialogs
    // write, one level deeper.
    r.journal->ligne(retrait(profondeur) + QStringLiteral("dans ") + d.objectName() + QStringLiteral(" : ") + cible.nom
                     + u' ' + cible.genre + QStringLiteral(" : ") + quoi);
    AvecDialogues(r, profondeur + 1, fait);
}

// OK, Cancel or Escape, drawn; a dialog that refuses to close (a check
// failed) is asked again, then hidden.
void ferme(Rejeu& r, QDialog& d, int profondeur)
{
    const Fermeture f = fermetureDe(d.objectName());
    // A dialog still visible after a try (a check refused it) is tried again with a fresh draw, up
    // to four tries in all.
    for (int essai = 0; essai < 4 && d.isVisible(); ++essai) {
        QAbstractButton* ok = bouton(d, f.ok);
        QAbstractButton* annuler = bouton(d, f.annuler);
        // Below 45 picks OK, below 80 Cancel, and otherwise Escape. At the depth limit the fixed
        // 99 always gives Escape.
        const int tirage = profondeur >= ProfondeurMax ? 99 : r.de->sous(100);
        // The other button where the one drawn is missing or disabled.
        QAbstractButton* choisi = tirage < 45 ? (ok ? ok : annuler) : tirage < 80 ? (annuler ? annuler : ok) : nullptr;
        // A click may destroy the dialog; the guard then turns null, and the loop must not touch
        // `d` again.
        QPointer<QDialog> garde(&d);
        if (choisi != nullptr) {
            r.journal->ligne(retrait(profondeur) + QStringLiteral("ferme ") + d.objectName() + QStringLiteral(" par ")
                             + choisi->objectName());
            // The click runs under AvecDialogues too, so an error box or dialog that it opens is
            // driven before ferme looks again.
            AvecDialogues(r, profondeur + 1, [choisi] { choisi->click(); });
        } else {
            r.journal->ligne(retrait(profondeur) + QStringLiteral("ferme ") + d.objectName()
                             + QStringLiteral(" par Echap"));
            AvecDialogues(r, profondeur + 1, [&d] { QTest::keyClick(&d, Qt::Key_Escape); });
        }
        if (!garde)
            return;
    }
    if (d.isVisible()) {
        r.journal->ligne(retrait(profondeur) + QStringLiteral("fermeture forcee de ") + d.objectName());
        d.hide();
    }
}

// Drives one modal window at the given depth. A modal that is not a QDialog has no buttons known
// here, so it is only hidden.
void pilote(Rejeu& r, QWidget& modal, int profondeur)
{
    auto* d = qobject_cast<QDialog*>(&modal);
    const QString nom = modal.objectName();
    r.journal->ligne(retrait(profondeur) + QStringLiteral("dialogue ") + nom);
    if (d == nullptr) {
        r.journal->ligne(retrait(profondeur) + QStringLiteral("fenetre modale inconnue, cachee"));
        modal.hide();
        return;
    }
    // Registered before anything runs, so the timers of deeper gestures see it as already driven
    // and take up only newer modals.
    enCours.insert(d);
    QPointer<QDialog> garde(d);
    r.journal->etat(nom, ReleveFenetre(*d));
    // No gesture at the depth limit; otherwise the count is drawn with sous(6).
    const int gestes = profondeur >= ProfondeurMax ? 0 : r.de->sous(6);
    for (int k = 0; k < gestes && garde && d->isVisible(); ++k) {
        gesteDansLeDialogue(r, *d, profondeur);
        // Lets queued events such as a close or a repaint settle before the state is read. The
        // guard and isVisible then tell whether the gesture ended the dialog.
        QApplication::processEvents();
        if (garde && d->isVisible())
            r.journal->etat(nom, ReleveFenetre(*d));
    }
    if (garde && d->isVisible())
        ferme(r, *d, profondeur);
    // Removed by address even when the dialog is gone; enCours only compares pointers.
    enCours.erase(d);
    r.journal->ligne(retrait(profondeur) + QStringLiteral("fin du dialogue ") + nom);
}

// Looks, once the events run, for a modal window that was not there when
// the gesture began; drives it, and looks again for the next one, as long
// as `garde` lives (the gesture's end destroys it).
void guette(Rejeu& r, QWidget* avant, int profondeur, QObject* garde)
{
    // The timer belongs to `garde`, so destroying the guard cancels the pending shot and ends the
    // chain. Each shot arms the next, so the check repeats at every pass of the event loop while
    // the gesture runs.
    QTimer::singleShot(0, garde, [&r, avant, profondeur, garde] {
        QWidget* m = QApplication::activeModalWidget();
        // `avant` is the modal that was already active when the gesture began: the dialog the
        // gesture is made in, or null for the main window. It is therefore never taken for a new
        // one.
        if (m != nullptr && m != avant && enCours.count(m) == 0)
            pilote(r, *m, profondeur);
        guette(r, avant, profondeur, garde);
    });
}

}

// The guard lives exactly as long as this call. Once `geste` returns the watch stops, and a modal
// opened later is not driven at this depth.
void AvecDialogues(Rejeu& r, int profondeur, const std::function<void()>& geste)
{
    const auto garde = std::make_unique<QObject>();
    // Armed before the gesture, so that the first shot fires inside the event loop of the first
    // dialog `geste` opens.
    guette(r, QApplication::activeModalWidget(), profondeur, garde.get());
    geste();
}

// Compares addresses only; `dialogue` is never dereferenced.
bool DialogueEnCours(const void* dialogue)
{
    return enCours.count(dialogue) != 0;
}
