// The replay: runs of random gestures on the whole program, each written
// to a transcript, so that two builds can be compared run by run.
//   vardel_rejeu --graine N [--nombre K] [--gestes 150] --sortie FICHIER|DOSSIER [--travail DOSSIER]
// With --nombre the runs take the starting numbers N .. N+K-1 and --sortie
// is a folder that receives rejeu-<graine>.txt.
#include "De.h"
#include "Demarrage.h"
#include "Fichiers.h"
#include "Gestes.h"
#include "Journal.h"
#include "Niveaux.h"
#include "Pilote.h"
#include "PlateformeRejeu.h"
#include "Polices.h"
#include "Travail.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QMainWindow>
#include <QTimer>
#include <cstdio>

namespace {

// One run: the program started on the shipped data with its dice fixed,
// then `gestes` gestures, the window's state and the files written after
// each. False when the transcript could not be written.
bool rejoue(unsigned graine, int gestes, const QString& sortie, const QString& racine)
{
    Journal journal(sortie);
    if (!journal.ouvert())
        return false;
    Travail travail(racine, graine, DossierDonnees());
    PlateformeRejeu& plateforme = PlateformeRejeu::courante();
    plateforme.commence(journal, travail.dossier());
    journal.nommeDossier(travail.dossier().path(), QStringLiteral("$TRAVAIL"));
    journal.nommeDossier(QFileInfo(plateforme.fichierImprime()).path(), QStringLiteral("$IMPRESSION"));
    journal.nommeDossier(DossierDonnees(), QStringLiteral("$DONNEES"));
    // The file dialogs start in the working folder.
    QDir::setCurrent(travail.dossier().path());

    Hasard::FixeEtat(graine);
    De deDuDemarrage(graine);
    Rejeu rejeu{&deDuDemarrage, &journal};
    plateforme.de = &deDuDemarrage;
    journal.ligne(QStringLiteral("rejeu graine %1, %2 gestes").arg(graine).arg(gestes));
    std::shared_ptr<QMainWindow> fenetre;
    AvecDialogues(rejeu, 0, [&] { fenetre = Demarre(DossierDonnees()); });
    journal.etat(fenetre->objectName(), ReleveFenetre(*fenetre));
    for (int i = 1; i <= gestes; ++i) {
        De de(graine, static_cast<unsigned>(i));
        rejeu.de = &de;
        plateforme.de = &de;
        // The main window has the focus back, as after a click in it.
        fenetre->activateWindow();
        QApplication::processEvents();
        GesteAuHasard(rejeu, *fenetre, i);
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        journal.ligne(QStringLiteral("  titre \"") + SurUneLigne(fenetre->windowTitle()) + QStringLiteral("\" modifie=")
                      + (fenetre->isWindowModified() ? u'1' : u'0'));
        journal.etat(fenetre->objectName(), ReleveFenetre(*fenetre));
        travail.rapporte(journal, plateforme.fichierImprime());
    }
    journal.ligne(QStringLiteral("fin"));
    fenetre.reset();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QDir(travail.dossier()).removeRecursively();
    return true;
}

// A modal window that no gesture is driving (one shown by no gesture the
// replay made): written, and hidden, so that the run goes on.
void surveilleLesOublis(QTimer& minuteur)
{
    static const void* vu = nullptr;
    QObject::connect(&minuteur, &QTimer::timeout, [] {
        QWidget* m = QApplication::activeModalWidget();
        if (m == nullptr || DialogueEnCours(m)) {
            vu = nullptr;
            return;
        }
        // Seen twice in a row: no gesture is about to drive it.
        if (vu == m) {
            std::fprintf(stderr, "vardel_rejeu : fenetre modale oubliee, cachee : %s\n", qPrintable(m->objectName()));
            m->hide();
            vu = nullptr;
        } else {
            vu = m;
        }
    });
    minuteur.start(3000);
}

}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Hashes walked in the same order at every run.
    qputenv("QT_HASH_SEED", "0");
    QApplication application(argc, argv);
    QCommandLineParser ligne;
    ligne.setApplicationDescription(QStringLiteral("Rejoue des suites de gestes au hasard et les écrit."));
    ligne.addHelpOption();
    const QCommandLineOption graine(QStringLiteral("graine"), QStringLiteral("Première graine."), QStringLiteral("N"),
                                    QStringLiteral("1"));
    const QCommandLineOption nombre(QStringLiteral("nombre"), QStringLiteral("Nombre de suites."), QStringLiteral("K"),
                                    QStringLiteral("1"));
    const QCommandLineOption gestes(QStringLiteral("gestes"), QStringLiteral("Gestes par suite."), QStringLiteral("G"),
                                    QStringLiteral("150"));
    const QCommandLineOption sortie(QStringLiteral("sortie"),
                                    QStringLiteral("Transcription (un dossier avec --nombre)."),
                                    QStringLiteral("CHEMIN"));
    const QCommandLineOption travail(QStringLiteral("travail"), QStringLiteral("Dossier des fichiers de travail."),
                                     QStringLiteral("DOSSIER"), QDir::temp().filePath(QStringLiteral("vardel-rejeu")));
    ligne.addOptions({graine, nombre, gestes, sortie, travail});
    ligne.process(application);
    if (!ligne.isSet(sortie)) {
        std::fprintf(stderr, "vardel_rejeu : --sortie manque\n");
        return 2;
    }
    InstallePolices();
    installePlateforme(std::make_unique<PlateformeRejeu>());
    QTimer minuteur;
    surveilleLesOublis(minuteur);

    const unsigned premiere = ligne.value(graine).toUInt();
    const int suites = ligne.value(nombre).toInt();
    const QString chemin = QFileInfo(ligne.value(sortie)).absoluteFilePath();
    const QString racine = QFileInfo(ligne.value(travail)).absoluteFilePath();
    const bool dossier = ligne.isSet(nombre);
    if (dossier)
        QDir().mkpath(chemin);
    for (int k = 0; k < suites; ++k) {
        const unsigned g = premiere + static_cast<unsigned>(k);
        const QString fichier = dossier ? QDir(chemin).filePath(QStringLiteral("rejeu-%1.txt").arg(g)) : chemin;
        if (!rejoue(g, ligne.value(gestes).toInt(), fichier, racine)) {
            std::fprintf(stderr, "vardel_rejeu : ne peut écrire %s\n", qPrintable(fichier));
            return 1;
        }
    }
    return 0;
}
