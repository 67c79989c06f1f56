#include "ChoixModal.h"

#include <QDialog>
#include <QList>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>

namespace {

// The smallest followed dialog: a part, told by its signal Change.
class DialogueSuivi : public QDialog {
    Q_OBJECT
public:
    // Static, so that the part is read without a capture: a follow-up left
    // connected after its call returned then still counts, instead of
    // reading a dead frame.
    inline static int valeur = 0;

Q_SIGNALS:
    void Change();
};

// Shows `d` through ChoixModal; while it is open, `pendant` runs, then the
// dialog is accepted. The part it gives back.
int ouvre(DialogueSuivi& d, const SuiviDuChoix<int>& suivi, const std::function<void()>& pendant)
{
    QTimer::singleShot(0, &d, [&] {
        pendant();
        d.accept();
    });
    return ChoixModal(d, suivi, [] { return DialogueSuivi::valeur; });
}

}

// A dialog tells its follow-up each change while it is open, and only
// then: once its call returned, neither a later change nor a later opening
// reaches that follow-up again.
TEST(ChoixModal, LeSuiviFinitQuandLeDialogueRevient)
{
    DialogueSuivi d;
    QList<int> premiers, seconds;
    const SuiviDuChoix<int> premier = [&](const int& v) { premiers.append(v); };
    const SuiviDuChoix<int> second = [&](const int& v) { seconds.append(v); };

    EXPECT_EQ(ouvre(d, premier, [&] {
                  DialogueSuivi::valeur = 1;
                  Q_EMIT d.Change();
                  DialogueSuivi::valeur = 2;
              }),
              2);
    EXPECT_EQ(premiers, QList<int>{1});

    Q_EMIT d.Change();
    EXPECT_EQ(premiers, QList<int>{1});

    EXPECT_EQ(ouvre(d, second, [&] {
                  DialogueSuivi::valeur = 3;
                  Q_EMIT d.Change();
                  Q_EMIT d.Change();
              }),
              3);
    EXPECT_EQ(premiers, QList<int>{1});
    EXPECT_EQ(seconds, (QList<int>{3, 3}));

    // Opened without a follow-up, nobody is told.
    ouvre(d, {}, [&] { Q_EMIT d.Change(); });
    EXPECT_EQ(premiers, QList<int>{1});
    EXPECT_EQ(seconds, (QList<int>{3, 3}));
}

#include "TestChoixModal.moc"
