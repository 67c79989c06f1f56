#include "DonneesDeDepart.h"

#include "Armes.h"
#include "Echec.h"
#include "Experience.h"
#include "FichierSorts.h"
#include "Plateforme.h"
#include "RepertoireDonnees.h"

#include <QDir>

QString DonneesDeDepart::FichierDonnees(const QString& nom) const
{
    return QDir(dossier).filePath(nom);
}

DonneesDeDepart LitDonneesDeDepart(const QString& dossierDonnees, const QString& dossierProgramme)
{
    const QDir d(dossierDonnees);
    DonneesDeDepart lu;
    lu.dossier = dossierDonnees;
    // Each read is a command of its own: its failure in its box, the next
    // one read all the same.
    ExecuteCommande([&] {
        ChargeListesCompetences(d.filePath(QStringLiteral("Vardel.cat")), d.filePath(QStringLiteral("Vardel.nwp")),
                                lu.competences);
    });
    ExecuteCommande([&] { lu.armes = ChargeListeArmes(d.filePath(QStringLiteral("Vardel.Arm"))); });
    ExecuteCommande([&] { ChargeCatalogueDeDepart(CatalogueDeDepart(dossierDonnees, dossierProgramme), lu.catalogue); });
    try {
        lu.exigences = std::make_shared<const Exigences>(ChargeExigences(d.filePath(NomFichierExigences)));
    } catch (const Echec& e) {
        lu.echecExigences = e.texte();
    }
    try {
        ListeTexte xp = ListeTexte::charge(d.filePath(QStringLiteral("XP.dat")));
        VerifieTableXP(xp);
        lu.tableXP = std::move(xp);
    } catch (const Echec&) {
    }
    return lu;
}
