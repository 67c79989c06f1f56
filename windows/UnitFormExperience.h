#pragma once

#include "Experience.h"
#include "ListeTexte.h"
#include "Niveaux.h"
#include "Personnage.h"

#include <QDialog>
#include <functional>
#include <map>
#include <optional>
#include <utility>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

// The dialog "Expérience gagnée": the points a character is awarded, shared
// between its classes, and what they bring: each class's experience and
// level before and after, the level its experience reaches, and the hit
// points of each level gained, die by die. "Un niveau de plus" raises a
// class by one level without experience, for the classes that rise by
// story. Each level's die is rolled once while the dialog is open, however
// often the points are typed again.
class TFormExperience : public QDialog {
    Q_OBJECT
public:
    // `lance`: the dice (n -> 1..n).
    explicit TFormExperience(std::function<int(int)> lance = Hasard::Lance, QWidget* parent = nullptr);

    // Shows the dialog modally for the character `actuel`, `xp` being the
    // lines of the experience file. The character with the award applied
    // ("&Appliquer": experience, levels, hit points added), or nothing
    // ("Annuler", Escape, the close box).
    std::optional<Personnage> Gagne(const Personnage& actuel, const ListeTexte& xp);

private:
    void Actualise();
    void NiveauDePlus();

    std::function<int(int)> lance_;
    Personnage actuel_;
    ListeTexte xp_;
    std::vector<ProgresDeClasse> progres_;
    std::array<int, 3> deplus_{};
    // The hit points of each level of each class, rolled once.
    std::map<std::pair<int, int>, PointsDeVieGagnes> jets_;
    std::optional<Personnage> resultat_;

    QSpinBox* SpinPoints = nullptr;
    QComboBox* ComboClasseNiveau = nullptr;
    QPushButton* ButtonNiveauDePlus = nullptr;
    QPlainTextEdit* MemoResultat = nullptr;
    QPushButton* ButtonAppliquer = nullptr;
    QPushButton* ButtonAnnuler = nullptr;
};
