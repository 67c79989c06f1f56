/*
 * Rolls a character's abilities in a modal dialog and lets the player distribute the values, then
 * choose a race and class the scores allow. Every user pick passes the state etat_ through a
 * function that returns a new state (AvecValeurDonnee, AvecDeDonne, AvecRaceVoulue,
 * AvecClasseVoulue). Actualise then rebuilds every pick list and label from that state. Only the
 * activated signals are connected, and the lists are refilled under signal blockers, so rebuilding
 * never calls a handler back. Tire loads the requirements once, rolls, runs the dialog, and
 * returns what Applique stored.
 */
#include "UnitFormTirage.h"

#include "Echec.h"
#include "Plateforme.h"
#include "PreparationFenetre.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// The item of a pick list that gives nothing (no value, no ability, no
// race, no class).
const QString Aucun = QStringLiteral("—");

// The rows: the six abilities, then the Beauté; their captions (with the
// mnemonic that reaches the value's pick list) and the names of their
// controls.
const char* const NomsLignes[] = {"Force", "Dexterite", "Constitution", "Intelligence", "Sagesse", "Charisme",
                                  "Beaute"};
// Beauté has no mnemonic because it has no pick list to reach.
const QString Legendes[] = {QStringLiteral("&Force"), QStringLiteral("&Dextérité"), QStringLiteral("C&onstitution"),
                            QStringLiteral("&Intelligence"), QStringLiteral("&Sagesse"),
                            QStringLiteral("C&harisme"), QStringLiteral("Beauté")};
// Beauté's row comes right after the abilities; lignes_ holds NombreCaracteristiques + 1 rows so
// that it has a place.
constexpr int LigneBeaute = NombreCaracteristiques;

// Example: nomDe("Label", "Force") gives "LabelForce".
QString nomDe(const char* prefixe, const char* nom)
{
    return QString::fromLatin1(prefixe) + QString::fromLatin1(nom);
}

QLabel* etiquette(QWidget* parent, const QString& nom)
{
    auto* l = new QLabel(parent);
    l->setObjectName(nom);
    return l;
}

// What a screen reader says of a result: what it is and what it shows.
void nommeResultat(QLabel* l, const QString& ce)
{
    // An empty result is read as "aucun". For example, ce "Force, jet" with an empty label gives
    // "Force, jet : aucun".
    const QString texte = l->text().isEmpty() ? QStringLiteral("aucun") : l->text();
    l->setAccessibleName(ce + QStringLiteral(" : ") + texte);
}

// Puts the item whose data is `donnee` as the current one (the first item,
// the "none", when there is none).
void placeSur(QComboBox* b, const QVariant& donnee)
{
    // When no item carries the data, findData gives -1, and the first item is chosen instead.
    const int i = b->findData(donnee);
    b->setCurrentIndex(i < 0 ? 0 : i);
}

QString texteScore(int score) { return QString::number(score); }

}

