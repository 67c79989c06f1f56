#include "Recuperation.h"

#include "DerniersCalculs.h"
#include "DonneesDeDepart.h"
#include "Classes.h"
#include "CommandesFichier.h"
#include "Echec.h"
#include "ExplicationEchec.h"
#include "FichierPersonnage.h"
#include "PersonnageOuvert.h"
#include "Plateforme.h"
#include "VerrouDeCopie.h"

#include <QDateTime>
#include <QDir>
#include <QOperatingSystemVersion>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QUrl>
#include <algorithm>
#include <array>
#include <cstdio>

namespace {

const QString Motif = QStringLiteral("personnage-*.vdl");
const QString Verrou = QStringLiteral(".verrou");

// The lines after the character: a marker, then what a restore needs.
const QString MarqueReprise = QStringLiteral("Reprise de Vardel");
const QString DebutTalentsDeBase = QStringLiteral("Talents de voleur de base : ");
const QString DebutFichier = QStringLiteral("Fichier : ");

struct Reprise {
    bool talentsVoleurDeBase = false;
    QString fichier;
};

ListeTexte lignesDeSecours(const PersonnageOuvert& ouvert)
{
    const EtatPersonnage etat = ouvert.EtatEnCours();
    ListeTexte lignes = EcritFichePersonnage(etat.fiche);
    lignes.append(MarqueReprise);
    lignes.append(DebutTalentsDeBase + (etat.talentsVoleurDeBase ? QStringLiteral("1") : QStringLiteral("0")));
    // Any name a file may have, in the letters the file can hold.
    lignes.append(DebutFichier + QString::fromLatin1(QUrl::toPercentEncoding(ouvert.Fichier())));
    return lignes;
}

// What follows the character in a recovery file: its last three lines.
// A file written before they were kept has none: its thief values are
// still the bases when they are all 0, as a dialog never opened leaves them.
Reprise repriseDe(const ListeTexte& lignes, const FichePersonnage& fiche)
{
    Reprise r;
    const QStringList& l = lignes.lignes();
    const qsizetype n = l.size();
    if (n >= 3 && l[n - 3] == MarqueReprise && l[n - 2].startsWith(DebutTalentsDeBase)
        && l[n - 1].startsWith(DebutFichier)) {
        r.talentsVoleurDeBase = l[n - 2].mid(DebutTalentsDeBase.size()) == QLatin1String("1");
        r.fichier = QUrl::fromPercentEncoding(l[n - 1].mid(DebutFichier.size()).toLatin1());
    } else {
        r.talentsVoleurDeBase = std::all_of(fiche.talentsVoleur.begin(), fiche.talentsVoleur.end(),
                                            [](int v) { return v == 0; });
    }
    return r;
}

// A file of its own, named at random: no other copy, living or dead, can
// hold that name.
QString nouveauNom(const QDir& dossier)
{
    QString nom;
    do {
        nom = dossier.filePath(QStringLiteral("personnage-%1.vdl")
                                   .arg(QRandomGenerator::system()->generate64(), 16, 16, QLatin1Char('0')));
    } while (QFile::exists(nom) || QFile::exists(nom + Verrou));
    return nom;
}

// A file put aside under another name, kept JoursGardes days from now on
// (retireLesAnciens): its modification time becomes now.
bool deplace(const QString& chemin, const QString& vers)
{
    QFile::remove(vers);
    if (!QFile::rename(chemin, vers))
        return false;
    QFile f(vers);
    if (f.open(QIODevice::ReadWrite))
        f.setFileTime(QDateTime::currentDateTime(), QFileDevice::FileModificationTime);
    return true;
}

// The files put aside more than JoursGardes days before `maintenant`: gone.
void retireLesAnciens(const QDir& dossier, const QString& motif, const QDateTime& maintenant)
{
    const QDateTime limite = maintenant.addDays(-Recuperation::JoursGardes);
    for (const QFileInfo& fichier : dossier.entryInfoList({motif}, QDir::Files | QDir::Hidden))
        if (fichier.lastModified() < limite)
            QFile::remove(fichier.filePath());
}

// A file that cannot be taken back is renamed beside, and the user told
// why, its first line the failure, its second which file.
void metDeCote(const QString& chemin, const QString& raison, const QString& detail)
{
    const QString aCote = chemin + QStringLiteral(".abime");
    deplace(chemin, aCote);
    boite(GenreBoite::Erreur,
          QStringLiteral("Le personnage retrouvé ne peut être repris (") + raison
              + QStringLiteral(") : il est mis de côté dans ") + QDir::toNativeSeparators(aCote) + QStringLiteral(" et gardé ")
              + QString::number(Recuperation::JoursGardes) + QStringLiteral(" jours.\n") + detail,
          {Bouton::OK});
}

// The class with its levels, "Guerrier-Mage 3/2"; a level not filled in
// shows as "?", and none at all leaves the class alone.
QString classeEtNiveaux(const Personnage& p)
{
    if (p.classe.isEmpty())
        return {};
    const qsizetype parties = std::min<qsizetype>(Classes::Parties(p.classe).size(), p.niveaux.size());
    QStringList niveaux;
    bool unNiveau = false;
    for (qsizetype i = 0; i < parties; ++i) {
        const QString n = p.niveaux[static_cast<std::size_t>(i)].trimmed();
        unNiveau = unNiveau || !n.isEmpty();
        niveaux.append(n.isEmpty() ? QStringLiteral("?") : n);
    }
    return unNiveau ? p.classe + u' ' + niveaux.join(u'/') : p.classe;
}

// When, in words: "aujourd'hui à 14:05", "hier à 14:05", "le 3 décembre
// 2026 à 09:12" (any other day, one to come included).
QString quand(const QDateTime& moment, const QDateTime& maintenant)
{
    static const std::array<const char16_t*, 12> mois = {u"janvier", u"février", u"mars",     u"avril",
                                                          u"mai",     u"juin",    u"juillet",  u"août",
                                                          u"septembre", u"octobre", u"novembre", u"décembre"};
    const QDateTime local = moment.toLocalTime();
    const QDate jour = local.date();
    const QDate aujourdhui = maintenant.toLocalTime().date();
    const QString heure = QStringLiteral(" à ") + local.time().toString(QStringLiteral("HH:mm"));
    if (jour == aujourdhui)
        return QStringLiteral("aujourd'hui") + heure;
    if (jour == aujourdhui.addDays(-1))
        return QStringLiteral("hier") + heure;
    return QStringLiteral("le ") + (jour.day() == 1 ? QStringLiteral("1er") : QString::number(jour.day())) + u' '
           + QString::fromUtf16(mois[static_cast<std::size_t>(jour.month() - 1)]) + u' '
           + QString::number(jour.year()) + heure;
}

// A recovery file left by a copy that ended, read, its lock held.
struct Retrouve {
    QString chemin;
    std::unique_ptr<VerrouDeCopie> verrou;
    FichePersonnage fiche;
    Reprise reprise;
    QString description;
};

}

