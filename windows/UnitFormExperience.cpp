#include "UnitFormExperience.h"

#include "Classes.h"
#include "Echec.h"
#include "PreparationFenetre.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

TFormExperience::TFormExperience(std::function<int(int)> lance, QWidget* parent)
    : QDialog(parent), lance_(std::move(lance))
{
    PrepareFenetre(*this, "FormExperience", QStringLiteral("Expérience gagnée"));

    auto* principal = new QVBoxLayout(this);
    auto* grille = new QGridLayout;

    auto* labelPoints = new QLabel(QStringLiteral("&Points d'expérience gagnés"), this);
    labelPoints->setObjectName("LabelPoints");
    SpinPoints = new QSpinBox(this);
    SpinPoints->setObjectName("SpinPoints");
    SpinPoints->setRange(0, 99999999);
    SpinPoints->setSingleStep(100);
    SpinPoints->setToolTip(QStringLiteral("Points donnés au personnage, partagés entre ses classes"));
    labelPoints->setBuddy(SpinPoints);
    grille->addWidget(labelPoints, 0, 0);
    grille->addWidget(SpinPoints, 0, 1);

    auto* labelClasse = new QLabel(QStringLiteral("&Classe"), this);
    labelClasse->setObjectName("LabelClasseNiveau");
    ComboClasseNiveau = new QComboBox(this);
    ComboClasseNiveau->setObjectName("ComboClasseNiveau");
    ComboClasseNiveau->setToolTip(QStringLiteral("Classe qui gagne un niveau sans expérience"));
    labelClasse->setBuddy(ComboClasseNiveau);
    ButtonNiveauDePlus = new QPushButton(QStringLiteral("Un &niveau de plus"), this);
    ButtonNiveauDePlus->setObjectName("ButtonNiveauDePlus");
    ButtonNiveauDePlus->setToolTip(QStringLiteral("Un niveau de plus pour cette classe, sans expérience"));
    ButtonNiveauDePlus->setAutoDefault(false);
    grille->addWidget(labelClasse, 1, 0);
    auto* niveau = new QHBoxLayout;
    niveau->addWidget(ComboClasseNiveau, 1);
    niveau->addWidget(ButtonNiveauDePlus);
    grille->addLayout(niveau, 1, 1);
    principal->addLayout(grille);

    auto* labelResultat = new QLabel(QStringLiteral("&Résultat"), this);
    labelResultat->setObjectName("LabelResultat");
    MemoResultat = new QPlainTextEdit(this);
    MemoResultat->setObjectName("MemoResultat");
    MemoResultat->setReadOnly(true);
    MemoResultat->setTabChangesFocus(true);
    MemoResultat->setLineWrapMode(QPlainTextEdit::NoWrap);
    MemoResultat->setMinimumSize(QFontMetrics(font()).averageCharWidth() * 70, QFontMetrics(font()).height() * 10);
    labelResultat->setBuddy(MemoResultat);
    principal->addWidget(labelResultat);
    principal->addWidget(MemoResultat, 1);

    auto* boutons = new QHBoxLayout;
    boutons->addStretch(1);
    ButtonAppliquer = new QPushButton(QStringLiteral("&Appliquer"), this);
    ButtonAppliquer->setObjectName("ButtonAppliquer");
    ButtonAppliquer->setToolTip(QStringLiteral("Donner l'expérience, les niveaux et les points de vie au personnage"));
    ButtonAppliquer->setDefault(true);
    ButtonAnnuler = new QPushButton(QStringLiteral("Annuler"), this);
    ButtonAnnuler->setObjectName("ButtonAnnuler");
    ButtonAnnuler->setToolTip(QStringLiteral("Ne rien changer"));
    ButtonAnnuler->setAutoDefault(false);
    boutons->addWidget(ButtonAppliquer);
    boutons->addWidget(ButtonAnnuler);
    principal->addLayout(boutons);

    connect(SpinPoints, &QSpinBox::valueChanged, this, &TFormExperience::Actualise);
    connect(ButtonNiveauDePlus, &QPushButton::clicked, this, &TFormExperience::NiveauDePlus);
    connect(ButtonAnnuler, &QPushButton::clicked, this, &QDialog::reject);
    connect(ButtonAppliquer, &QPushButton::clicked, this, [this] {
        resultat_ = AppliqueProgres(actuel_, progres_);
        accept();
    });
}

std::optional<Personnage> TFormExperience::Gagne(const Personnage& actuel, const ListeTexte& xp)
{
    actuel_ = actuel;
    xp_ = xp;
    deplus_ = {};
    jets_.clear();
    resultat_.reset();
    ComboClasseNiveau->clear();
    const QStringList parties = Classes::Parties(actuel.classe);
    for (qsizetype k = 0; k < parties.size() && k < 3 && !actuel.classe.isEmpty(); ++k)
        ComboClasseNiveau->addItem(parties[k]);
    {
        const QSignalBlocker silence(SpinPoints);
        SpinPoints->setValue(0);
    }
    Actualise();
    SpinPoints->setFocus();
    SpinPoints->selectAll();
    exec();
    return resultat_;
}

void TFormExperience::NiveauDePlus()
{
    const int k = ComboClasseNiveau->currentIndex();
    if (k < 0 || k >= 3)
        return;
    ++deplus_[static_cast<std::size_t>(k)];
    Actualise();
}

void TFormExperience::Actualise()
{
    try {
        progres_ = Progresse(actuel_, xp_, SpinPoints->value(), deplus_, [this](int k, int niveauDuGroupe) {
            auto [place, nouveau] = jets_.try_emplace({k, niveauDuGroupe});
            if (nouveau) {
                const ClasseDeBase classe = *ClasseDeNom(Classes::Parties(actuel_.classe).at(k));
                place->second = PointsDeVieDuNiveau(actuel_, classe, niveauDuGroupe, lance_);
            }
            return place->second;
        });
    } catch (const Echec& e) {
        progres_.clear();
        MemoResultat->setPlainText(e.texte());
        ButtonAppliquer->setEnabled(false);
        return;
    }
    QStringList lignes = DecritProgres(progres_);
    const int gagnes = PointsDeVieDuProgres(progres_);
    if (progres_.empty())
        lignes.append(QStringLiteral("Le personnage n'a pas de classe."));
    else if (gagnes > 0)
        lignes.append(QStringLiteral("Points de vie : +%1").arg(gagnes));
    MemoResultat->setPlainText(lignes.join(u'\n'));
    MemoResultat->setAccessibleDescription(lignes.join(QStringLiteral(" ; ")));
    ComboClasseNiveau->setEnabled(!progres_.empty());
    ButtonNiveauDePlus->setEnabled(!progres_.empty());
    ButtonAppliquer->setEnabled(!progres_.empty());
}
