#include "DonneesDeDepart.h"

#include "RepertoireDonnees.h"
#include "UnitFormArmes.h"
#include "UnitFormNWP.h"
#include "UnitFormSortsDeMage.h"

#include "Echec.h"
#include "Experience.h"

#include <QDir>

DonneesDeDepart LitDonneesDeDepart(const QString& dossierDonnees, const QString& dossierProgramme)
{
    const QDir d(dossierDonnees);
    DonneesDeDepart lu;
    lu.competences = ChargeListesCompetences(d.filePath(QStringLiteral("Vardel.cat")),
                                             d.filePath(QStringLiteral("Vardel.nwp")));
    lu.armes = ChargeListeArmes(d.filePath(QStringLiteral("Vardel.Arm")));
    lu.catalogue = ChargeCatalogueDeDepart(CatalogueDeDepart(dossierDonnees, dossierProgramme));
    try {
        lu.exigences = ChargeExigences(d.filePath(NomFichierExigences));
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