QString Recuperation::DossierParDefaut()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 7, 0)
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericStateLocation)).filePath(QStringLiteral("vardel"));
#else
    // Windows keeps such files in the user's local application data
    // (AppData\Local), which later Qt versions give as the state folder there.
    if (QOperatingSystemVersion::currentType() == QOperatingSystemVersion::Windows)
        return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).filePath(QStringLiteral("vardel"));
    // The freedesktop state folder, as later Qt versions give it.
    QString etat = qEnvironmentVariable("XDG_STATE_HOME");
    if (etat.isEmpty() || QDir::isRelativePath(etat))
        etat = QDir(QStandardPaths::writableLocation(QStandardPaths::HomeLocation)).filePath(QStringLiteral(".local/state"));
    return QDir(etat).filePath(QStringLiteral("vardel"));
#endif
}

QString MessageRecuperationImpossible(const QString& dossier)
{
    return QStringLiteral("Le fichier de secours ne peut être écrit dans ") + QDir::toNativeSeparators(dossier)
           + QStringLiteral(" : un arrêt brutal ferait perdre les modifications non sauvées.");
}

QString MessageRecuperationRetablie()
{
    return QStringLiteral("Le fichier de secours est de nouveau écrit.");
}

QString DecritPersonnageRetrouve(const FichePersonnage& fiche, const QString& fichier, const QDateTime& modifie,
                                 const QDateTime& maintenant)
{
    const QString nom = fiche.personnage.nom.trimmed();
    QString texte = nom.isEmpty() ? QStringLiteral("Personnage sans nom") : nom;
    const QString classe = classeEtNiveaux(fiche.personnage);
    if (!classe.isEmpty())
        texte += QStringLiteral(", ") + classe;
    if (!fichier.isEmpty())
        texte += QStringLiteral(" (") + QFileInfo(fichier).fileName() + u')';
    return texte + QStringLiteral(", modifié ") + quand(modifie, maintenant);
}