TFormTirage::TFormTirage(QString fichierExigences, std::function<int(int)> lance, QWidget* parent)
    : QDialog(parent), fichierExigences_(std::move(fichierExigences)), lance_(std::move(lance))
{
    PrepareFenetre(*this, "FormTirage", QStringLiteral("Tirage des caractéristiques"));

    auto* principal = new QVBoxLayout(this);

    // The method and the button that rolls again.
    auto* haut = new QHBoxLayout;
    auto* labelMethode = new QLabel(QStringLiteral("&Méthode"), this);
    labelMethode->setObjectName("LabelMethode");
    ComboMethode = new QComboBox(this);
    ComboMethode->setObjectName("ComboMethode");
    // The order of the names must match MethodeTirage, because Relance casts the current index to
    // that enum.
    ComboMethode->addItems(NomsDesMethodes());
    labelMethode->setBuddy(ComboMethode);
    ButtonTirer = new QPushButton(QStringLiteral("&Tirer"), this);
    ButtonTirer->setObjectName("ButtonTirer");
    ButtonTirer->setToolTip(QStringLiteral("Tirer les caractéristiques avec cette méthode"));
    // Enter goes to the default button, Appliquer, and not to Tirer.
    ButtonTirer->setAutoDefault(false);
    haut->addWidget(labelMethode);
    haut->addWidget(ComboMethode, 1);
    haut->addWidget(ButtonTirer);
    principal->addLayout(haut);

    // The rolls of the methods that give their values (III to V).
    LabelJets = etiquette(this, "LabelJets");
    LabelJets->setWordWrap(true);
    principal->addWidget(LabelJets);

    // One row per ability: caption, roll (or pick list of the values),
    // score rolled, score adjusted.
    auto* grille = new QGridLayout;
    // Row 0 holds the column headings, so ability c sits on grid row c + 1.
    grille->addWidget(new QLabel(QStringLiteral("Tiré"), this), 0, 2);
    grille->addWidget(new QLabel(QStringLiteral("Ajusté"), this), 0, 3);
    for (int c = 0; c <= LigneBeaute; ++c) {
        Ligne& l = lignes_[c];
        const QString accessible = QString(Legendes[c]).remove(u'&');
        l.legende = new QLabel(Legendes[c], this);
        l.legende->setObjectName(nomDe("Label", NomsLignes[c]));
        l.jet = etiquette(this, nomDe("LabelJet", NomsLignes[c]));
        l.tire = etiquette(this, nomDe("LabelTire", NomsLignes[c]));
        l.ajuste = etiquette(this, nomDe("LabelAjuste", NomsLignes[c]));
        grille->addWidget(l.legende, c + 1, 0);
        grille->addWidget(l.jet, c + 1, 1);
        // Only the abilities get a value pick list, and not Beauté. The list shares column 1 with
        // the roll label; Relance shows one or the other.
        if (c < NombreCaracteristiques) {
            l.valeur = new QComboBox(this);
            l.valeur->setObjectName(nomDe("Combo", NomsLignes[c]));
            l.valeur->setToolTip(QStringLiteral("Valeur donnée à ") + accessible);
            l.legende->setBuddy(l.valeur);
            grille->addWidget(l.valeur, c + 1, 1);
            // activated fires only on a user's choice. Refilling the list from code never reaches
            // ValeurChoisie.
            connect(l.valeur, &QComboBox::activated, this, [this, c] { ValeurChoisie(c); });
        }
        grille->addWidget(l.tire, c + 1, 2);
        grille->addWidget(l.ajuste, c + 1, 3);
    }
    principal->addLayout(grille);

    // Method VI: each die and the ability it goes to.
    auto* grilleDes = new QGridLayout;
    // Seven dice rows, used only by method VI and hidden otherwise by Relance.
    for (int d = 0; d < 7; ++d) {
        legendesDes_[d] = new QLabel(this);
        legendesDes_[d]->setObjectName(QStringLiteral("LabelDe%1").arg(d + 1));
        combosDes_[d] = new QComboBox(this);
        combosDes_[d]->setObjectName(QStringLiteral("ComboDe%1").arg(d + 1));
        combosDes_[d]->setToolTip(QStringLiteral("Caractéristique qui reçoit ce dé"));
        legendesDes_[d]->setBuddy(combosDes_[d]);
        grilleDes->addWidget(legendesDes_[d], d, 0);
        grilleDes->addWidget(combosDes_[d], d, 1);
        connect(combosDes_[d], &QComboBox::activated, this, [this, d] { DeChoisi(d); });
    }
    principal->addLayout(grilleDes);

    // The race and the class.
    auto* choix = new QGridLayout;
    auto* labelRace = new QLabel(QStringLiteral("&Race"), this);
    labelRace->setObjectName("LabelRaceTirage");
    ComboRaceTirage = new QComboBox(this);
    ComboRaceTirage->setObjectName("ComboRaceTirage");
    ComboRaceTirage->setToolTip(QStringLiteral("Les races que permettent les scores tirés"));
    labelRace->setBuddy(ComboRaceTirage);
    auto* labelClasse = new QLabel(QStringLiteral("C&lasse"), this);
    labelClasse->setObjectName("LabelClasseTirage");
    ComboClasseTirage = new QComboBox(this);
    ComboClasseTirage->setObjectName("ComboClasseTirage");
    ComboClasseTirage->setToolTip(QStringLiteral("Les classes que permettent la race et les scores ajustés"));
    labelClasse->setBuddy(ComboClasseTirage);
    choix->addWidget(labelRace, 0, 0);
    choix->addWidget(ComboRaceTirage, 0, 1);
    choix->addWidget(labelClasse, 1, 0);
    choix->addWidget(ComboClasseTirage, 1, 1);
    choix->setColumnStretch(1, 1);
    principal->addLayout(choix);
    // Read as it stands (no name of its own), and on the picks that mend it.
    LabelRefus = new QLabel(this);
    LabelRefus->setObjectName("LabelRefus");
    LabelRefus->setWordWrap(true);
    // Selectable text lets the keyboard reach the refusal and read it.
    LabelRefus->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    principal->addWidget(LabelRefus);
    connect(ComboRaceTirage, &QComboBox::activated, this, &TFormTirage::RaceChoisie);
    connect(ComboClasseTirage, &QComboBox::activated, this, &TFormTirage::ClasseChoisie);

    auto* bas = new QHBoxLayout;
    ButtonAppliquer = new QPushButton(QStringLiteral("&Appliquer"), this);
    ButtonAppliquer->setObjectName("ButtonAppliquer");
    ButtonAppliquer->setToolTip(QStringLiteral("Donner ces caractéristiques au personnage"));
    // Enter applies the roll from anywhere in the dialog.
    ButtonAppliquer->setDefault(true);
    ButtonAnnuler = new QPushButton(QStringLiteral("Annuler"), this);
    ButtonAnnuler->setObjectName("ButtonAnnuler");
    ButtonAnnuler->setToolTip(QStringLiteral("Fermer sans rien changer"));
    ButtonAnnuler->setAutoDefault(false);
    bas->addStretch(1);
    bas->addWidget(ButtonAppliquer);
    bas->addWidget(ButtonAnnuler);
    principal->addLayout(bas);

    connect(ComboMethode, &QComboBox::activated, this, &TFormTirage::MethodeChoisie);
    connect(ButtonTirer, &QPushButton::clicked, this, &TFormTirage::Relance);
    connect(ButtonAppliquer, &QPushButton::clicked, this, &TFormTirage::Applique);
    // Cancelling leaves resultat_ empty, which Tire returns.
    connect(ButtonAnnuler, &QPushButton::clicked, this, &QDialog::reject);
}

