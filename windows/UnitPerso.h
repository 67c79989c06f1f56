#pragma once

#include "Personnage.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <array>
#include <functional>
#include <map>
#include <vector>

class MenuRecents;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolButton;
class QWidget;

// The main sheet window "Caractéristiques du personnage": the one character
// being typed in, its menu and toolbar, and the refresh that keeps the
// window consistent after every change.
//
// The main window is a view of the open character, which app/ holds: it
// shows what it is given (FixePersonnage, FixeTitre, FixeRecents...) and
// tells what the user does: each change of a field is one step (Etape),
// each menu item, tool button or key asks for its command (Demande). It
// knows nothing of the dialogs, the files or the checks: app/ owns the
// commands (app/Commandes.cpp) and the question asked before the character
// is left. Its controls are its own; tests find them by their names.
class TPersoForm : public QMainWindow {
    Q_OBJECT
public:
    // The commands the window asks for.
    enum class Commande {
        Nouveau,
        Ouvrir,
        Sauver,
        Imprimer,
        Apercu,
        Competences,
        Armes,
        TalentsVoleur,
        Barde,
        SortsDeMage,
        SortsDeClerc,
        Notes,
        ExporterPDF,
        Tirage,       // "Tirer les &caractéristiques..."
        Experience,   // "Gagner de l'e&xpérience..."
        Regles,       // "&Vérifier les règles...", or a click on the rules' line
    };
    static constexpr int NombreDeCommandes = 16;

    explicit TPersoForm(QWidget* parent = nullptr);
    ~TPersoForm() override;

    // The character as its fields hold it now.
    Personnage personnage() const;
    // Shows a character: fills the fields in the order of the character
    // file (each change refreshes the sheet as typing would, but is no step
    // of the user's: no Etape): name to class, then the class change
    // (ComboClasseChange), the level fields, hit points, alignment,
    // languages and the abilities, exceptional strength last. A pick list
    // takes the item of exactly that text, or none.
    void FixePersonnage(const Personnage& p);

    // The files of the menu "Personnages récents", newest first.
    void FixeRecents(const QStringList& fichiers);

    // The history's two actions, in the menu "É&dition" and on two tool
    // buttons ("Annuler", "Rétablir"), enabled as they are; their keys win
    // over the fields' own (Ctrl+Z in a field undoes the sheet's step).
    void FixeHistorique(QAction* annuler, QAction* retablir);
    // The title: "Caractéristiques du personnage", then " — " and the file's
    // name when the character has one, marked "*" while it is modified.
    void FixeTitre(const QString& fichier, bool modifie);

    // The line of the status bar that tells whether the character holds to
    // the rules ("Conforme aux règles", "2 remarques sur les règles"); a
    // screen reader hears it when it changes, on the control being used.
    void FixeEtatDesRegles(const QString& texte);

Q_SIGNALS:
    // The user changed the character, and the sheet's refresh has run:
    // one step named for the user ("la saisie de Nom", "le choix de
    // Classe", "Tirer PV"); `saisie` is the field typed in (from 1), 0
    // for a pick or a button.
    void Etape(const QString& nom, int saisie);
    // The focus left a field: the run of typing in it ends.
    void FinDeSaisie();
    // A character file chosen outside the open dialog: in the menu
    // "Personnages récents", or dropped onto the window.
    void FichierChoisi(const QString& fichier);
    // A command asked for: its menu item, its tool button, its key, or the
    // button of the sheet that stands for it.
    void Demande(TPersoForm::Commande commande);

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The handlers.
    void MetAJourFiche();
    void DisposeNiveaux();
    void ModifieATrue();
    void ComboClasseChange();
    void Nouveau1Click();
    void Ouvrir1Click();
    void Sauver1Click();
    void Imprimer1Click();
    void Aperuavantimpression1Click();
    void ExporterPDF1Click();
    void Quitter1Click();
    void ButtonPVClick();
    void ButtonNWPClick();
    void ButtonArmesClick();
    void ButtonTalentsDeVoleurClick();
    void ButtonBardeClick();
    void ButtonSortsDeMageClick();
    void ButtonSortsDeClercClick();
    void ButtonNotesClick();
    void TirerLesCaracteristiques1Click();
    void GagnerDeLExperience1Click();
    void VerifierLesRegles1Click();

