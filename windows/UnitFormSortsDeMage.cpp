#include "UnitFormSortsDeMage.h"

#include "Couleurs.h"

#include "Champs.h"
#include "Plateforme.h"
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
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const QColor Magenta(255, 0, 255);

}

void TFormSortsDeMage::RelieDialogues(std::function<TFormPourcentage*()> pourcentage,
                                      std::function<TFormNouveauSortDeMage*()> nouveauSort)
{
    pourcentage_ = std::move(pourcentage);
    nouveauSort_ = std::move(nouveauSort);
}

void TFormSortsDeMage::RelieFermeture(std::function<bool()> peutFermer)
{
    peutFermer_ = std::move(peutFermer);
}

TFormSortsDeMage::SortsParNiveau TFormSortsDeMage::Choisit(const SortsParNiveau& sorts, const QString& intelligence,
                                                           const EtatCatalogue& catalogue,
                                                           const SuiviDuChoix<SortsParNiveau>& suivi)
{
    sortsDeMageParNiveau_ = sorts;
    intelligence_ = intelligence;
    MontreCatalogue(catalogue);
    return ChoixModal(*this, suivi, [this] { return sortsDeMageParNiveau_; });
}

void TFormSortsDeMage::FixeSortsDuPersonnage(const SortsParNiveau& sorts)
{
    sortsDeMageParNiveau_ = sorts;
    for (ListeSorts* l : ListBoxes)
        l->viewport()->update();
}

void TFormSortsDeMage::MontreCatalogue(const EtatCatalogue& etat)
{
    for (int n = 1; n <= NombreNiveauxSorts; ++n) {
        const auto k = static_cast<std::size_t>(n - 1);
        ListeSorts* l = liste(n);
        if (Sorts(n) != etat.catalogue[k]) {
            l->clear();
            l->AjouteEntrees(etat.catalogue[k]);
        }
        SelectionneExactement(*l, etat.marques[k]);
    }
    // Shown, not asked for.
    const QSignalBlocker bloque(CheckBoxPourcent);
    CheckBoxPourcent->setChecked(etat.pourcent);
    ListeActive()->viewport()->update();
}

void TFormSortsDeMage::VideLesListes()
{
    for (int n = 1; n <= NombreNiveauxSorts; ++n)
        liste(n)->clear();
}

DemandeCatalogue TFormSortsDeMage::Vu() const
{
    DemandeCatalogue vu;
    vu.catalogue = Catalogue();
    for (int n = 1; n <= NombreNiveauxSorts; ++n)
        vu.marques[static_cast<std::size_t>(n - 1)] = Marques(n);
    vu.pourcent = CheckBoxPourcent->isChecked();
    return vu;
}

void TFormSortsDeMage::demande(bool sortsModifies)
{
    DemandeCatalogue d = Vu();
    d.sortsModifies = sortsModifies;
    Q_EMIT CatalogueDemande(d);
}

ListeSorts* TFormSortsDeMage::liste(int niveau) const
{
    return ListBoxes.at(static_cast<std::size_t>(niveau - 1));
}

const QStringList& TFormSortsDeMage::sortsDuNiveau(int niveau) const
{
    return sortsDeMageParNiveau_.at(static_cast<std::size_t>(niveau - 1));
}

QStringList& TFormSortsDeMage::sortsDuNiveau(int niveau)
{
    return sortsDeMageParNiveau_.at(static_cast<std::size_t>(niveau - 1));
}

// --- The catalogue as values ------------------------------------------------

QStringList TFormSortsDeMage::Sorts(int niveau) const
{
    const ListeSorts* l = liste(niveau);
    QStringList sorts;
    sorts.reserve(l->count());
    for (int i = 0; i < l->count(); ++i)
        sorts.append(l->item(i)->text());
    return sorts;
}

CatalogueSorts TFormSortsDeMage::Catalogue() const
{
    CatalogueSorts catalogue;
    for (int n = 1; n <= NombreNiveauxSorts; ++n)
        catalogue[static_cast<std::size_t>(n - 1)] = Sorts(n);
    return catalogue;
}

