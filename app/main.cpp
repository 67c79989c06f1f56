#include "Commandes.h"
#include "CommandesFichier.h"
#include "Echec.h"
#include "EchelleDesPolices.h"
#include "Fenetres.h"
#include "LigneDeCommande.h"
#include "Niveaux.h"
#include "Plateforme.h"
#include "PersonnagesRecents.h"
#include "Polices.h"
#include "Recuperation.h"
#include "RepertoireDonnees.h"
#include "TravauxImpression.h"
#include "UnitPerso.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QPrinter>
#include <QSettings>
#include <QStatusBar>
#include <QTranslator>
#include <cstdio>

namespace {

void ecrit(std::FILE* flux, const QString& texte)
{
    const QByteArray octets = texte.toLocal8Bit();
    std::fwrite(octets.constData(), 1, static_cast<std::size_t>(octets.size()), flux);
}

// The platform of a run without windows (the PDF export of the command
// line): what a box would say goes to the standard error, and it is
// answered as if closed; no dialog, no printer.
class PlateformeSansFenetre : public Plateforme {
public:
    explicit PlateformeSansFenetre(QString programme) : programme_(std::move(programme)) {}
    Bouton boite(GenreBoite, const QString& texte, const std::vector<Bouton>& boutons) override
    {
        ecrit(stderr, programme_ + QStringLiteral(" : ") + texte + QStringLiteral("\n"));
        return boutons.empty() ? Bouton::OK : boutons.back();
    }
    QString fichierAOuvrir(const DialogueFichier&) override { return {}; }
    QString fichierASauver(const DialogueFichier&) override { return {}; }
    bool imprimanteInstallee() override { return false; }
    bool dialogueImpression() override { return false; }
    QPrinter& imprimante() override { return imprimante_; }

private:
    QString programme_;
    QPrinter imprimante_{QPrinter::HighResolution};
};

// The recovery file's state in the main window's status bar: the warning
// while it cannot be written (its box shows once a run), lifted once it is
// written again.
void montreEtatDuSecours(QMainWindow& fenetre, const QString& dossier, bool ecrit)
{
    fenetre.statusBar()->showMessage(ecrit ? MessageRecuperationRetablie() : MessageRecuperationImpossible(dossier));
}

}

int main(int argc, char* argv[])
{
    // The command line first: the help and the version need no display.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const QString programme = QFileInfo(QString::fromLocal8Bit(argv[0])).fileName();
    const LigneDeCommande ligne = LitLigneDeCommande(arguments);
    switch (ligne.demande) {
    case LigneDeCommande::Demande::Aide: ecrit(stdout, TexteAide(programme)); return 0;
    case LigneDeCommande::Demande::Version: ecrit(stdout, TexteVersion()); return 0;
    case LigneDeCommande::Demande::Erreur:
        ecrit(stderr, programme + QStringLiteral(" : ") + ligne.message + QStringLiteral("\n") + TexteAide(programme));
        return 2;
    case LigneDeCommande::Demande::Lancer:
    case LigneDeCommande::Demande::ExporterPDF: break;
    }
    const bool sansFenetre = ligne.demande == LigneDeCommande::Demande::ExporterPDF;
    // The export shows no window and needs no display, unless told
    // otherwise: Windows' own platform, which always has its screen and
    // finds the system's faces by name (its offscreen one does not), else
    // the offscreen platform, which needs no display at all.
    if (sansFenetre && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "windows;offscreen");
    // Its standard error holds its own French messages: the toolkit's
    // notes to developers stay out, its critical failures do not.
    if (sansFenetre)
        qInstallMessageHandler([](QtMsgType genre, const QMessageLogContext&, const QString& texte) {
            if (genre == QtCriticalMsg || genre == QtFatalMsg)
                ecrit(stderr, texte + QStringLiteral("\n"));
        });

    // Larger fonts grow the whole window, not the text alone.
    if (!sansFenetre)
        SuitLaTailleDesPolices();
    QApplication application(argc, argv);
    // Each run rolls its own dice.
    Hasard::Seme();
    QApplication::setApplicationName(QStringLiteral("Vardel"));
    QApplication::setApplicationVersion(QStringLiteral(VARDEL_VERSION));
    // The desktop links the window to its menu entry and icon by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("fr.vardel.Vardel"));
    InstallePolices();
    // The toolkit's own dialogs (print, files) speak French too, when its
    // translations are installed.
    QTranslator traductionQt;
    if (traductionQt.load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&traductionQt);

    // The data: the working directory when it holds them, else the installed
    // folder beside the program. Without them no sheet could be printed nor
    // any choice made: say where they were looked for, and stop.
    const QString travail = QDir::currentPath();
    const QString donnees = ChoisitRepertoireDonnees(travail, QCoreApplication::applicationDirPath());
    if (sansFenetre)
        installePlateforme(std::make_unique<PlateformeSansFenetre>(programme));
    if (donnees.isEmpty()) {
        boite(GenreBoite::Erreur, MessageDonneesIntrouvables(travail, QCoreApplication::applicationDirPath()),
              {Bouton::OK});
        return 1;
    }
    // The file given on the command line, named from where it was given.
    const QString fichier = ligne.fichier.isEmpty() ? QString() : QFileInfo(ligne.fichier).absoluteFilePath();

    // The main window on the data folder; the files read at start are read
    // there ("Mage.mag" there, or the installed one). The working directory
    // stays the user's, where the file dialogs start.
    TPersoForm persoForm;
    const Fenetres f = CreeFenetres(persoForm, donnees);
    BrancheCommandes(f);

    // The export: the file, its pages, and the end; nothing is kept (no
    // recent list, no recovery file).
    if (sansFenetre) {
        try {
            ExportePDFSansFenetre(f, fichier, QFileInfo(ligne.pdf).absoluteFilePath());
        } catch (const Echec& e) {
            ecrit(stderr, programme + QStringLiteral(" : ") + e.texte() + QStringLiteral("\n"));
            return 1;
        }
        return 0;
    }

    // The recent characters, the only settings kept.
    QSettings reglages(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("vardel"), QStringLiteral("vardel"));
    f.Recents->GardeDans(reglages);

    // The recovery file of this copy; those that copies ended by a crash
    // left are offered first.
    const QString dossierRecuperation = Recuperation::DossierParDefaut();
    Recuperation recuperation(f, dossierRecuperation);
    QObject::connect(&recuperation, &Recuperation::Ecriture, &persoForm,
                     [&](bool ecrit) { montreEtatDuSecours(persoForm, dossierRecuperation, ecrit); });

    persoForm.showMaximized();
    recuperation.AvertitSiIndisponible();
    if (!recuperation.Disponible())
        montreEtatDuSecours(persoForm, dossierRecuperation, false);
    ProposeRecuperations(f, recuperation, dossierRecuperation);
    // After a character brought back, the question comes first.
    if (!fichier.isEmpty())
        ExecuteCommande([&] { OuvreFichierDonne(f, fichier); });
    const int code = QApplication::exec();
    // Ended by the user: the character was saved, or given up.
    recuperation.Supprime();
    return code;
}
