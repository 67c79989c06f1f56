// The experience file: XPNiveauSuivant for the character of the header;
// then, once the whole table reads, the levels an award brings and the
// remarks on the experience, which read the same table.

#include "Entree.h"
#include "Experience.h"
#include "Niveaux.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    const Entree entree = LitEntree(donnees, taille);
    const ListeTexte xp = ListeDepuisOctets(entree.fichier);
    try {
        const QString texte = XPNiveauSuivant(entree.personnage, xp);
        VERIFIE(texte.startsWith(QStringLiteral("XP pour niveau suivant : ")));
    } catch (const Echec&) {
    }
    try {
        VerifieTableXP(xp);
    } catch (const Echec&) {
        return 0;
    }
    Personnage p = entree.personnage;
    for (std::size_t k = 0; k < 3; ++k)
        p.experiences[k] = TexteNombre(entree.choix[k], 200) + QStringLiteral("000");
    RemarquesSurLExperience(p, xp);
    const qint64 points = qint64{entree.choix[0]} * entree.choix[1] * 1000;
    const std::array<int, 3> deplus = {entree.choix[2] % 3, 0, 1};
    const auto progres = Progresse(p, xp, points, deplus, [&p](int, int niveau) {
        return PointsDeVieDuNiveau(p, ClasseDeBase::Guerrier, niveau, [](int n) { return n; });
    });
    for (const ProgresDeClasse& c : progres) {
        VERIFIE(c.niveauApres >= c.niveauAvant && c.niveauApres <= NiveauMaximum);
        VERIFIE(c.atteintApres >= 1 && c.atteintApres <= NiveauMaximum);
        VERIFIE(c.niveaux.size() == static_cast<std::size_t>(c.niveauApres - c.niveauAvant));
        for (const PointsDeVieGagnes& n : c.niveaux)
            VERIFIE(n.points >= 1);
    }
    AppliqueProgres(p, progres);
    return 0;
}
