#pragma once

#include "Releve.h"

#include <QFile>
#include <QString>
#include <map>
#include <utility>
#include <vector>

// The transcript of one run: one line per fact, in UTF-8, every folder of
// the run written by its token (the run's scratch folder, the printer's,
// the data folder) so that two runs in other places write the same bytes.
class Journal {
public:
    explicit Journal(const QString& fichier);

    bool ouvert() const { return fichier_.isOpen(); }
    // `chemin` (and the path it resolves to) written `jeton` from now on.
    void nommeDossier(const QString& chemin, const QString& jeton);
    QString anonyme(QString texte) const;

    void ligne(const QString& texte);
    // The window's state: whole the first time, then the lines that changed
    // ("~ "), appeared ("+ ") or went ("- ") since the window's last state.
    void etat(const QString& fenetre, const Releve& releve);

private:
    QFile fichier_;
    std::vector<std::pair<QString, QString>> dossiers_;
    std::map<QString, Releve> derniers_;
};
