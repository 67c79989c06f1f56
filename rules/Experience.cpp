#include "Experience.h"

#include "Champs.h"
#include "Classes.h"
#include "Niveaux.h"

#include <algorithm>

namespace {

QString signe(int n)
{
    return (n < 0 ? QStringLiteral("") : QStringLiteral("+")) + QString::number(n);
}

// The classes of the character's class name, in its order.
std::vector<ClasseDeBase> classesDe(const Personnage& p)
{
    std::vector<ClasseDeBase> classes;
    for (const QString& partie : Classes::Parties(p.classe))
        if (const std::optional<ClasseDeBase> c = ClasseDeNom(partie))
            classes.push_back(*c);
    return classes;
}

// An experience field as a number: empty or not a number is none.
qint64 experienceDe(const QString& texte)
{
    bool ok = false;
    const qint64 n = texte.toLongLong(&ok);
    return ok && n > 0 ? n : 0;
}

}

int NiveauAtteint(const ListeTexte& xp, ClasseDeBase classe, qint64 experience)
{
    const QString nom = NomDeClasse(classe);
    qsizetype position = 0;
    while (xp.at(position) != nom)
        ++position;
    // The whole section is read, whatever the experience: a table cut short
    // fails at once, not on the first character who reaches its end.
    int niveau = 1;
    bool atteint = true;
    for (int j = 1; j <= NiveauMaximum; ++j) {
        const int seuil = EntierOuDefaut(xp.at(position + j));
        atteint = atteint && j < NiveauMaximum && experience >= seuil;
        if (atteint)
            niveau = j + 1;
    }
    return niveau;
}

bool BonusDExperience(const Personnage& p, ClasseDeBase classe)
{
    const int force = EntierOuDefaut(p.force);
    const int intelligence = EntierOuDefaut(p.intelligence);
    const int sagesse = EntierOuDefaut(p.sagesse);
    const int dexterite = EntierOuDefaut(p.dexterite);
    switch (classe) {
    case ClasseDeBase::Guerrier:
    case ClasseDeBase::Paladin: return force >= 16;
    case ClasseDeBase::Ranger: return force >= 16 && dexterite >= 16 && sagesse >= 16;
    case ClasseDeBase::Clerc: return sagesse >= 16;
    case ClasseDeBase::Mage:
    case ClasseDeBase::Illusioniste: return intelligence >= 16;
    case ClasseDeBase::Voleur: return dexterite >= 16;
    case ClasseDeBase::Druide:
    case ClasseDeBase::Barde: return false;
    }
    return false;
}

qint64 PartDExperience(const Personnage& p, ClasseDeBase classe, qint64 points)
{
    const auto classes = static_cast<qint64>(classesDe(p).size());
    if (classes == 0 || points <= 0)
        return 0;
    const qint64 part = points / classes;
    return BonusDExperience(p, classe) ? part + part / 10 : part;
}

PointsDeVieGagnes PointsDeVieDuNiveau(const Personnage& p, ClasseDeBase classe, int niveauDuGroupe,
                                      const std::function<int(int)>& lance)
{
    const QString& groupe = GroupeDeClasse(classe);
    const DeDeGroupe& d = DeDuGroupe(groupe);
    int total = 0;
    QString detail;
    if (niveauDuGroupe <= 9) {
        const int jet = lance(d.de);
        const int ajustement = AjustementPVConstitution(p.constitution, groupe);
        total = jet + ajustement;
        detail = QStringLiteral("d%1 : %2").arg(d.de).arg(jet);
        if (ajustement != 0)
            detail += QStringLiteral(", Constitution %1 : %2").arg(signe(ajustement), signe(total));
    } else {
        total = d.parNiveauAuDelaDe9;
        detail = QStringLiteral("au-delà du niveau 9 : %1").arg(signe(total));
    }
    const int classes = std::max(1, p.NombreDeClasses());
    if (classes > 1) {
        total /= classes;
        detail += QStringLiteral(", partagé en %1 : %2").arg(classes).arg(signe(total));
    }
    if (total < 1) {
        total = 1;
        detail += QStringLiteral(", au moins +1");
    }
    return {total, detail};
}

