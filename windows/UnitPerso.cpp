#include "UnitPerso.h"

#include "Accessibilite.h"
#include "Champs.h"
#include "Classes.h"
#include "DepotDeFichiers.h"
#include "Elision.h"
#include "Images.h"
#include "MenuRecents.h"
#include "Niveaux.h"
#include "Plateforme.h"
#include "PreparationFenetre.h"
#include "RaccourcisAvantLesChamps.h"
#include "SortsDeMage.h"
#include "ValidateurWindows1252.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QScopeGuard>
#include <QFrame>
#include <QLabel>
#include <algorithm>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QSignalBlocker>
#include <QToolButton>

// One gesture of the user's: the changes made until the outermost handler
// returns, the refresh's included, are one step, named by the first
// control that changed.
struct Geste {
    Geste(TPersoForm& f, QObject* source) : f_(f)
    {
        if (f_.geste_++ == 0)
            f_.source_ = source;
    }
    ~Geste()
    {
        if (--f_.geste_ > 0)
            return;
        QObject* source = std::exchange(f_.source_, nullptr);
        if (f_.montre_ > 0 || !source)
            return;
        if (source == f_.ButtonPV) {
            Q_EMIT f_.Etape(QStringLiteral("Tirer PV"), 0);
        } else if (auto* champ = qobject_cast<QLineEdit*>(source)) {
            const QList<QLineEdit*> champs = f_.centralWidget()->findChildren<QLineEdit*>();
            Q_EMIT f_.Etape(QStringLiteral("la saisie ") + DeAvant(f_.legendes_.value(champ)), champs.indexOf(champ) + 1);
        } else if (f_.legendes_.contains(source)) {
            Q_EMIT f_.Etape(QStringLiteral("le choix ") + DeAvant(f_.legendes_.value(source)), 0);
        }
    }
    Geste(const Geste&) = delete;
    Geste& operator=(const Geste&) = delete;

private:
    TPersoForm& f_;
};