bool TFormSortsDeMage::EstMarque(int niveau, int position) const
{
    const QListWidgetItem* entree = liste(niveau)->item(position);
    return entree && entree->isSelected();
}

void TFormSortsDeMage::Marque(int niveau, int position, bool marque)
{
    if (QListWidgetItem* entree = liste(niveau)->item(position))
        entree->setSelected(marque);
}

QList<int> TFormSortsDeMage::Marques(int niveau) const
{
    const ListeSorts* l = liste(niveau);
    QList<int> marques;
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->isSelected())
            marques.append(i);
    return marques;
}

QStringList TFormSortsDeMage::SortsMarques(int niveau) const
{
    QStringList sorts;
    for (int i : Marques(niveau))
        sorts.append(liste(niveau)->item(i)->text());
    return sorts;
}

int TFormSortsDeMage::ChercheSort(int niveau, const QString& nom) const
{
    return ::ChercheSort(Sorts(niveau), nom);
}

int TFormSortsDeMage::AjouteSort(int niveau, const QString& enregistrement)
{
    const int place = static_cast<int>(PlaceTriee(Sorts(niveau), enregistrement));
    liste(niveau)->InsereEntree(place, enregistrement);
    return place;
}

// --- The menu and closing: asked of the owner -----------------------------------

void TFormSortsDeMage::Ouvrir1Click()
{
    Q_EMIT OuvertureDemandee();
}

void TFormSortsDeMage::Sauver1Click()
{
    Q_EMIT SauvegardeDemandee();
}

bool TFormSortsDeMage::FormCloseQuery()
{
    return !peutFermer_ || peutFermer_();
}

void TFormSortsDeMage::done(int resultat)
{
    if (!FormCloseQuery())
        return;
    QDialog::done(resultat);
}

void TFormSortsDeMage::ButtonRetourClick()
{
    accept();
}

void TFormSortsDeMage::FormActivate()
{
    Valide = false;
}

void TFormSortsDeMage::showEvent(QShowEvent* event)
{
    FormActivate();
    QDialog::showEvent(event);
}

void TFormSortsDeMage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
    QDialog::changeEvent(event);
}

// --- Spell actions -----------------------------------------------------------------

ListeSorts* TFormSortsDeMage::ListeActive() const
{
    return ListBoxes.at(static_cast<std::size_t>(std::max(0, PageControl1->currentIndex())));
}

void TFormSortsDeMage::ValideATrue()
{
    Valide = true;
    ClicListeActive();
}

void TFormSortsDeMage::FormKeyPress(int touche)
{
    Valide = touche == Qt::Key_Space;
    if (Valide)
        ClicListeActive();
}

void TFormSortsDeMage::ClicListeActive()
{
    ExecuteCommande([this] {
        switch (ListeActive()->niveau()) {
        case 1: ListBox1Click(); break;
        case 2: ListBox2Click(); break;
        case 3: ListBox3Click(); break;
        case 4: ListBox4Click(); break;
        case 5: ListBox5Click(); break;
        case 6: ListBox6Click(); break;
        case 7: ListBox7Click(); break;
        case 8: ListBox8Click(); break;
        case 9: ListBox9Click(); break;
        default: break;
        }
    });
}

void TFormSortsDeMage::ListBox1Click() { ChoisitSort(ListBoxes[0], 1); }
void TFormSortsDeMage::ListBox2Click() { ChoisitSort(ListBoxes[1], 2); }
void TFormSortsDeMage::ListBox3Click() { ChoisitSort(ListBoxes[2], 3); }
void TFormSortsDeMage::ListBox4Click() { ChoisitSort(ListBoxes[3], 4); }
void TFormSortsDeMage::ListBox5Click() { ChoisitSort(ListBoxes[4], 5); }
void TFormSortsDeMage::ListBox6Click() { ChoisitSort(ListBoxes[5], 6); }
void TFormSortsDeMage::ListBox7Click() { ChoisitSort(ListBoxes[6], 7); }
void TFormSortsDeMage::ListBox8Click() { ChoisitSort(ListBoxes[7], 8); }
void TFormSortsDeMage::ListBox9Click() { ChoisitSort(ListBoxes[8], 9); }

