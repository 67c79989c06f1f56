#include "PersonnageOuvert.h"

#include "Armes.h"
#include "SurveillanceFichier.h"
#include "UneLigne.h"

#include <QDir>
#include <QFileInfo>
#include <QUndoCommand>

// One edit: the state before and after it. Typing in one field merges
// into the step of its run.
class PersonnageOuvert::Etape : public QUndoCommand {
public:
    Etape(PersonnageOuvert& ouvert, const QString& nom, EtatPersonnage avant, EtatPersonnage apres, int saisie)
        : QUndoCommand(nom), ouvert_(ouvert), avant_(std::move(avant)), apres_(std::move(apres)), saisie_(saisie),
          run_(ouvert.saisie_)
    {
    }

    int id() const override { return saisie_ > 0 ? saisie_ : -1; }

    bool mergeWith(const QUndoCommand* autre) override
    {
        const auto* e = static_cast<const Etape*>(autre);
        if (e->saisie_ != saisie_ || e->run_ != run_)
            return false;
        apres_ = e->apres_;
        setObsolete(apres_ == avant_);
        return true;
    }

    void undo() override { ouvert_.fixe(avant_); }
    void redo() override { ouvert_.fixe(apres_); }

private:
    PersonnageOuvert& ouvert_;
    EtatPersonnage avant_;
    EtatPersonnage apres_;
    int saisie_;
    int run_;
};

// Another character in the open one's place: its undo brings back the
// one before with its file and its saved point; the redo, the new one with
// what it was when undone (it may have been saved since).
class PersonnageOuvert::Remplacement : public QUndoCommand {
public:
    Remplacement(PersonnageOuvert& ouvert, const QString& nom, Tout apres)
        : QUndoCommand(nom), ouvert_(ouvert), avant_(ouvert.tout()), apres_(std::move(apres))
    {
    }

    void undo() override
    {
        apres_ = ouvert_.tout();
        ouvert_.remet(avant_);
    }
    void redo() override
    {
        avant_ = ouvert_.tout();
        ouvert_.remet(apres_);
    }

    // That file holds `contenu` now: each side naming it has it as its
    // saved point.
    void contenuDuFichier(const QString& fichier, const FichePersonnage& contenu)
    {
        for (Tout* t : {&avant_, &apres_})
            if (MemeFichier(t->fichier, fichier))
                t->reference = contenu;
    }

private:
    PersonnageOuvert& ouvert_;
    Tout avant_;
    Tout apres_;
};

PersonnageOuvert::PersonnageOuvert() : surveillance_(std::make_unique<SurveillanceFichier>())
{
    // The watch hears of each file saved or opened, and of each other file
    // the character names, before anyone else.
    connect(this, &PersonnageOuvert::FichierAJour, surveillance_.get(),
            [this](const QString& fichier) { surveillance_->Connu(fichier, fichier_); });
    connect(this, &PersonnageOuvert::Changement, surveillance_.get(), [this] { surveillance_->Suit(fichier_); });
    connect(surveillance_.get(), &SurveillanceFichier::ChangeAuDehors, this, &PersonnageOuvert::FichierChangeAuDehors);
    historique_.setUndoLimit(0);   // the whole run: each step shares most of its value
    // An undo or a redo ends the run of typing: what is typed next is a
    // step of its own.
    connect(&historique_, &QUndoStack::indexChanged, this, [this] {
        if (!empile_)
            ++saisie_;
    });
}

PersonnageOuvert::~PersonnageOuvert()
{
    // The steps and the watch refer to this object: they go first.
    historique_.clear();
    surveillance_.reset();
}

bool PersonnageOuvert::Modifie() const
{
    return !reference_ || etat_.fiche != *reference_ || !ChangementAuDehors().isEmpty();
}

QString PersonnageOuvert::ChangementAuDehors() const
{
    if (fichier_.isEmpty())
        return {};
    const auto it = changesAuDehors_.constFind(CleDeFichier(fichier_));
    if (it == changesAuDehors_.constEnd())
        return {};
    return QStringLiteral("Le fichier « ") + QDir::toNativeSeparators(FinsDeLigneVisibles(fichier_))
           + (*it ? QStringLiteral(" » a été supprimé en dehors de Vardel.")
                  : QStringLiteral(" » a été modifié en dehors de Vardel."));
}