TPersoForm::TPersoForm(QWidget* parent) : QMainWindow(parent)
{
    PrepareFenetre(*this, "PersoForm", QStringLiteral("Caractéristiques du personnage"));
    setWindowIcon(Icone("vardel"));
    // Black text; a disabled caption keeps the style's grey.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Active, QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::Inactive, QPalette::WindowText, Qt::black);
    setPalette(palette);

    auto* centre = new QWidget(this);
    centre->setObjectName("Fond");
    centre->setMinimumSize(777, 565);   // the design size of the sheet, below the menu
    setCentralWidget(centre);

    construitMenu();
    construitOutils();
    construitChamps();
    construitBoutons();
    // The rules' line, at the right of the status bar (its left tells of
    // the recovery file).
    ButtonRegles = new QPushButton(this);
    ButtonRegles->setObjectName("ButtonRegles");
    ButtonRegles->setFlat(true);
    ButtonRegles->setFocusPolicy(Qt::NoFocus);   // reached by F7
    ButtonRegles->setToolTip(QStringLiteral("Voir les remarques sur les règles (F7)"));
    statusBar()->addPermanentWidget(ButtonRegles);
    connect(ButtonRegles, &QPushButton::clicked, this, &TPersoForm::VerifierLesRegles1Click);
    // A character file dropped onto the sheet opens as a file chosen.
    new DepotDeFichiers(*this, [this](const QString& f) { Q_EMIT FichierChoisi(f); });
    new RaccourcisAvantLesChamps(*this, {ExporterPDF1->shortcut(), QKeySequence::Undo, QKeySequence::Redo,
                                         QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    for (QLineEdit* champ : centralWidget()->findChildren<QLineEdit*>())
        connect(champ, &QLineEdit::editingFinished, this, &TPersoForm::FinDeSaisie);
    FixeTitre(QString(), false);
    FormCreate();
}

TPersoForm::~TPersoForm()
{
    // The fields lose their focus as they go: no step, no end of typing
    // from a window already half gone.
    for (QLineEdit* champ : findChildren<QLineEdit*>())
        champ->disconnect(this);
}

void TPersoForm::FixeRecents(const QStringList& fichiers)
{
    PersonnagesRecents1->FixeFichiers(fichiers);
}

void TPersoForm::FixeHistorique(QAction* annuler, QAction* retablir)
{
    annuler->setShortcuts(QKeySequence::Undo);
    retablir->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    QAction* premiere = Edition1->actions().value(0);
    Edition1->insertActions(premiere, {annuler, retablir});
    Edition1->insertSeparator(premiere);
    for (auto [bouton, action] : {std::pair{SpeedButtonAnnuler, annuler}, std::pair{SpeedButtonRetablir, retablir}}) {
        bouton->setEnabled(action->isEnabled());
        connect(action, &QAction::enabledChanged, bouton, &QWidget::setEnabled);
        connect(bouton, &QToolButton::clicked, action, &QAction::trigger);
    }
}

void TPersoForm::FixeTitre(const QString& fichier, bool modifie)
{
    QString titre = QStringLiteral("Caractéristiques du personnage");
    if (!fichier.isEmpty())
        titre += QStringLiteral(" — ") + QFileInfo(fichier).fileName();
    setWindowTitle(titre + QStringLiteral("[*]"));
    setWindowModified(modifie);
}

void TPersoForm::FixeEtatDesRegles(const QString& texte)
{
    if (ButtonRegles->text() == texte)
        return;
    // The line is out of the keyboard's way: a screen reader hears it on
    // the control in use, as its description until the next change (a
    // control that describes itself keeps its own).
    const QString avant = ButtonRegles->text();
    ButtonRegles->setText(texte);
    if (ditLesRegles_ && ditLesRegles_->accessibleDescription() == avant)
        ditLesRegles_->setAccessibleDescription(QString());
    ditLesRegles_ = nullptr;
    QWidget* focus = focusWidget();
    if (!focus || !focus->accessibleDescription().isEmpty())
        return;
    decrit(*focus, texte);
    ditLesRegles_ = focus;
}

void TPersoForm::FormCreate()
{
    activeDialogues(false, false, false, false);
}

Personnage TPersoForm::personnage() const
{
    Personnage p;
    p.nom = EditNom->text();
    p.race = ComboRace->currentText();
    p.sexe = ComboSexe->currentText();
    p.age = EditAge->text();
    p.taille = EditTaille->text();
    p.poids = EditPoids->text();
    p.classe = ComboClasse->currentText();
    for (std::size_t k = 0; k < 3; ++k) {
        p.niveaux[k] = editsNiveau_[k]->text();
        p.experiences[k] = editsExperience_[k]->text();
    }
    p.alignement = ComboAlignement->currentText();
    p.pointsDeVie = EditPV->text();
    p.langues = EditLangues->text();
    p.force = EditForce->text();
    p.extra = EditXtra->text();
    p.intelligence = EditIntelligence->text();
    p.sagesse = EditSagesse->text();
    p.dexterite = EditDexterite->text();
    p.constitution = EditConstitution->text();
    p.charisme = EditCharisme->text();
    p.beaute = EditBeaute->text();
    return p;
}

void TPersoForm::FixePersonnage(const Personnage& p)
{
    ++montre_;
    const auto fin = qScopeGuard([this] { --montre_; });
    auto choisit = [](QComboBox* b, const QString& item) {
        b->setCurrentIndex(item.isEmpty() ? -1 : b->findText(item));
    };
    EditNom->setText(p.nom);
    choisit(ComboRace, p.race);
    choisit(ComboSexe, p.sexe);
    EditAge->setText(p.age);
    EditTaille->setText(p.taille);
    EditPoids->setText(p.poids);
    choisit(ComboClasse, p.classe);
    // Setting a pick list notifies nothing: the class change runs here (the
    // dialogs the class opens). The value shown is already ruled
    // (RegleLaFiche): no hidden level field keeps a level.
    ComboClasseChange();
    for (std::size_t k = 0; k < 3; ++k) {
        editsNiveau_[k]->setText(p.niveaux[k]);
        editsExperience_[k]->setText(p.experiences[k]);
    }
    EditPV->setText(p.pointsDeVie);
    choisit(ComboAlignement, p.alignement);
    EditLangues->setText(p.langues);
    EditForce->setText(p.force);
    EditIntelligence->setText(p.intelligence);
    EditSagesse->setText(p.sagesse);
    EditDexterite->setText(p.dexterite);
    EditConstitution->setText(p.constitution);
    EditCharisme->setText(p.charisme);
    EditBeaute->setText(p.beaute);
    // Last, once Force and the class have opened the field for it.
    EditXtra->setText(p.extra);
}

void TPersoForm::activeDialogues(bool voleur, bool barde, bool mage, bool clerc)
{
    ButtonTalentsDeVoleur->setEnabled(voleur);
    SpeedButtonTalentsVoleur->setEnabled(voleur);
    ButtonBarde->setEnabled(barde);
    SpeedButtonTalentsDeBarde->setEnabled(barde);
    ButtonSortsDeMage->setEnabled(mage);
    SpeedButtonSortsDeMage->setEnabled(mage);
    ButtonSortsDeClerc->setEnabled(clerc);
    SpeedButtonSortsDeClerc->setEnabled(clerc);
}

void TPersoForm::MetAJourFiche()
{
    // This window's own focus widget: right also while a dialog is active.
    QWidget* focus = focusWidget();

    DisposeNiveaux();

    const Personnage p = personnage();
    const Personnage::Etats etats = p.EtatsDeLaFiche();
    EditXtra->setEnabled(etats.extra);
    LabelXtra->setEnabled(etats.extra);
    EditXtra->setText(RegleLaFiche(p).extra);
    activeDialogues(etats.talentsVoleur, etats.talentsBarde, etats.sortsDeMage, etats.sortsDeClerc);
    ButtonPV->setEnabled(etats.tirerPV);

    if (focus) {
        if (focus->isEnabled() && focus->isVisible())
            focus->setFocus();
        else
            EditNom->setFocus();
    }
}

void TPersoForm::DisposeNiveaux()
{
    for (std::size_t k = 0; k < 3; ++k) {
        labelsNiveau_[k]->setText(QString());
        labelsNiveau_[k]->setEnabled(false);
        editsNiveau_[k]->setEnabled(false);
        editsNiveau_[k]->hide();
        // Named by its caption while it has one, else by its place.
        editsNiveau_[k]->setAccessibleName(QStringLiteral("Niveau %1").arg(k + 1));
        labelsExperience_[k]->hide();
        editsExperience_[k]->setEnabled(false);
        editsExperience_[k]->hide();
        editsExperience_[k]->setAccessibleName(QStringLiteral("Expérience %1").arg(k + 1));
    }
    const QStringList parties = Classes::Parties(ComboClasse->currentText());
    const std::size_t n = std::min<std::size_t>(3, static_cast<std::size_t>(parties.size()));
    // Each part: its caption, its level, then its experience with the
    // caption "XP". Where the system's font is wider than the design's and
    // the parts would not fit, the experience fields go without their
    // caption (it shows inside the empty field instead), closer together,
    // narrower, and at last the class captions are shortened.
    struct Mise {
        bool legendeXP;
        int ecart;
        int largeurXP;
    };
    const int place = PanelNiveau->width() - 3;
    const auto largeurSansLegendes = [&](Mise m) {
        int x = 64 + static_cast<int>(n) * (LargeurChampNiveau + 11 + m.largeurXP);
        for (std::size_t k = 0; k < n; ++k)
            x += (m.legendeXP ? labelsExperience_[k]->width() + 3 : 0) + (k + 1 < n ? m.ecart : 0);
        return x;
    };
    int legendes = 0;
    for (std::size_t k = 0; k < n; ++k)
        legendes += labelsNiveau_[k]->fontMetrics().horizontalAdvance(parties[static_cast<qsizetype>(k)]);
    Mise mise{};
    for (Mise essai : {Mise{true, 14, LargeurChampExperience}, Mise{false, 14, LargeurChampExperience},
                       Mise{false, 6, LargeurChampExperience}, Mise{false, 6, LargeurChampExperienceEtroit}}) {
        mise = essai;
        if (largeurSansLegendes(essai) + legendes <= place)
            break;
    }
    // What each class caption may take when even the narrowest placing is
    // too wide: an equal share of what is left.
    const bool raccourcies = n > 0 && largeurSansLegendes(mise) + legendes > place;
    const int partDeLegende = raccourcies ? std::max(8, (place - largeurSansLegendes(mise)) / static_cast<int>(n)) : 0;
    int x = 64;
    std::size_t k = 0;
    for (; k < n; ++k) {
        QLabel* l = labelsNiveau_[k];
        const QString partie = parties[static_cast<qsizetype>(k)];
        l->setText(raccourcies ? l->fontMetrics().elidedText(partie, Qt::ElideRight, partDeLegende) : partie);
        l->setEnabled(true);
        const int largeur = l->fontMetrics().horizontalAdvance(l->text());
        l->setGeometry(x, 7, largeur, l->fontMetrics().height());
        QLineEdit* e = editsNiveau_[k];
        // An empty caption labels nothing: a screen reader would read it
        // as the field's label, in place of its name.
        l->setBuddy(l->text().isEmpty() ? nullptr : e);
        if (!partie.isEmpty())
            e->setAccessibleName(partie);
        e->setEnabled(true);
        e->move(x + largeur + 5, 4);
        e->show();
        x += largeur + LargeurChampNiveau + 11;
        QLabel* lx = labelsExperience_[k];
        QLineEdit* xp = editsExperience_[k];
        lx->setVisible(mise.legendeXP);
        lx->setBuddy(mise.legendeXP ? xp : nullptr);
        xp->setPlaceholderText(mise.legendeXP ? QString() : QStringLiteral("XP"));
        if (mise.legendeXP) {
            lx->move(x, 7);
            x += lx->width() + 3;
        }
        if (!partie.isEmpty())
            xp->setAccessibleName(QStringLiteral("Expérience de ") + partie);
        xp->setEnabled(true);
        xp->setGeometry(x, 4, mise.largeurXP, xp->height());
        xp->show();
        x += mise.largeurXP + mise.ecart;
    }
    // The fields no part owns, as the sheet's rule leaves them.
    const Personnage regle = RegleLaFiche(personnage());
    for (; k < 3; ++k) {
        editsNiveau_[k]->setText(regle.niveaux[k]);
        editsExperience_[k]->setText(regle.experiences[k]);
    }
}

void TPersoForm::ModifieATrue()
{
    Geste geste(*this, sender());
    MetAJourFiche();
}

void TPersoForm::ComboClasseChange()
{
    const Personnage p = personnage();
    // The class change enables the pairs on the class alone; the refresh
    // that follows every activation adds the level conditions.
    activeDialogues(p.EstDeClasse(ClasseDeBase::Voleur), p.EstDeClasse(ClasseDeBase::Barde),
                    p.EstDeClasse(ClasseDeBase::Mage) || p.EstDeClasse(ClasseDeBase::Illusioniste)
                        || p.EstDeClasse(ClasseDeBase::Barde),
                    p.EstDeClasse(ClasseDeBase::Clerc) || p.EstDeClasse(ClasseDeBase::Druide)
                        || p.EstDeClasse(ClasseDeBase::Paladin) || p.EstDeClasse(ClasseDeBase::Ranger));
}

void TPersoForm::Nouveau1Click() { Q_EMIT Demande(Commande::Nouveau); }
void TPersoForm::Ouvrir1Click() { Q_EMIT Demande(Commande::Ouvrir); }
void TPersoForm::ButtonNWPClick() { Q_EMIT Demande(Commande::Competences); }
void TPersoForm::ButtonArmesClick() { Q_EMIT Demande(Commande::Armes); }
void TPersoForm::ButtonTalentsDeVoleurClick() { Q_EMIT Demande(Commande::TalentsVoleur); }
void TPersoForm::ButtonBardeClick() { Q_EMIT Demande(Commande::Barde); }
void TPersoForm::ButtonNotesClick() { Q_EMIT Demande(Commande::Notes); }
void TPersoForm::TirerLesCaracteristiques1Click() { Q_EMIT Demande(Commande::Tirage); }
void TPersoForm::GagnerDeLExperience1Click() { Q_EMIT Demande(Commande::Experience); }
void TPersoForm::VerifierLesRegles1Click() { Q_EMIT Demande(Commande::Regles); }
void TPersoForm::ButtonSortsDeClercClick() { Q_EMIT Demande(Commande::SortsDeClerc); }
void TPersoForm::ButtonSortsDeMageClick() { Q_EMIT Demande(Commande::SortsDeMage); }
void TPersoForm::Aperuavantimpression1Click() { Q_EMIT Demande(Commande::Apercu); }
void TPersoForm::Imprimer1Click() { Q_EMIT Demande(Commande::Imprimer); }
void TPersoForm::ExporterPDF1Click() { Q_EMIT Demande(Commande::ExporterPDF); }
void TPersoForm::Sauver1Click() { Q_EMIT Demande(Commande::Sauver); }

void TPersoForm::ButtonPVClick()
{
    ExecuteCommande([this] {
        Geste geste(*this, ButtonPV);
        if (const std::optional<int> pv = TirePointsDeVie(personnage())) {
            EditPV->setText(QString::number(*pv));
            // The focus stays on the button: it says what was rolled, also
            // when a roll gives the same figure again.
            ButtonPV->setAccessibleDescription(QString());
            decrit(*ButtonPV, QStringLiteral("Points de vie tirés : ") + EditPV->text());
        }
    });
}

void TPersoForm::Quitter1Click()
{
    close();
}

void TPersoForm::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        ExecuteCommande([this] { MetAJourFiche(); });
}

void TPersoForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    ExecuteCommande([this] { MetAJourFiche(); });
}