Recuperation::Recuperation(const Fenetres& f, const QString& dossier, QObject* parent)
    : QObject(parent), f_(f), dossier_(dossier)
{
    // Without a lock, nothing is kept: the program says so once its window
    // is up (AvertitSiIndisponible), and each write tries again.
    enPanne_ = !prepare();
    minuteur_.setSingleShot(true);
    minuteur_.setInterval(Delai);
    connect(&minuteur_, &QTimer::timeout, this, &Recuperation::Ecrit);
    connect(f_.Ouvert.get(), &PersonnageOuvert::Changement, this, &Recuperation::Signale);
}

Recuperation::~Recuperation()
{
    // A copy that ends leaves no lock behind: a file it left is free to be
    // offered.
    if (verrou_)
        verrou_->rend(true);
}

// The folder, made again when it went, and a file of this copy's own in
// it: a new name and lock when there is none yet, or when the lock lost its
// file (the folder removed meanwhile), as another copy could then take the
// file for a dead copy's.
bool Recuperation::prepare()
{
    if (!QDir().mkpath(dossier_))
        return false;
    if (Disponible() && QFile::exists(verrou_->chemin()))
        return true;
    const QString nom = nouveauNom(QDir(dossier_));
    auto verrou = std::make_unique<VerrouDeCopie>(nom + Verrou);
    if (!verrou->prend())
        return false;
    // The old lock's file is gone already: its name may be another's now.
    if (verrou_)
        verrou_->rend();
    if (!fichier_.isEmpty() && ancien_.isEmpty() && QFile::exists(fichier_))
        ancien_ = fichier_;
    fichier_ = nom;
    verrou_ = std::move(verrou);
    return true;
}

bool Recuperation::Disponible() const
{
    return verrou_ && verrou_->tenu();
}

void Recuperation::AvertitSiIndisponible()
{
    if (!Disponible())
        avertit();
}

void Recuperation::avertit()
{
    if (averti_)
        return;
    averti_ = true;
    const QString message = MessageRecuperationImpossible(dossier_);
    const QByteArray octets = (QStringLiteral("vardel : ") + message + u'\n').toLocal8Bit();
    std::fwrite(octets.constData(), 1, static_cast<std::size_t>(octets.size()), stderr);
    boite(GenreBoite::Avertissement, message, {Bouton::OK});
}

void Recuperation::fixeEnPanne(bool enPanne)
{
    if (enPanne == enPanne_)
        return;
    enPanne_ = enPanne;
    Q_EMIT Ecriture(!enPanne);
}

void Recuperation::Signale()
{
    if (!f_.Ouvert->ModifieEnCours())
        Supprime();
    else if (!minuteur_.isActive())
        minuteur_.start();
}

bool Recuperation::Ecrit()
{
    minuteur_.stop();
    if (!f_.Ouvert->ModifieEnCours()) {
        Supprime();
        return true;
    }
    // Written beside, then renamed: a crash while writing leaves the
    // previous file whole.
    bool ecrit = prepare();
    if (ecrit) {
        try {
            lignesDeSecours(*f_.Ouvert).sauve(fichier_);
        } catch (const Echec&) {
            ecrit = false;
        }
    }
    if (!ecrit) {
        avertit();
        fixeEnPanne(true);
        return false;
    }
    if (!ancien_.isEmpty()) {
        QFile::remove(ancien_);
        ancien_.clear();
    }
    fixeEnPanne(false);
    return true;
}

void Recuperation::Supprime()
{
    minuteur_.stop();
    for (QString* fichier : {&fichier_, &ancien_})
        if (!fichier->isEmpty())
            QFile::remove(*fichier);
    ancien_.clear();
}

