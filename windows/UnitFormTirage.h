#pragma once

#include "Exigences.h"
#include "Niveaux.h"
#include "Tirage.h"

#include <QDialog>
#include <array>
#include <functional>
#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QPushButton;

// The dialog "Tirage des caractéristiques": rolls the abilities with the
// method picked, lets the player give the values to the abilities (methods
// III to VI) from the keyboard, shows the races the rolled scores allow and,
// for the race it works with (the one picked, else the sheet's), the
// adjusted scores and the classes they allow; a race or class the rules
// forbid is said in one line, and the roll cannot be applied. It
// reads "Exigences.dat" when it is first shown, unless given them (FixeExigences);
// a file that cannot be read is told in the error box, and the dialog rolls
// without races or classes.
class TFormTirage : public QDialog {
    Q_OBJECT
public:
    // `fichierExigences`: the full name of the requirements file; `lance`:
    // the dice (n -> 1..n).
    explicit TFormTirage(QString fichierExigences, std::function<int(int)> lance = Hasard::Lance,
                         QWidget* parent = nullptr);

    // Shows the dialog modally with a new roll for the sheet `actuel` (whose
    // race and class it proposes when the roll allows them). The roll
    // applied ("&Appliquer"), or nothing ("Annuler", Escape, the close box).
    // The method picked stays for the next time.
    std::optional<Tirage> Tire(const Personnage& actuel);

    // The requirements as the program read them at start (none: the
    // failure it met), so that the dialog reads no file of its own; the
    // failure is told in the error box at the first showing, as its own
    // reading would tell it.
    void FixeExigences(std::shared_ptr<const Exigences> exigences, const QString& echec);

private:
    struct Ligne {
        QLabel* legende = nullptr;
        QLabel* jet = nullptr;        // the roll, or the dice given (VI)
        QComboBox* valeur = nullptr;  // the value given (III to V)
        QLabel* tire = nullptr;
        QLabel* ajuste = nullptr;
    };

    void Relance();
    void MethodeChoisie();
    void ValeurChoisie(int caracteristique);
    void DeChoisi(int de);
    void RaceChoisie();
    void ClasseChoisie();
    void Actualise();
    void nommeLesResultats();
    void RemplitRepartition();
    void RemplitRaceEtClasse();
    void Applique();

    QString fichierExigences_;
    std::function<int(int)> lance_;
    bool exigencesLues_ = false;
    std::shared_ptr<const Exigences> exigences_;
    QString echecExigences_;   // given by FixeExigences, told at the first showing

    Personnage actuel_;
    EtatDuTirage etat_;
    std::optional<Tirage> resultat_;

    QComboBox* ComboMethode = nullptr;
    QPushButton* ButtonTirer = nullptr;
    std::array<Ligne, NombreCaracteristiques + 1> lignes_;   // the six, then Beauté
    QLabel* LabelJets = nullptr;
    std::array<QLabel*, 7> legendesDes_{};
    std::array<QComboBox*, 7> combosDes_{};
    QComboBox* ComboRaceTirage = nullptr;
    QComboBox* ComboClasseTirage = nullptr;
    QLabel* LabelRefus = nullptr;   // why the rules forbid the roll as it stands
    QPushButton* ButtonAppliquer = nullptr;
    QPushButton* ButtonAnnuler = nullptr;
};
