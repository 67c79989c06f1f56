#include "Travail.h"

#include "Journal.h"
#include "Releve.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <array>

namespace {

// The files of the sources that the open dialogs may choose: damaged ones,
// whole ones, an empty one, and a small spell catalogue.
const std::array<const char*, 7> Modeles = {"tests/app/personnages/coupe.vdl",
                                            "tests/app/personnages/position.vdl",
                                            "tests/app/personnages/sans-marqueur.vdl",
                                            "fuzz/graines/complet.vdl",
                                            "fuzz/graines/vide.vdl",
                                            "packaging/windows/essai/Elminster.vdl",
                                            "fuzz/graines/debuts-de-niveaux.mag"};

// How many written files the transcript holds whole.
constexpr int TextesEntiers = 4;

QByteArray lit(const QString& fichier)
{
    QFile f(fichier);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray empreinte(const QByteArray& octets)
{
    return QCryptographicHash::hash(octets, QCryptographicHash::Sha256).toHex();
}

}

Travail::Travail(const QString& racine, unsigned graine, const QString& donnees)
{
    const QString chemin = QDir(racine).filePath(QStringLiteral("graine-%1").arg(graine));
    QDir(chemin).removeRecursively();
    QDir().mkpath(chemin);
    dossier_ = QDir(chemin);
    const QDir sources(QStringLiteral(VARDEL_SOURCES));
    for (const char* modele : Modeles)
        QFile::copy(sources.filePath(QLatin1String(modele)),
                    dossier_.filePath(QFileInfo(QLatin1String(modele)).fileName()));
    QFile::copy(QDir(donnees).filePath(QStringLiteral("Mage.mag")), dossier_.filePath(QStringLiteral("copie.mag")));
    // Known from the start: only what the run writes is reported.
    for (const QString& nom : dossier_.entryList(QDir::Files, QDir::Name))
        empreintes_[nom] = empreinte(lit(dossier_.filePath(nom)));
}

void Travail::rapportePDF(Journal& journal, const QString& fichier, const QString& nom)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), fichier, QStringLiteral("-")});
    const bool fini = p.waitForFinished(60000);
    journal.ligne(QStringLiteral("  pdf ") + nom
                  + (fini && p.exitCode() == 0 ? QString() : QStringLiteral(" illisible")));
    for (const QString& l : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n'))
        journal.ligne(QStringLiteral("    | ") + SurUneLigne(l));
    QFile::remove(fichier);
}

void Travail::rapporte(Journal& journal, const QString& impression)
{
    if (QFile::exists(impression))
        rapportePDF(journal, impression, QStringLiteral("imprime"));
    for (const QString& nom : dossier_.entryList(QDir::Files, QDir::Name)) {
        const QString fichier = dossier_.filePath(nom);
        if (nom.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) {
            rapportePDF(journal, fichier, nom);
            continue;
        }
        const QByteArray octets = lit(fichier);
        const QByteArray nouvelle = empreinte(octets);
        QByteArray& connue = empreintes_[nom];
        if (connue == nouvelle)
            continue;
        connue = nouvelle;
        journal.ligne(QStringLiteral("  fichier %1 : %2 octets, sha256 %3")
                          .arg(nom)
                          .arg(octets.size())
                          .arg(QString::fromLatin1(nouvelle)));
        // The character files whole, the first few (a catalogue is long).
        if (textesEntiers_ >= TextesEntiers || !nom.endsWith(QLatin1String(".vdl")))
            continue;
        ++textesEntiers_;
        // Windows-1252 read as Latin-1 is enough to compare two runs.
        for (const QString& l : QString::fromLatin1(octets).split(u'\n'))
            journal.ligne(QStringLiteral("    | ") + SurUneLigne(l));
    }
}