void TFormSortsDeMage::ChoisitSort(ListeSorts* l, int niveau)
{
    // The list has already toggled the current entry's mark.
    if (!Valide)
        return;
    QListWidgetItem* entree = l->currentItem();
    TFormPourcentage* pourcentage = pourcentage_ ? pourcentage_() : nullptr;
    if (l->count() == 0 || !entree || !pourcentage) {
        Valide = false;
        demande(false);
        return;
    }
    const QString enregistrement = entree->text();
    const QString nom = Champ1(enregistrement);
    const bool coche = CheckBoxPourcent->isChecked();
    QStringList& sorts = sortsDuNiveau(niveau);
    TFormPourcentage& p = *pourcentage;

    p.EditPourcentage->setText(PourcentagePropose(sorts, nom, coche, entree->isSelected()));
    if (coche) {
        p.setWindowTitle(QStringLiteral("Entrez le pourcentage du sort"));
        p.LabelSort->setText(QStringLiteral("Pourcentage pour ") + nom);
        p.EditPourcentage->setFocus();
        p.EditPourcentage->selectAll();
    }
    entree->setSelected(true);
    p.FixeDetails(DetailsDe(enregistrement));
    // Filling the fields is no change by the user: only what is typed in
    // the dialog asks to keep changed details.
    p.DetailsModifies = false;

    const int resultat = coche ? p.exec() : TFormPourcentage::Valide;
    const ReponsePourcentage reponse = resultat == TFormPourcentage::Valide ? ReponsePourcentage::Valide
                                       : resultat == TFormPourcentage::Efface ? ReponsePourcentage::Efface
                                                                              : ReponsePourcentage::Abandon;
    const ChoixDuSort choix = DecideChoixDuSort(
        sorts, enregistrement, reponse, p.EditPourcentage->text(),
        p.DetailsModifies ? std::optional<DetailsSort>(p.Details()) : std::nullopt, [](const QString& question) {
            return boite(GenreBoite::Avertissement, question, {Bouton::Oui, Bouton::Non}) == Bouton::Oui;
        });
    if (!choix.erreur.isEmpty())
        boite(GenreBoite::Erreur, choix.erreur, {Bouton::OK});
    if (choix.enregistrement) {
        // The new record takes its sorted place.
        l->takeItem(l->row(entree));
        entree->setText(*choix.enregistrement);
        l->insertItem(static_cast<int>(PlaceTriee(Sorts(niveau), entree->text())), entree);
        l->setCurrentItem(entree, QItemSelectionModel::NoUpdate);
    }
    sorts = choix.sortsDuNiveau;
    // Only the entry acted upon follows the character's list: another
    // record of the same name keeps its mark.
    if (choix.efface)
        delete l->takeItem(l->row(entree));
    else
        entree->setSelected(choix.marque);
    l->viewport()->update();
    Valide = false;
    demande(choix.catalogueModifie);
    Q_EMIT Change();
}

// --- Drawing ----------------------------------------------------------------------

const QString* TFormSortsDeMage::entreeDuSort(int niveau, const QString& nom) const
{
    const QStringList& sorts = sortsDuNiveau(niveau);
    IndexSorts& index = index_.at(static_cast<std::size_t>(niveau - 1));
    // A list left unchanged shares its data with the copy: the comparison
    // is then immediate; a changed one is indexed anew.
    if (index.sorts != sorts) {
        index.derniers.clear();
        index.derniers.reserve(sorts.size());
        for (qsizetype i = 0; i < sorts.size(); ++i)
            index.derniers.insert(Champ1(sorts[i]), static_cast<int>(i));
    }
    // Shared again, also when an equal list came in anew.
    index.sorts = sorts;
    const auto trouve = index.derniers.constFind(nom);
    return trouve == index.derniers.cend() ? nullptr : &index.sorts.at(*trouve);
}