std::optional<Tirage> TFormTirage::Tire(const Personnage& actuel)
{
    // The flag is set before reading, so a failed read is not tried again on later showings.
    // exigences_ then stays empty, and the other functions receive a null pointer.
    if (!exigencesLues_) {
        exigencesLues_ = true;
        // A failure passed to FixeExigences is thrown here as an Echec, inside the same command
        // wrapper that a failed read would go through.
        ExecuteCommande([this] {
            if (!echecExigences_.isEmpty())
                throw Echec(echecExigences_);
            exigences_ = std::make_shared<const Exigences>(ChargeExigences(fichierExigences_));
        });
    }
    // actuel_ must be set before Relance, which proposes its race and class. resultat_ is cleared
    // so that a roll applied earlier is not returned after a cancel.
    actuel_ = actuel;
    resultat_.reset();
    Relance();
    ComboMethode->setFocus();
    // Blocks until Applique accepts or the dialog is rejected.
    exec();
    return resultat_;
}

void TFormTirage::FixeExigences(std::shared_ptr<const Exigences> exigences, const QString& echec)
{
    // With a null pointer, Tire still runs its reading step. It throws the given failure when that
    // is non-empty, and otherwise reads the file itself.
    exigencesLues_ = exigences != nullptr;
    exigences_ = std::move(exigences);
    echecExigences_ = echec;
}

void TFormTirage::MethodeChoisie()
{
    Relance();
}

void TFormTirage::Relance()
{
    // ComboMethode keeps its index between showings, so the next roll uses the same method.
    etat_ =
        NouveauTirage(static_cast<MethodeTirage>(ComboMethode->currentIndex()), lance_, actuel_.race, actuel_.classe);
    const JetsDeMethode& jets = etat_.jets;

    // The roll line is shown only for methods whose values are distributed, other than VI. The
    // loop condition leaves the text empty in every other case.
    const bool repartir = EstARepartir(jets.methode);
    const bool sixieme = jets.methode == MethodeTirage::VI;
    QStringList textes;
    for (qsizetype i = 0; i < jets.lancers.size() && repartir && !sixieme; ++i)
        textes.append(jets.Texte(i));
    LabelJets->setText(QStringLiteral("Jets : ") + textes.join(QStringLiteral("   ")));
    LabelJets->setVisible(repartir && !sixieme);
    for (int c = 0; c < NombreCaracteristiques; ++c) {
        Ligne& l = lignes_[c];
        // The same for every ability: either all show their pick list or all show their roll.
        const bool liste = repartir && !sixieme;
        l.valeur->setVisible(liste);
        l.jet->setVisible(!liste);
        // A caption leads to its pick list only while the list is shown: a
        // shortcut to a hidden list would leave the keyboard where it was.
        l.legende->setText(liste ? Legendes[c] : QString(Legendes[c]).remove(u'&'));
        l.legende->setBuddy(liste ? l.valeur : nullptr);
    }
    // For VI, each die's caption carries its number as the mnemonic (&1 to &7) and shows what it
    // rolled.
    for (int d = 0; d < 7; ++d) {
        legendesDes_[d]->setVisible(sixieme);
        combosDes_[d]->setVisible(sixieme);
        if (sixieme)
            legendesDes_[d]->setText(QStringLiteral("Dé &%1 : %2").arg(d + 1).arg(jets.Texte(d)));
    }
    // Beauté's roll is set once per roll; Actualise leaves this label alone.
    lignes_[LigneBeaute].jet->setText(jets.beaute.Texte());
    Actualise();
}

