/*
 * Answers the scripted platform's boxes and dialogs with draws from the dice of the gesture under
 * way, and writes each one to the transcript. Each override loads one answer into the base class's
 * queue (reponses, fichiers or reponsesImpression), lets PlateformeScriptee consume it, then
 * writes what it returned. commence must come before a run, since journal_ and travail_ are set
 * only there.
 */
#include "PlateformeRejeu.h"

#include "De.h"
#include "Journal.h"
#include "Releve.h"

void PlateformeRejeu::commence(Journal& journal, const QDir& travail)
{
    // Clears what the previous run left in the scripted platform before this run's transcript and
    // folder are set.
    remiseAZero();
    journal_ = &journal;
    travail_ = travail;
}

PlateformeRejeu& PlateformeRejeu::courante()
{
    return static_cast<PlateformeRejeu&>(PlateformeScriptee::courante());
}

Bouton PlateformeRejeu::boite(GenreBoite genre, const QString& texte, const std::vector<Bouton>& boutons)
{
    // Closed without a button now and then: the box's last one.
    if (!boutons.empty())
        reponses.push_back(de->chance(10) ? boutons.back() : de->parmi(boutons));
    const Bouton b = PlateformeScriptee::boite(genre, texte, boutons);
    // Cleared so that an answer left unused cannot answer the next box.
    reponses.clear();
    QStringList libelles;
    for (Bouton x : boutons)
        libelles += libelleDe(x);
    journal_->ligne(QStringLiteral("  boite ") + titreDe(genre) + QStringLiteral(" [") + libelles.join(u',')
                    + QStringLiteral("] \"") + SurUneLigne(texte) + QStringLiteral("\" -> ") + libelleDe(b));
    return b;
}

void PlateformeRejeu::ecritDialogue(const char* genre, const DialogueFichier& d)
{
    journal_->ligne(QStringLiteral("  dialogue ") + QLatin1String(genre) + QStringLiteral(" titre=\"")
                    + SurUneLigne(d.titre) + QStringLiteral("\" nom=\"") + SurUneLigne(d.nomInitial)
                    + QStringLiteral("\" filtre=\"") + SurUneLigne(d.filtre) + QStringLiteral("\" extension=\"")
                    + d.extensionParDefaut + u'"');
}

namespace {

QString extensionDe(const DialogueFichier& d)
{
    QString e = d.extensionParDefaut;
    if (e.startsWith(u'.'))
        e.remove(0, 1);
    // Lower case and without its dot: ".VDL" gives "vdl", and no default extension gives "txt".
    return e.isEmpty() ? QStringLiteral("txt") : e.toLower();
}

}

QStringList PlateformeRejeu::fichiersDeLExtension(const QString& extension) const
{
    return travail_.entryList({QStringLiteral("*.") + extension}, QDir::Files, QDir::Name);
}

QString PlateformeRejeu::fichierAOuvrir(const DialogueFichier& dialogue)
{
    ecritDialogue("ouvrir", dialogue);
    const QStringList presents = fichiersDeLExtension(extensionDe(dialogue));
    QString nom;
    // Three outcomes: a missing file in the scratch folder, one of the files present, or an empty
    // name when none is present or the draw says so.
    if (de->chance(5))
        nom = travail_.filePath(QStringLiteral("absent.") + extensionDe(dialogue));
    else if (!presents.isEmpty() && !de->chance(15)) {
        // The whole characters more often than the others: the commands
        // that check the sheet go further with them.
        QStringList entiers;
        for (const QString& f : presents)
            if (f == u"Elminster.vdl" || f == u"complet.vdl")
                entiers += f;
        // With Elminster.vdl among five files, it is taken from entiers when chance(40) succeeds;
        // otherwise it is drawn together with the other four.
        nom = travail_.filePath(!entiers.isEmpty() && de->chance(40) ? de->parmi(entiers) : de->parmi(presents));
    }
    fichiers = {nom};
    const QString choisi = PlateformeScriptee::fichierAOuvrir(dialogue);
    journal_->ligne(QStringLiteral("    -> \"") + choisi + u'"');
    return choisi;
}

QString PlateformeRejeu::fichierASauver(const DialogueFichier& dialogue)
{
    ecritDialogue("sauver", dialogue);
    const QString extension = extensionDe(dialogue);
    QString nom;
    if (de->chance(4))
        nom = travail_.filePath(QStringLiteral("absent/fichier.") + extension);   // a folder that is not there
    else if (!de->chance(15))
        nom = travail_.filePath(QStringLiteral("fichier%1.").arg(1 + de->sous(3)) + extension);
    fichiers = {nom};
    const QString choisi = PlateformeScriptee::fichierASauver(dialogue);
    journal_->ligne(QStringLiteral("    -> \"") + choisi + u'"');
    return choisi;
}

bool PlateformeRejeu::dialogueImpression()
{
    // One answer, queued for the base class: confirm unless chance(15) succeeds.
    reponsesImpression = {!de->chance(15)};
    const bool confirme = PlateformeScriptee::dialogueImpression();
    journal_->ligne(QStringLiteral("  dialogue d'impression -> ")
                    + (confirme ? QStringLiteral("confirme") : QStringLiteral("annule")));
    return confirme;
}
