#pragma once

#include "CatalogueSorts.h"
#include "ChoixModal.h"
#include "ListeSorts.h"

#include <QDialog>
#include <QHash>
#include <QListWidget>
#include <array>
#include <functional>

class QAction;
class QCheckBox;
class QLabel;
class QMenuBar;
class QPainter;
class QPushButton;
class QTabWidget;
class TFormNouveauSortDeMage;
class TFormPourcentage;

// The text and background of a spell of the catalogue as the window draws
// it: learned on the highlight, failed on magenta, readable at 4.5 to 1.
struct CouleursSort {
    QColor encre;
    QColor fond;
};
CouleursSort CouleursDuSort(const QPalette& palette, EtatSort etat);

// What the spell dialog asks of the catalogue's owner after a gesture of
// the user's: the records and marks as it now shows them, "Pourcentage",
// and whether the user changed the records themselves (a new spell,
// details kept, a spell erased).
struct DemandeCatalogue {
    CatalogueSorts catalogue;
    MarquesSorts marques;
    bool pourcent = false;
    bool sortsModifies = false;
    bool operator==(const DemandeCatalogue&) const = default;
};

// The dialog "Choix des sorts de Mage": the catalogue of known mage spells,
// nine levels on nine tabs, with the character's chosen spells marked and
// drawn with their percentage. It shows the catalogue its owner gives
// (MontreCatalogue) and asks its owner for every change (CatalogueDemande);
// its menu asks for a spell file to be opened or saved, and its closing
// asks the owner first (RelieFermeture). It reads and writes no file.
//
// Choisit shows it on the character's nine lists of spell entries
// ("name&percentage") and its Intelligence, and gives back the new lists.
// The percentage and new-spell dialogs are attached as the means to get
// them, each created at its first use (RelieDialogues).
class TFormSortsDeMage : public QDialog {
    Q_OBJECT
public:
    using SortsParNiveau = std::array<QStringList, NombreNiveauxSorts>;

    explicit TFormSortsDeMage(QWidget* parent = nullptr);

    void RelieDialogues(std::function<TFormPourcentage*()> pourcentage,
                        std::function<TFormNouveauSortDeMage*()> nouveauSort);
    // What the owner answers when the dialog is about to close: false keeps
    // it open. Without it, the dialog closes.
    void RelieFermeture(std::function<bool()> peutFermer);

    // Shows the dialog modally on the character's spell entries `sorts`,
    // with the Intelligence `intelligence` as typed, and the catalogue
    // `catalogue`; the entries as they stand when it closes. `suivi`
    // follows the entries while it is open.
    SortsParNiveau Choisit(const SortsParNiveau& sorts, const QString& intelligence, const EtatCatalogue& catalogue,
                           const SuiviDuChoix<SortsParNiveau>& suivi = {});

    // The character's entries as the dialog holds them, and the Intelligence
    // it counts with.
    const SortsParNiveau& SortsDuPersonnage() const { return sortsDeMageParNiveau_; }
    void FixeSortsDuPersonnage(const SortsParNiveau& sorts);
    void FixeIntelligence(const QString& intelligence) { intelligence_ = intelligence; }

    // Shows the catalogue (already in order) with exactly its marks, level
    // by level, and its "Pourcentage": a level whose records are the same
    // keeps its entries. Asks nothing.
    void MontreCatalogue(const EtatCatalogue& etat);
    // Empties every level's list, so that the next showing fills them
    // anew, no entry current (a spell file was read). Asks nothing.
    void VideLesListes();
    // What the dialog shows now, as it asks it (sortsModifies: false).
    DemandeCatalogue Vu() const;

    // The catalogue as shown (levels 1 to 9).
    CatalogueSorts Catalogue() const;

    // One level's list, for the character file and the spellbook.
    QStringList Sorts(int niveau) const;
    bool EstMarque(int niveau, int position) const;
    void Marque(int niveau, int position, bool marque = true);
    QList<int> Marques(int niveau) const;        // the marked positions, ascending
    QStringList SortsMarques(int niveau) const;  // their records, in list order
    // The position of the last record whose name (field 1) is `nom`,
    // exactly; -1 when there is none.
    int ChercheSort(int niveau, const QString& nom) const;
    // Adds a record at its sorted place, unmarked; returns that place.
    int AjouteSort(int niveau, const QString& enregistrement);

    // A spell action is armed (a click released over a list, the space bar).
    bool Valide = false;

    // Handlers.
    void ChoisitSort(ListeSorts* liste, int niveau);
    void ListBox1Click();
    void ListBox2Click();
    void ListBox3Click();
    void ListBox4Click();
    void ListBox5Click();
    void ListBox6Click();
    void ListBox7Click();
    void ListBox8Click();
    void ListBox9Click();
    void ValideATrue();
    void FormKeyPress(int touche);
    void ClicListeActive();
    ListeSorts* ListeActive() const;
    void DessineSort(QPainter& peintre, const QRect& rectangle, int niveau, const QString& enregistrement) const;
    // What a screen reader hears of an entry, as DessineSort draws it: the
    // name, the percentage shown, and whether the spell is learned or
    // failed ("Alarme, 45 %, appris").
    QString TexteLuDuSort(int niveau, const QString& enregistrement) const;
    void BitBtnNouveauSortClick();
    void CheckBoxPourcentClick();
    void Ouvrir1Click();
    void Sauver1Click();
    bool FormCloseQuery();
    void ButtonRetourClick();

    void done(int resultat) override;

Q_SIGNALS:
    // The user changed the character's entries the dialog shows (never
    // when it is filled).
    void Change();
    // The user changed the catalogue, its marks or "Pourcentage": the owner
    // keeps what the dialog now shows.
    void CatalogueDemande(const DemandeCatalogue& demande);
    // "&Ouvrir" and "&Sauver" of the menu: the owner asks for the file.
    void OuvertureDemandee();
    void SauvegardeDemandee();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Asks the owner to keep what the dialog shows now.
    void demande(bool sortsModifies);

    // The controls, named as the system names them (objectName).
    QMenuBar* MainMenu1 = nullptr;
    QAction *Ouvrir1 = nullptr, *Sauver1 = nullptr;
    QTabWidget* PageControl1 = nullptr;
    std::array<ListeSorts*, NombreNiveauxSorts> ListBoxes{};
    QLabel* Image1 = nullptr;
    QLabel* LabelAide = nullptr;
    QPushButton* ButtonRetour = nullptr;
    QPushButton* BitBtnNouveauSort = nullptr;
    QCheckBox* CheckBoxPourcent = nullptr;

    void FormActivate();
    ListeSorts* liste(int niveau) const;
    const QStringList& sortsDuNiveau(int niveau) const;
    QStringList& sortsDuNiveau(int niveau);

    // The character's entry of a name at one level, as IndexSortDeMage finds
    // it (the last of that name), from an index by name kept for the drawing.
    const QString* entreeDuSort(int niveau, const QString& nom) const;

    SortsParNiveau sortsDeMageParNiveau_;
    QString intelligence_;
    std::function<TFormPourcentage*()> pourcentage_;
    std::function<TFormNouveauSortDeMage*()> nouveauSort_;
    std::function<bool()> peutFermer_;
    // Per level: the character's list the index was built from (sharing its
    // data while it is unchanged) and, for each name, its last position.
    struct IndexSorts {
        QStringList sorts;
        QHash<QString, int> derniers;
    };
    mutable std::array<IndexSorts, NombreNiveauxSorts> index_;
};