void PersonnageOuvert::FichierChangeAuDehors(const QString& fichier, bool supprime)
{
    const QString c = CleDeFichier(fichier);
    const auto it = changesAuDehors_.constFind(c);
    if (it != changesAuDehors_.constEnd() && *it == supprime)
        return;
    changesAuDehors_.insert(c, supprime);
    Q_EMIT Changement();
}

void PersonnageOuvert::VerifieLeFichier()
{
    surveillance_->Verifie();
}

QString PersonnageOuvert::NomPropose() const
{
    if (nomChoisiDepuis_)
        return nomChoisi_;
    if (!fichier_.isEmpty())
        return fichier_;
    if (nomChoisi_.isEmpty())
        return {};
    return QFileInfo(nomChoisi_).absolutePath() + u'/';
}

EtatPersonnage PersonnageOuvert::EtatEnCours() const
{
    EtatPersonnage etat = etat_;
    if (partOuverte_)
        partOuverte_(etat);
    return etat;
}

void PersonnageOuvert::MontreUnePartie(std::function<void(EtatPersonnage&)> part)
{
    partOuverte_ = std::move(part);
    Q_EMIT Changement();
}

bool PersonnageOuvert::ModifieEnCours() const
{
    return !reference_ || EtatEnCours().fiche != *reference_ || !ChangementAuDehors().isEmpty();
}

void PersonnageOuvert::Change(const QString& etape, const std::function<void(EtatPersonnage&)>& changement, int saisie)
{
    EtatPersonnage apres = etat_;
    changement(apres);
    if (apres == etat_)
        return;
    empile_ = true;
    historique_.push(new Etape(*this, etape, etat_, std::move(apres), saisie));
    empile_ = false;
}

void PersonnageOuvert::FinDeSaisie()
{
    ++saisie_;
}

void PersonnageOuvert::Remplace(const FichePersonnage& fiche, Origine origine, const QString& fichier,
                                bool talentsVoleurDeBase)
{
    QString nom;
    switch (origine) {
    case Origine::Nouveau: nom = QStringLiteral("Nouveau"); break;
    case Origine::Ouvrir: nom = QStringLiteral("Ouvrir"); break;
    case Origine::Reprise: nom = QStringLiteral("la reprise du personnage"); break;
    }
    Tout apres{{fiche, talentsVoleurDeBase}, fichier,
                             origine == Origine::Reprise ? std::nullopt : std::optional<FichePersonnage>(fiche)};
    // The same character in its own place ("Nouveau" on a new one left
    // as it was): no step.
    const bool memeChose = apres.etat == etat_ && apres.reference == reference_
                           && (apres.fichier.isEmpty() ? fichier_.isEmpty() : MemeFichier(apres.fichier, fichier_));
    if (!memeChose) {
        ++remplacements_;
        empile_ = true;
        historique_.push(new Remplacement(*this, nom, std::move(apres)));
        empile_ = false;
    }
    ++saisie_;
    if (origine == Origine::Ouvrir && !fichier.isEmpty()) {
        contenuDuFichier(fichier, fiche);
        // What the file is now is known before anyone looks at it again.
        Q_EMIT FichierAJour(fichier);
        Q_EMIT Changement();
    }
}

void PersonnageOuvert::MarqueSauve(const QString& fichier)
{
    fichier_ = fichier;
    nomChoisiDepuis_ = false;
    reference_ = etat_.fiche;
    contenuDuFichier(fichier, etat_.fiche);
    Q_EMIT FichierAJour(fichier);
    Q_EMIT Changement();
}

void PersonnageOuvert::contenuDuFichier(const QString& fichier, const FichePersonnage& contenu)
{
    // Every replacement of the history, the steps to redo included.
    for (int i = 0; i < historique_.count(); ++i)
        if (const auto* r = dynamic_cast<const Remplacement*>(historique_.command(i)))
            const_cast<Remplacement*>(r)->contenuDuFichier(fichier, contenu);
    changesAuDehors_.remove(CleDeFichier(fichier));
}

void PersonnageOuvert::fixe(const EtatPersonnage& etat)
{
    etat_ = etat;
    Q_EMIT Changement();
}

PersonnageOuvert::Tout PersonnageOuvert::tout() const
{
    return {etat_, fichier_, reference_};
}

void PersonnageOuvert::remet(const Tout& tout)
{
    etat_ = tout.etat;
    fichier_ = tout.fichier;
    nomChoisiDepuis_ = false;
    reference_ = tout.reference;
    Q_EMIT Changement();
}
