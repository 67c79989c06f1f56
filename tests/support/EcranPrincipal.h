#pragma once

#include "Controles.h"
#include "MenuRecents.h"
#include "UnitPerso.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <memory>
#include <stdexcept>
#include <string>

// The main window's own control named `nom`: the first of that type and
// name outside its dialogs (which are its children too).
template <typename T>
T* ControleDeLaFiche(TPersoForm& fenetre, const char* nom)
{
    for (T* c : fenetre.findChildren<T*>(QString::fromLatin1(nom))) {
        bool dansUnDialogue = false;
        for (QObject* o = c->parent(); o != nullptr && o != &fenetre; o = o->parent())
            dansUnDialogue = dansUnDialogue || qobject_cast<QDialog*>(o) != nullptr;
        if (!dansUnDialogue)
            return c;
    }
    throw std::logic_error(std::string("Contrôle introuvable : ") + nom + " dans la fenêtre principale");
}

// What the tests reach of the main window: its controls, found by their
// names, and its commands, asked for as its menu items ask.
struct EcranPrincipal {
    explicit EcranPrincipal(TPersoForm& fenetre) : w(fenetre) {}
    TPersoForm& w;
    QLineEdit* EditNom() const { return ControleDeLaFiche<QLineEdit>(w, "EditNom"); }
    QLineEdit* EditAge() const { return ControleDeLaFiche<QLineEdit>(w, "EditAge"); }
    QLineEdit* EditTaille() const { return ControleDeLaFiche<QLineEdit>(w, "EditTaille"); }
    QLineEdit* EditPoids() const { return ControleDeLaFiche<QLineEdit>(w, "EditPoids"); }
    QLineEdit* EditPV() const { return ControleDeLaFiche<QLineEdit>(w, "EditPV"); }
    QLineEdit* EditLangues() const { return ControleDeLaFiche<QLineEdit>(w, "EditLangues"); }
    QLineEdit* EditNiveau1() const { return ControleDeLaFiche<QLineEdit>(w, "EditNiveau1"); }
    QLineEdit* EditNiveau2() const { return ControleDeLaFiche<QLineEdit>(w, "EditNiveau2"); }
    QLineEdit* EditNiveau3() const { return ControleDeLaFiche<QLineEdit>(w, "EditNiveau3"); }
    QLineEdit* EditExperience1() const { return ControleDeLaFiche<QLineEdit>(w, "EditExperience1"); }
    QLineEdit* EditExperience2() const { return ControleDeLaFiche<QLineEdit>(w, "EditExperience2"); }
    QLineEdit* EditExperience3() const { return ControleDeLaFiche<QLineEdit>(w, "EditExperience3"); }
    QLineEdit* EditForce() const { return ControleDeLaFiche<QLineEdit>(w, "EditForce"); }
    QLineEdit* EditXtra() const { return ControleDeLaFiche<QLineEdit>(w, "EditXtra"); }
    QLineEdit* EditIntelligence() const { return ControleDeLaFiche<QLineEdit>(w, "EditIntelligence"); }
    QLineEdit* EditSagesse() const { return ControleDeLaFiche<QLineEdit>(w, "EditSagesse"); }
    QLineEdit* EditDexterite() const { return ControleDeLaFiche<QLineEdit>(w, "EditDexterite"); }
    QLineEdit* EditConstitution() const { return ControleDeLaFiche<QLineEdit>(w, "EditConstitution"); }
    QLineEdit* EditCharisme() const { return ControleDeLaFiche<QLineEdit>(w, "EditCharisme"); }
    QLineEdit* EditBeaute() const { return ControleDeLaFiche<QLineEdit>(w, "EditBeaute"); }
    QComboBox* ComboRace() const { return ControleDeLaFiche<QComboBox>(w, "ComboRace"); }
    QComboBox* ComboSexe() const { return ControleDeLaFiche<QComboBox>(w, "ComboSexe"); }
    QComboBox* ComboAlignement() const { return ControleDeLaFiche<QComboBox>(w, "ComboAlignement"); }
    QComboBox* ComboClasse() const { return ControleDeLaFiche<QComboBox>(w, "ComboClasse"); }
    QLabel* LabelNiveau1() const { return ControleDeLaFiche<QLabel>(w, "LabelNiveau1"); }
    QLabel* LabelNiveau2() const { return ControleDeLaFiche<QLabel>(w, "LabelNiveau2"); }
    QLabel* LabelNiveau3() const { return ControleDeLaFiche<QLabel>(w, "LabelNiveau3"); }
    QLabel* LabelXtra() const { return ControleDeLaFiche<QLabel>(w, "LabelXtra"); }
    QWidget* PanelNiveau() const { return ControleDeLaFiche<QWidget>(w, "PanelNiveau"); }
    QPushButton* ButtonPV() const { return ControleDeLaFiche<QPushButton>(w, "ButtonPV"); }
    QPushButton* ButtonNWP() const { return ControleDeLaFiche<QPushButton>(w, "ButtonNWP"); }
    QPushButton* ButtonArmes() const { return ControleDeLaFiche<QPushButton>(w, "ButtonArmes"); }
    QPushButton* ButtonNotes() const { return ControleDeLaFiche<QPushButton>(w, "ButtonNotes"); }
    QPushButton* ButtonSortsDeMage() const { return ControleDeLaFiche<QPushButton>(w, "ButtonSortsDeMage"); }
    QPushButton* ButtonSortsDeClerc() const { return ControleDeLaFiche<QPushButton>(w, "ButtonSortsDeClerc"); }
    QPushButton* ButtonTalentsDeVoleur() const { return ControleDeLaFiche<QPushButton>(w, "ButtonTalentsDeVoleur"); }
    QPushButton* ButtonBarde() const { return ControleDeLaFiche<QPushButton>(w, "ButtonBarde"); }
    QToolButton* SpeedButtonNouveau() const { return ControleDeLaFiche<QToolButton>(w, "SpeedButtonNouveau"); }
    QToolButton* SpeedButtonOuvrir() const { return ControleDeLaFiche<QToolButton>(w, "SpeedButtonOuvrir"); }
    QToolButton* SpeedButtonSauver() const { return ControleDeLaFiche<QToolButton>(w, "SpeedButtonSauver"); }
    QToolButton* SpeedButtonPrint() const { return ControleDeLaFiche<QToolButton>(w, "SpeedButtonPrint"); }
    QToolButton* SpeedButtonQuitter() const { return ControleDeLaFiche<QToolButton>(w, "SpeedButtonQuitter"); }
    QToolButton* SpeedButton1() const { return ControleDeLaFiche<QToolButton>(w, "SpeedButton1"); }
    QToolButton* SpeedButtonNWP() const { return ControleDeLaFiche<QToolButton>(w, "SpeedButtonNWP"); }
    QToolButton* SpeedButtonArmes() const { return ControleDeLaFiche<QToolButton>(w, "SpeedButtonArmes"); }
    QToolButton* SpeedButtonTalentsVoleur() const { return ControleDeLaFiche<QToolButton>(w, "SpeedButtonTalentsVoleur"); }
    QToolButton* SpeedButtonSortsDeMage() const { return ControleDeLaFiche<QToolButton>(w, "SpeedButtonSortsDeMage"); }
    QToolButton* SpeedButtonSortsDeClerc() const { return ControleDeLaFiche<QToolButton>(w, "SpeedButtonSortsDeClerc"); }
    QToolButton* SpeedButtonTalentsDeBarde() const { return ControleDeLaFiche<QToolButton>(w, "SpeedButtonTalentsDeBarde"); }
    QToolButton* SpeedButtonNotes() const { return ControleDeLaFiche<QToolButton>(w, "SpeedButtonNotes"); }
    QToolButton* SpeedButtonExporterPDF() const { return ControleDeLaFiche<QToolButton>(w, "SpeedButtonExporterPDF"); }
    QAction* Nouveau1() const { return ControleDeLaFiche<QAction>(w, "Nouveau1"); }
    QAction* Ouvrir1() const { return ControleDeLaFiche<QAction>(w, "Ouvrir1"); }
    QAction* Sauver1() const { return ControleDeLaFiche<QAction>(w, "Sauver1"); }
    QAction* Aperuavantimpression1() const { return ControleDeLaFiche<QAction>(w, "Aperuavantimpression1"); }
    QAction* ExporterPDF1() const { return ControleDeLaFiche<QAction>(w, "ExporterPDF1"); }
    QAction* Quitter1() const { return ControleDeLaFiche<QAction>(w, "Quitter1"); }
    QAction* Imprimer1() const { return ControleDeLaFiche<QAction>(w, "Imprimer1"); }
    QMenu* Edition1() const { return ControleDeLaFiche<QMenu>(w, "Edition1"); }
    QAction* TirerLesCaracteristiques1() const { return ControleDeLaFiche<QAction>(w, "TirerLesCaracteristiques1"); }
    QAction* GagnerDeLExperience1() const { return ControleDeLaFiche<QAction>(w, "GagnerDeLExperience1"); }
    QAction* VerifierLesRegles1() const { return ControleDeLaFiche<QAction>(w, "VerifierLesRegles1"); }
    QPushButton* ButtonRegles() const { return ControleDeLaFiche<QPushButton>(w, "ButtonRegles"); }
    QToolButton* SpeedButtonAnnuler() const { return ControleDeLaFiche<QToolButton>(w, "SpeedButtonAnnuler"); }
    QToolButton* SpeedButtonRetablir() const { return ControleDeLaFiche<QToolButton>(w, "SpeedButtonRetablir"); }
    QToolButton* SpeedButtonTirage() const { return ControleDeLaFiche<QToolButton>(w, "SpeedButtonTirage"); }
    QToolButton* SpeedButtonExperience() const { return ControleDeLaFiche<QToolButton>(w, "SpeedButtonExperience"); }
    MenuRecents* PersonnagesRecents1() const { return ControleDeLaFiche<MenuRecents>(w, "PersonnagesRecents1"); }

