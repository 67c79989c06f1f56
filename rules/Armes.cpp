#include "Armes.h"

#include "Champs.h"
#include "Collation.h"
#include "ListeTexte.h"

#include <algorithm>
#include <climits>

QStringList ChargeListeArmes(const QString& fichierArmes)
{
    QStringList lignes = ListeTexte::charge(fichierArmes).lignes();
    Collation::trie(lignes);
    return lignes;
}

int EmplacementsArme(qsizetype position, const QString& ligne, const QString& specialisation)
{
    if (ligne != specialisation)
        return 1;
    return position < ArmesSpecialisationCouteuse ? 3 : 2;
}

int PointsRestants(int pointsArmes, const QStringList& lignes, const QList<qsizetype>& marquees,
                   const QString& specialisation)
{
    qint64 pris = 0;
    for (qsizetype i : marquees)
        if (i >= 0 && i < lignes.size())
            pris += EmplacementsArme(i, lignes[i], specialisation);
    const qint64 reste = qint64(pointsArmes) - pris;
    return reste < INT_MIN ? INT_MIN : static_cast<int>(reste);
}

QString QuestionSpecialisation(const QString& ligne)
{
    return QStringLiteral("Se spécialiser dans cette arme (") + Champ1(ligne) + QStringLiteral(") ?");
}

QString QuestionAbandonSpecialisation(const QString& ligne)
{
    return QStringLiteral("Abandonner la spécialisation dans cette arme (") + Champ1(ligne) + QStringLiteral(") ?");
}

QString NomAffiche(const QString& nom, bool specialisee)
{
    return specialisee ? QStringLiteral("S ") + nom : nom;
}

ResultatClicArme ClicSurArme(const QStringList& lignes, ChoixArmes choix, int pointsArmes, bool caseSpecialiste,
                          qsizetype clic, const std::function<bool(const QString& question)>& oui)
{
    if (clic < 0 || clic >= lignes.size())
        return {std::move(choix), false};
    const QString& ligne = lignes[clic];
    QList<qsizetype>& marques = choix.marques;
    const auto marquee = [&] { return marques.contains(clic); };

    if (caseSpecialiste && marquee())
        choix.specialisation = oui(QuestionSpecialisation(ligne)) ? ligne : QString();
    if (choix.specialisation == ligne && !marquee()) {
        if (oui(QuestionAbandonSpecialisation(ligne)))
            choix.specialisation.clear();
        else
            marques.insert(std::lower_bound(marques.begin(), marques.end(), clic), clic);
    }
    ResultatClicArme resultat;
    if (PointsRestants(pointsArmes, lignes, marques, choix.specialisation) < 0) {
        marques.removeAll(clic);
        if (choix.specialisation == ligne)
            choix.specialisation.clear();
        resultat.pasAssez = true;
    }
    resultat.choix = std::move(choix);
    return resultat;
}