void TFormTirage::ValeurChoisie(int c)
{
    const QVariant donnee = lignes_[c].valeur->currentData();
    // The "none" item carries no data. An invalid value becomes nullopt, which takes the value off
    // the ability.
    etat_ = AvecValeurDonnee(std::move(etat_), c, donnee.isValid() ? std::optional<int>(donnee.toInt()) : std::nullopt);
    Actualise();
}

void TFormTirage::DeChoisi(int d)
{
    const QVariant donnee = combosDes_[d]->currentData();
    // -1 stands for "no ability", as RemplitRepartition reads any negative destination.
    etat_ = AvecDeDonne(std::move(etat_), d, donnee.isValid() ? donnee.toInt() : -1);
    Actualise();
}

void TFormTirage::RaceChoisie()
{
    // The "none" item carries an empty string, which passes an empty race.
    etat_ = AvecRaceVoulue(std::move(etat_), ComboRaceTirage->currentData().toString());
    Actualise();
}

void TFormTirage::ClasseChoisie()
{
    etat_ = AvecClasseVoulue(std::move(etat_), ComboClasseTirage->currentData().toString());
    Actualise();
}

// The pick lists of the arrangement: for III to V, each ability offers the
// values it may take; for VI, each die offers the abilities it may go to.
void TFormTirage::RemplitRepartition()
{
    const JetsDeMethode& jets = etat_.jets;
    if (jets.methode == MethodeTirage::VI) {
        for (int d = 0; d < 7; ++d) {
            QComboBox* b = combosDes_[d];
            const QSignalBlocker bloque(b);
            b->clear();
            // A die no ability can take stays aside.
            b->addItem(EstHorsDeTout(jets, etat_.destinations, d) ? QStringLiteral("non placé") : Aucun);
            for (int c : CaracteristiquesOffertes(etat_, d))
                b->addItem(NomsDesCaracteristiques()[c], c);
            // A destination of 0 or more is the index of the ability holding the die.
            const int tenue = etat_.destinations[d];
            placeSur(b, tenue >= 0 ? QVariant(tenue) : QVariant());
        }
        return;
    }
    // Methods that distribute nothing have no pick lists to fill.
    if (!EstARepartir(jets.methode))
        return;
    for (int c = 0; c < NombreCaracteristiques; ++c) {
        QComboBox* b = lignes_[c].valeur;
        const QSignalBlocker bloque(b);
        b->clear();
        b->addItem(Aucun);
        for (int v : ValeursOffertes(etat_, c))
            b->addItem(QString::number(v), v);
        const std::optional<int> tenue = ValeurTenue(etat_, c);
        placeSur(b, tenue ? QVariant(*tenue) : QVariant());
    }
}

void TFormTirage::RemplitRaceEtClasse()
{
    // The offer is computed even without requirements, in which case a null pointer is passed.
    const RacesEtClassesOffertes offre = OffreRacesEtClasses(exigences_.get(), etat_);
    // No signal leaves the two pick lists while they are rebuilt.
    const QSignalBlocker bloqueRace(ComboRaceTirage);
    const QSignalBlocker bloqueClasse(ComboClasseTirage);
    ComboRaceTirage->clear();
    ComboRaceTirage->addItem(Aucun, QString());
    for (const QString& race : offre.races)
        ComboRaceTirage->addItem(race, race);
    placeSur(ComboRaceTirage, offre.race);
    ComboClasseTirage->clear();
    ComboClasseTirage->addItem(Aucun, QString());
    for (const QString& classe : offre.classes)
        ComboClasseTirage->addItem(classe, classe);
    placeSur(ComboClasseTirage, offre.classe);
    // Both lists are disabled when the offer says no choice is possible.
    ComboRaceTirage->setEnabled(offre.possible);
    ComboClasseTirage->setEnabled(offre.possible);
}

