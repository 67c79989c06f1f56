#pragma once

#include <QDialog>
#include <QStringList>

class QListWidget;
class QPushButton;

// The window "Remarques sur les règles": the ways the character breaks the
// rules of the races and classes, one per line, each selectable (Ctrl+C
// copies the lines selected) and read by screen readers. It only tells:
// nothing is forbidden, a house rule may differ.
class TFormRemarques : public QDialog {
    Q_OBJECT
public:
    explicit TFormRemarques(QWidget* parent = nullptr);

    // Shows the lines modally until "Fermer" (or Escape, the close box).
    // No line: the character holds to the rules.
    void Montre(const QStringList& remarques);

    QListWidget* ListBoxRemarques = nullptr;
    QPushButton* ButtonFermer = nullptr;

private:
    void Copie();
};