CouleursSort CouleursDuSort(const QPalette& palette, EtatSort etat)
{
    switch (etat) {
    case EtatSort::Rate:
        // A failed spell: dark grey on magenta.
        return {EncreLisible(palette.color(QPalette::Disabled, QPalette::WindowText), Magenta), Magenta};
    case EtatSort::Appris: {
        const QColor encre = palette.color(QPalette::HighlightedText);
        return {encre, FondLisible(palette.color(QPalette::Highlight), encre)};
    }
    case EtatSort::NonChoisi: break;
    }
    const QColor fond = palette.color(QPalette::Button);
    return {EncreLisible(palette.color(QPalette::ButtonText), fond), fond};
}

void TFormSortsDeMage::DessineSort(QPainter& peintre, const QRect& r, int niveau, const QString& enregistrement) const
{
    const QPalette& pal = palette();
    const QColor faceBouton = pal.color(QPalette::Button);
    peintre.fillRect(r, faceBouton);

    const QString nom = Champ1(enregistrement);
    // The rules read the character's entry of that name alone: the same
    // answers as from the whole list, without walking it for every entry.
    const QString* entree = entreeDuSort(niveau, nom);
    const QStringList sorts = entree ? QStringList{*entree} : QStringList{};
    const EtatSort etat = EtatDuSort(sorts, nom, intelligence_);
    const auto [encre, fond] = CouleursDuSort(pal, etat);
    const bool souligne = etat == EtatSort::Appris;
    const QString texte = PourcentageAffiche(sorts, nom, etat, CheckBoxPourcent->isChecked());

    // A strip of button face separates the two columns.
    peintre.fillRect(r.adjusted(0, 0, -5, 0), fond);
    QFont police = font();
    police.setUnderline(souligne);
    peintre.setFont(police);
    peintre.setPen(encre);
    const QFontMetrics mesure(police);
    const int ligneDeBase = r.top() + (r.height() - mesure.height()) / 2 + mesure.ascent();
    peintre.drawText(QPoint(r.left(), ligneDeBase), texte);
    peintre.drawText(QPoint(r.left() + mesure.horizontalAdvance(QStringLiteral("100 % ")), ligneDeBase), nom);
}

QString TFormSortsDeMage::TexteLuDuSort(int niveau, const QString& enregistrement) const
{
    const QString nom = Champ1(enregistrement);
    const QStringList& sorts = sortsDuNiveau(niveau);
    const EtatSort etat = EtatDuSort(sorts, nom, intelligence_);
    QStringList lus{nom};
    const QString pourcentage = PourcentageAffiche(sorts, nom, etat, CheckBoxPourcent->isChecked()).trimmed();
    if (!pourcentage.isEmpty())
        lus.append(pourcentage);
    if (etat == EtatSort::Appris)
        lus.append(QStringLiteral("appris"));
    else if (etat == EtatSort::Rate)
        lus.append(QStringLiteral("raté"));
    return lus.join(QStringLiteral(", "));
}

// --- The other commands of the dialog ---------------------------------------------

void TFormSortsDeMage::BitBtnNouveauSortClick()
{
    TFormNouveauSortDeMage* nouveauSort = nouveauSort_ ? nouveauSort_() : nullptr;
    if (!nouveauSort)
        return;
    const int n = PageControl1->currentIndex() + 1;
    nouveauSort->setWindowTitle(QStringLiteral("Nouveau Sort de Mage de Niveau %1").arg(n));
    if (nouveauSort->exec() != QDialog::Accepted)
        return;
    const QString enregistrement = nouveauSort->Enregistrement();
    ListeSorts* l = liste(n);
    // A new record comes unmarked, even under a name the character holds.
    const int place = AjouteSort(n, enregistrement);
    l->scrollToItem(l->item(place));
    l->viewport()->update();
    demande(true);
}

void TFormSortsDeMage::CheckBoxPourcentClick()
{
    ListeActive()->viewport()->update();
    demande(false);
}
