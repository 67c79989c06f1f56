#include "RemarquesRegles.h"

#include "Champs.h"

namespace {

// The sheet's six scores in the order of the requirements' columns.
std::array<const QString*, NombreCaracteristiques> champsDesScores(const Personnage& p)
{
    return {&p.force, &p.dexterite, &p.constitution, &p.intelligence, &p.sagesse, &p.charisme};
}

// "A, B ou C".
QString enumere(const QStringList& noms)
{
    if (noms.size() < 2)
        return noms.join(QString());
    return noms.first(noms.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" ou ") + noms.last();
}

void raceEtClasse(const Personnage& p, const Exigences& e, QStringList& remarques)
{
    if (p.race.isEmpty() || p.classe.isEmpty())
        return;
    for (const ExigencesRace& r : e.races)
        if (r.race == p.race && !r.classes.contains(p.classe))
            remarques.append(AvecArticle(p.race) + QStringLiteral(" ne peut être ") + p.classe + u'.');
}

void limitesRaciales(const Personnage& p, const Exigences& e, QStringList& remarques)
{
    if (p.race.isEmpty())
        return;
    const auto champs = champsDesScores(p);
    for (const ExigencesRace& r : e.races) {
        if (r.race != p.race)
            continue;
        for (int c = 0; c < NombreCaracteristiques; ++c) {
            if (!EstEntierEntre(*champs[c], 1, 25))
                continue;
            const int tire = EntierOuDefaut(*champs[c]) - r.ajustements[c];
            const QString debut = p.race + QStringLiteral(" : ") + NomsDesCaracteristiques()[c] + u' '
                                  + QString::number(tire) + QStringLiteral(" avant ajustement, ");
            if (tire > r.maximums[c])
                remarques.append(debut + QStringLiteral("au plus %1.").arg(r.maximums[c]));
            else if (tire < r.minimums[c])
                remarques.append(debut + QStringLiteral("au moins %1.").arg(r.minimums[c]));
        }
    }
}

void minimumsDeClasse(const Personnage& p, const Exigences& e, QStringList& remarques)
{
    if (p.classe.isEmpty())
        return;
    const auto champs = champsDesScores(p);
    for (const QString& partie : Classes::Parties(p.classe)) {
        const std::optional<ClasseDeBase> classe = ClasseDeNom(partie);
        if (!classe)
            continue;
        const Scores& minimums = e.minimums[static_cast<std::size_t>(*classe)];
        for (int c = 0; c < NombreCaracteristiques; ++c) {
            if (!EstEntierEntre(*champs[c], 1, 25))
                continue;
            const int score = EntierOuDefaut(*champs[c]);
            if (score < minimums[c])
                remarques.append(QStringLiteral("%1 : %2 %3, il faut %4.")
                                     .arg(partie, NomsDesCaracteristiques()[c])
                                     .arg(score)
                                     .arg(minimums[c]));
        }
    }
}

void alignements(const Personnage& p, const Exigences& e, QStringList& remarques)
{
    if (p.classe.isEmpty() || p.alignement.isEmpty())
        return;
    for (const QString& partie : Classes::Parties(p.classe)) {
        const std::optional<ClasseDeBase> classe = ClasseDeNom(partie);
        if (!classe)
            continue;
        const QStringList& permis = e.alignements[static_cast<std::size_t>(*classe)];
        if (permis.isEmpty() || permis.contains(p.alignement))
            continue;
        // The shorter to read: the few allowed, or the one refused.
        if (permis.size() <= Classes::Alignements().size() / 2)
            remarques.append(AvecArticle(partie) + QStringLiteral(" doit être ") + enumere(permis) + u'.');
        else
            remarques.append(AvecArticle(partie) + QStringLiteral(" ne peut être ") + p.alignement + u'.');
    }
}

void forceExceptionnelle(const Personnage& p, QStringList& remarques)
{
    // An Extra the entry checks find incorrect is theirs to tell.
    if (p.extra.isEmpty() || (p.ForceExceptionnelle() && !EstEntierEntre(p.extra, 1, 100)))
        return;
    const QString debut = QStringLiteral("Extra ") + p.extra + QStringLiteral(" : ");
    if (p.force != u"18")
        remarques.append(debut + QStringLiteral("la force exceptionnelle demande 18 en Force."));
    if (!p.EstDeClasse(ClasseDeBase::Guerrier) && !p.EstDeClasse(ClasseDeBase::Paladin) &&
        !p.EstDeClasse(ClasseDeBase::Ranger))
        remarques.append(debut + QStringLiteral("seuls le Guerrier, le Paladin et le Ranger ont une force exceptionnelle."));
    if (p.race == u"Hobbit")
        remarques.append(debut + QStringLiteral("un Hobbit n'a pas de force exceptionnelle."));
}

}

QStringList RemarquesSurLesRegles(const Personnage& p, const Exigences& e)
{
    QStringList remarques;
    raceEtClasse(p, e, remarques);
    limitesRaciales(p, e, remarques);
    minimumsDeClasse(p, e, remarques);
    alignements(p, e, remarques);
    forceExceptionnelle(p, remarques);
    return remarques;
}

QString EtatDesRegles(qsizetype remarques)
{
    if (remarques == 0)
        return QStringLiteral("Conforme aux règles");
    return QStringLiteral("%1 remarque%2 sur les règles").arg(remarques).arg(remarques > 1 ? QStringLiteral("s") : QString());
}

QString EtatDesReglesIllisibles()
{
    return QStringLiteral("Règles non vérifiées : ") + NomFichierExigences + QStringLiteral(" illisible");
}