bool ProposeRecuperations(const Fenetres& f, Recuperation& recuperation, const QString& dossier)
{
    const QDir d(dossier);
    const QDateTime maintenant = QDateTime::currentDateTime();
    // The locks that copies ended without a file left behind: gone.
    for (const QString& nom : d.entryList({Motif + Verrou}, QDir::Files | QDir::Hidden)) {
        const QString chemin = d.filePath(nom);
        if (QFile::exists(chemin.chopped(Verrou.size())))
            continue;
        VerrouDeCopie verrou(chemin);
        if (verrou.prend())
            verrou.rend(true);
    }
    // What was put aside long enough ago: gone.
    const QString misDeCote = d.filePath(Recuperation::MisDeCote);
    retireLesAnciens(d, Motif + QStringLiteral(".abime"), maintenant);
    retireLesAnciens(QDir(misDeCote), Motif, maintenant);

    // Each file read before any question: a damaged one is set aside at
    // once, and is no character waiting.
    PersonnageOuvert& ouvert = *f.Ouvert;
    std::vector<Retrouve> retrouves;
    for (const QFileInfo& info : d.entryInfoList({Motif}, QDir::Files, QDir::Time)) {
        const QString chemin = info.filePath();
        if (chemin == recuperation.Fichier())
            continue;
        auto verrou = std::make_unique<VerrouDeCopie>(chemin + Verrou);
        if (!verrou->prend())
            continue;   // the file of a copy that is running
        const qint64 taille = info.size();
        if (taille > Recuperation::TailleMaximale) {
            metDeCote(chemin, QStringLiteral("fichier trop grand"),
                      QStringLiteral("« ") + QDir::toNativeSeparators(chemin) + QStringLiteral(" » fait ")
                          + QString::number((taille + 1023) / 1024)
                          + QStringLiteral(" Ko : aucun personnage n'est si grand."));
            verrou->rend(true);
            continue;
        }
        Retrouve r{chemin, std::move(verrou), {}, {}, {}};
        try {
            const ListeTexte lignes = ListeTexte::charge(chemin);
            r.fiche = LitFichePersonnage(lignes, f.Donnees->competences.competences.size(), f.Donnees->armes.size());
            r.reprise = repriseDe(lignes, r.fiche);
        } catch (const Echec& e) {
            const QStringList texte = Explique(e, chemin, QStringLiteral("un personnage Vardel")).texte().split(u'\n');
            metDeCote(chemin, texte.value(0), texte.value(1));
            r.verrou->rend(true);
            continue;
        }
        r.description = DecritPersonnageRetrouve(r.fiche, r.reprise.fichier, info.lastModified(), maintenant);
        retrouves.push_back(std::move(r));
    }

    bool repris = false;
    QStringList enAttente;
    for (Retrouve& r : retrouves) {
        if (repris) {
            enAttente.append(r.description);
            continue;
        }
        const Bouton reponse =
            boite(GenreBoite::Confirmation,
                  QStringLiteral("Un personnage non sauvé a été retrouvé :\n") + r.description
                      + QStringLiteral(".\nLe reprendre ? Sinon, il est mis de côté dans ")
                      + QDir::toNativeSeparators(misDeCote) + QStringLiteral(" et gardé ")
                      + QString::number(Recuperation::JoursGardes) + QStringLiteral(" jours."),
                  {Bouton::Oui, Bouton::Non});
        if (reponse != Bouton::Oui) {
            const QString vers = QDir(misDeCote).filePath(QFileInfo(r.chemin).fileName());
            if (!QDir().mkpath(misDeCote) || !deplace(r.chemin, vers)) {
                boite(GenreBoite::Avertissement,
                      QStringLiteral("Le personnage retrouvé ne peut être mis de côté dans ")
                          + QDir::toNativeSeparators(misDeCote)
                          + QStringLiteral(" : il sera proposé au prochain démarrage de Vardel."),
                      {Bouton::OK});
                continue;
            }
            r.verrou->rend(true);
            continue;
        }
        AppliqueFiche(f, r.fiche, PersonnageOuvert::Origine::Reprise, r.reprise.fichier,
                      r.reprise.talentsVoleurDeBase);
        ExecuteCommande([&] {
            CalculeNotesStandard(ouvert.Fiche().personnage, ouvert.Fiche().spheres, f.Donnees->dossier,
                                 f.Calculs->DerniersChiffres.NotesStandard);
        });
        // The character lives in this copy's file before the old one goes:
        // a crash now still finds it. When it cannot be written there, the
        // old file stays, to be offered again.
        if (recuperation.Ecrit()) {
            QFile::remove(r.chemin);
            r.verrou->rend(true);
        }
        repris = true;
    }
    if (!enAttente.isEmpty())
        boite(GenreBoite::Information,
              (enAttente.size() == 1
                   ? QStringLiteral("Un autre personnage non sauvé a été retrouvé ; il sera proposé au prochain "
                                    "démarrage de Vardel :\n")
                   : QString::number(enAttente.size())
                         + QStringLiteral(" autres personnages non sauvés ont été retrouvés ; ils seront proposés "
                                          "au prochain démarrage de Vardel :\n"))
                  + enAttente.join(u'\n'),
              {Bouton::OK});
    return repris;
}