void TFormTirage::Actualise()
{
    // Runs first so that everything below reads the state with its percentage, if one was needed.
    // Applique repeats the step.
    etat_ = AvecPourcentageSiBesoin(std::move(etat_), exigences_.get(), lance_);
    RemplitRepartition();
    RemplitRaceEtClasse();
    const std::optional<DecisionDuTirage> decision = DecisionDe(exigences_.get(), etat_);
    const std::optional<int> pourcentage = PourcentageRetenu(etat_, decision);

    const JetsDeMethode& jets = etat_.jets;
    const QList<int>& destinations = etat_.destinations;
    // Scores made only from the values given so far.
    const Scores partiels = ScoresRepartis(jets, destinations);
    const bool sixieme = jets.methode == MethodeTirage::VI;
    const QList<int> valeurs = jets.Valeurs();
    for (int c = 0; c < NombreCaracteristiques; ++c) {
        Ligne& l = lignes_[c];
        if (sixieme) {
            // VI starts every ability at the base score and adds each die placed on it. Example:
            // if dice of 4 and 6 went to this ability, the text is the base followed by " + 4 +
            // 6".
            QString texte = texteScore(ScoreDeDepartMethodeVI);
            for (qsizetype d = 0; d < destinations.size(); ++d)
                if (destinations[d] == c)
                    texte += QStringLiteral(" + ") + texteScore(valeurs[d]);
            l.jet->setText(texte);
        } else if (!EstARepartir(jets.methode)) {
            // II: both rolls of the ability, the one not kept in brackets.
            l.jet->setText(jets.methode == MethodeTirage::I
                               ? jets.Texte(c)
                               : jets.Texte(2 * c) + QStringLiteral("   ") + jets.Texte(2 * c + 1));
        }
        // Under VI every ability has a score, its base. Otherwise an ability has one only once
        // some value has been given to it.
        const bool donne = sixieme || destinations.contains(c);
        l.tire->setText(donne ? texteScore(partiels[c]) : QString());
        QString ajuste;
        if (decision)
            ajuste = c == Force && pourcentage ? TexteForceExceptionnelle(*pourcentage)
                                               : texteScore(decision->ajustes[c]);
        l.ajuste->setText(ajuste);
    }
    // Beauté has no adjustment, so both columns show its total.
    lignes_[LigneBeaute].tire->setText(texteScore(jets.beaute.Total()));
    lignes_[LigneBeaute].ajuste->setText(texteScore(jets.beaute.Total()));
    const QString refus = decision ? decision->refus : QString();
    LabelRefus->setText(refus);
    LabelRefus->setVisible(!refus.isEmpty());
    // Heard on the picks that can mend it.
    ComboRaceTirage->setAccessibleDescription(refus);
    ComboClasseTirage->setAccessibleDescription(refus);
    // Applying needs a decision and no refusal.
    ButtonAppliquer->setEnabled(decision && refus.isEmpty());
    // Runs last because the accessible names include the texts just set.
    nommeLesResultats();
}

// Each result is read with what it is: the dice, the scores rolled and
// adjusted, Beauté and the exceptional strength are heard as they are seen.
void TFormTirage::nommeLesResultats()
{
    // Includes Beauté's row, whose labels are named the same way.
    for (int c = 0; c <= LigneBeaute; ++c) {
        const Ligne& l = lignes_[c];
        const QString nom = QString(Legendes[c]).remove(u'&');
        nommeResultat(l.jet, nom + QStringLiteral(", jet"));
        nommeResultat(l.tire, nom + QStringLiteral(", score tiré"));
        nommeResultat(l.ajuste, nom + QStringLiteral(", score ajusté"));
    }
}

void TFormTirage::Applique()
{
    etat_ = AvecPourcentageSiBesoin(std::move(etat_), exigences_.get(), lance_);
    // When TirageApplique gives nothing, the dialog stays open and resultat_ stays empty.
    resultat_ = TirageApplique(exigences_.get(), etat_);
    if (resultat_)
        accept();
}