    void Nouveau1Click() const { Q_EMIT w.Demande(TPersoForm::Commande::Nouveau); }
    void Ouvrir1Click() const { Q_EMIT w.Demande(TPersoForm::Commande::Ouvrir); }
    void Sauver1Click() const { Q_EMIT w.Demande(TPersoForm::Commande::Sauver); }
    void Imprimer1Click() const { Q_EMIT w.Demande(TPersoForm::Commande::Imprimer); }
    void Aperuavantimpression1Click() const { Q_EMIT w.Demande(TPersoForm::Commande::Apercu); }
    void ExporterPDF1Click() const { Q_EMIT w.Demande(TPersoForm::Commande::ExporterPDF); }
    void ButtonNWPClick() const { Q_EMIT w.Demande(TPersoForm::Commande::Competences); }
    void ButtonArmesClick() const { Q_EMIT w.Demande(TPersoForm::Commande::Armes); }
    void ButtonTalentsDeVoleurClick() const { Q_EMIT w.Demande(TPersoForm::Commande::TalentsVoleur); }
    void ButtonBardeClick() const { Q_EMIT w.Demande(TPersoForm::Commande::Barde); }
    void ButtonSortsDeMageClick() const { Q_EMIT w.Demande(TPersoForm::Commande::SortsDeMage); }
    void ButtonSortsDeClercClick() const { Q_EMIT w.Demande(TPersoForm::Commande::SortsDeClerc); }
    void ButtonNotesClick() const { Q_EMIT w.Demande(TPersoForm::Commande::Notes); }
    void TirerLesCaracteristiques1Click() const { Q_EMIT w.Demande(TPersoForm::Commande::Tirage); }
    void GagnerDeLExperience1Click() const { Q_EMIT w.Demande(TPersoForm::Commande::Experience); }
    void VerifierLesRegles1Click() const { Q_EMIT w.Demande(TPersoForm::Commande::Regles); }
    void Quitter1Click() const { w.close(); }
};

inline EcranPrincipal ecran(TPersoForm& w) { return EcranPrincipal(w); }
inline EcranPrincipal ecran(TPersoForm* w) { return EcranPrincipal(*w); }
inline EcranPrincipal ecran(const std::unique_ptr<TPersoForm>& w) { return EcranPrincipal(*w); }
