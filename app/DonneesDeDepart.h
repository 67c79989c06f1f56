#pragma once

#include "CatalogueSorts.h"
#include "Competences.h"
#include "Exigences.h"

#include <memory>
#include <optional>

#include <QString>
#include <QStringList>

// What the program reads once at start, before any window is shown: the
// proficiency categories and proficiencies ("Vardel.cat", "Vardel.nwp"),
// the weapons ("Vardel.Arm") of the data folder, and the spell catalogue
// ("Mage.mag" of the data folder, or the installed one beside the program
// in `dossierProgramme` when the data folder has none). Each failure is
// shown in its box, in that order, and leaves its part empty. Then the
// requirements of the races and classes ("Exigences.dat"), which the
// rules' line of the sheet checks at every change: a failure is no box,
// that line tells it. Nothing changes it afterwards.
struct DonneesDeDepart {
    // The data folder, where every rule file is read.
    QString dossier;
    QString FichierDonnees(const QString& nom) const;

    ListesCompetences competences;
    QStringList armes;
    // The spell catalogue as read: the open catalogue (CatalogueOuvert)
    // takes it at start and owns it from then on.
    EtatCatalogue catalogue;
    std::shared_ptr<const Exigences> exigences;
    // Why they could not be read ("Ne peut ouvrir le fichier ...").
    QString echecExigences;
    // The experience table, read whole, for the same line; none when it
    // cannot be read (the commands that need it then say why).
    std::optional<ListeTexte> tableXP;
};

DonneesDeDepart LitDonneesDeDepart(const QString& dossierDonnees, const QString& dossierProgramme);
