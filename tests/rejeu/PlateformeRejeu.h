#pragma once

#include "PlateformeScriptee.h"

#include <QDir>

class De;
class Journal;

// The scripted platform of the replay: each box, file dialog and print
// dialog is written to the transcript when it shows, with the answer drawn
// for it: a button among the box's own, a file of the scratch folder of the
// dialog's kind (or a new name there), a cancel now and then.
class PlateformeRejeu : public PlateformeScriptee {
public:
    // For the run that begins: where it writes, its scratch folder, the
    // dice of the gesture under way (changed at each gesture).
    void commence(Journal& journal, const QDir& travail);
    De* de = nullptr;

    Bouton boite(GenreBoite genre, const QString& texte, const std::vector<Bouton>& boutons) override;
    QString fichierAOuvrir(const DialogueFichier& dialogue) override;
    QString fichierASauver(const DialogueFichier& dialogue) override;
    bool dialogueImpression() override;

    static PlateformeRejeu& courante();

private:
    void ecritDialogue(const char* genre, const DialogueFichier& dialogue);
    QStringList fichiersDeLExtension(const QString& extension) const;

    Journal* journal_ = nullptr;
    QDir travail_;
};