std::vector<ProgresDeClasse> Progresse(const Personnage& p, const ListeTexte& xp, qint64 points,
                                       const std::array<int, 3>& deplus,
                                       const std::function<PointsDeVieGagnes(int k, int niveauDuGroupe)>& pv)
{
    std::vector<ProgresDeClasse> progres;
    const std::vector<ClasseDeBase> classes = classesDe(p);
    for (std::size_t k = 0; k < classes.size() && k < 3; ++k) {
        ProgresDeClasse c;
        c.classe = classes[k];
        c.experienceAvant = experienceDe(p.experiences[k]);
        c.experienceApres = c.experienceAvant + PartDExperience(p, c.classe, points);
        c.niveauAvant = std::clamp(EntierOuDefaut(p.niveaux[k]), 0, NiveauMaximum);
        c.atteintAvant = NiveauAtteint(xp, c.classe, c.experienceAvant);
        c.atteintApres = NiveauAtteint(xp, c.classe, c.experienceApres);
        c.niveauApres = std::min(NiveauMaximum, std::max(c.niveauAvant, c.atteintApres) + deplus[k]);
        // The other levels of the class's group stay as they are.
        const int autres = p.NiveauParGroupe(GroupeDeClasse(c.classe)) - p.NiveauParClasse(c.classe);
        for (int niveau = c.niveauAvant + 1; niveau <= c.niveauApres; ++niveau)
            c.niveaux.push_back(pv(static_cast<int>(k), autres + niveau));
        progres.push_back(std::move(c));
    }
    return progres;
}

int PointsDeVieDuProgres(const std::vector<ProgresDeClasse>& progres)
{
    int gagnes = 0;
    for (const ProgresDeClasse& c : progres)
        for (const PointsDeVieGagnes& n : c.niveaux)
            gagnes += n.points;
    return gagnes;
}

Personnage AppliqueProgres(Personnage p, const std::vector<ProgresDeClasse>& progres)
{
    for (std::size_t k = 0; k < progres.size() && k < 3; ++k) {
        const ProgresDeClasse& c = progres[k];
        if (c.experienceApres != c.experienceAvant)
            p.experiences[k] = QString::number(c.experienceApres);
        if (c.niveauApres != c.niveauAvant)
            p.niveaux[k] = QString::number(c.niveauApres);
    }
    if (const int gagnes = PointsDeVieDuProgres(progres); gagnes != 0) {
        bool ok = false;
        const qint64 avant = p.pointsDeVie.toLongLong(&ok);
        p.pointsDeVie = QString::number((ok ? avant : 0) + gagnes);
    }
    return p;
}

void VerifieTableXP(const ListeTexte& xp)
{
    for (ClasseDeBase classe : ClassesDeBase)
        NiveauAtteint(xp, classe, 0);
}

QStringList RemarquesSurLExperience(const Personnage& p, const ListeTexte& xp)
{
    QStringList remarques;
    const std::vector<ClasseDeBase> classes = classesDe(p);
    for (std::size_t k = 0; k < classes.size() && k < 3; ++k) {
        const QString& experience = p.experiences[k];
        if (experience.isEmpty() || !EstEntierEntre(p.niveaux[k], 1, NiveauMaximum))
            continue;
        const int niveau = EntierOuDefaut(p.niveaux[k]);
        const int atteint = NiveauAtteint(xp, classes[k], experienceDe(experience));
        if (atteint != niveau)
            remarques.append(QStringLiteral("%1 : %2 XP donnent le niveau %3, la feuille dit %4.")
                                 .arg(NomDeClasse(classes[k]), experience)
                                 .arg(atteint)
                                 .arg(niveau));
    }
    return remarques;
}

QStringList DecritProgres(const std::vector<ProgresDeClasse>& progres)
{
    QStringList lignes;
    for (const ProgresDeClasse& c : progres) {
        QString ligne = QStringLiteral("%1 : %2 XP, niveau %3 → %4 XP, niveau %5")
                            .arg(NomDeClasse(c.classe))
                            .arg(c.experienceAvant)
                            .arg(c.niveauAvant)
                            .arg(c.experienceApres)
                            .arg(c.niveauApres);
        if (c.atteintApres != c.niveauApres)
            ligne += QStringLiteral(" (l'expérience donne le niveau %1)").arg(c.atteintApres);
        lignes.append(ligne);
        for (std::size_t i = 0; i < c.niveaux.size(); ++i)
            lignes.append(QStringLiteral("    niveau %1 : %2")
                              .arg(c.niveauAvant + 1 + static_cast<int>(i))
                              .arg(c.niveaux[i].detail));
    }
    return lignes;
}