    // The controls, named as the system names them.
    QLineEdit *EditNom, *EditAge, *EditTaille, *EditPoids, *EditPV, *EditLangues;
    QLineEdit *EditNiveau1, *EditNiveau2, *EditNiveau3;
    QLineEdit *EditExperience1, *EditExperience2, *EditExperience3;
    QLineEdit *EditForce, *EditXtra, *EditIntelligence, *EditSagesse, *EditDexterite,
        *EditConstitution, *EditCharisme, *EditBeaute;
    QComboBox *ComboRace, *ComboSexe, *ComboAlignement, *ComboClasse;
    QLabel *LabelNiveau1, *LabelNiveau2, *LabelNiveau3, *LabelXtra;
    QWidget* PanelNiveau;
    QPushButton* ButtonPV;
    QPushButton *ButtonNWP, *ButtonArmes, *ButtonNotes, *ButtonSortsDeMage, *ButtonSortsDeClerc,
        *ButtonTalentsDeVoleur, *ButtonBarde;
    QToolButton *SpeedButtonNouveau, *SpeedButtonOuvrir, *SpeedButtonSauver, *SpeedButtonPrint,
        *SpeedButtonQuitter, *SpeedButton1, *SpeedButtonNWP, *SpeedButtonArmes,
        *SpeedButtonTalentsVoleur, *SpeedButtonSortsDeMage, *SpeedButtonSortsDeClerc,
        *SpeedButtonTalentsDeBarde, *SpeedButtonNotes, *SpeedButtonExporterPDF;
    QAction *Nouveau1, *Ouvrir1, *Sauver1, *Aperuavantimpression1, *ExporterPDF1, *Quitter1, *Imprimer1;
    QMenu* Edition1 = nullptr;
    QAction* TirerLesCaracteristiques1 = nullptr;
    QAction* GagnerDeLExperience1 = nullptr;
    QAction* VerifierLesRegles1 = nullptr;
    // The rules' line in the status bar; a click shows the remarks.
    QPushButton* ButtonRegles = nullptr;
    QToolButton *SpeedButtonAnnuler = nullptr, *SpeedButtonRetablir = nullptr, *SpeedButtonTirage = nullptr,
                *SpeedButtonExperience = nullptr;
    MenuRecents* PersonnagesRecents1 = nullptr;
    // The width of a level field.
    static constexpr int LargeurChampNiveau = 33;
    // The width of an experience field: seven digits.
    static constexpr int LargeurChampExperience = 56;
    // ... and where the system's font leaves less room: six digits.
    static constexpr int LargeurChampExperienceEtroit = 46;

    void FormCreate();
    void construitMenu();
    void construitOutils();
    void construitChamps();
    void construitBoutons();
    void activeDialogues(bool voleur, bool barde, bool mage, bool clerc);

    // A user's gesture and what the refresh changes because of it are one
    // step: the outermost change names it (Geste, in the .cpp).
    friend struct Geste;
    int geste_ = 0;
    QObject* source_ = nullptr;
    // The fields are being filled by the program (FixePersonnage): no step.
    int montre_ = 0;
    QHash<const QObject*, QString> legendes_;
    std::array<QLineEdit*, 3> editsNiveau_{};
    std::array<QLabel*, 3> labelsNiveau_{};
    std::array<QLineEdit*, 3> editsExperience_{};
    std::array<QLabel*, 3> labelsExperience_{};
    // The control last told of the rules' line.
    QPointer<QWidget> ditLesRegles_;
};
