#include "Tirage.h"

#include "Exigences.h"

#include <algorithm>
#include <numeric>

namespace {

Lancer lanceDes(int nombre, const std::function<int(int)>& lance)
{
    Lancer l;
    for (int i = 0; i < nombre; ++i)
        l.des.append(lance(6));
    return l;
}

// 4d6: the first of the lowest dice is dropped.
Lancer lanceQuatreSansLePlusFaible(const std::function<int(int)>& lance)
{
    Lancer l = lanceDes(4, lance);
    l.ecarte = std::min_element(l.des.cbegin(), l.des.cend()) - l.des.cbegin();
    return l;
}

bool uneDestinationParValeur(const JetsDeMethode& jets, const QList<int>& destinations)
{
    return destinations.size() == jets.Valeurs().size();
}

}

const QStringList& NomsDesCaracteristiques()
{
    static const QStringList noms = {QStringLiteral("Force"), QStringLiteral("Dextérité"),
                                     QStringLiteral("Constitution"), QStringLiteral("Intelligence"),
                                     QStringLiteral("Sagesse"), QStringLiteral("Charisme")};
    return noms;
}

const QStringList& NomsDesMethodes()
{
    static const QStringList noms = {
        QStringLiteral("Méthode I : 3d6 dans l'ordre"),
        QStringLiteral("Méthode II : 3d6 deux fois, le meilleur, dans l'ordre"),
        QStringLiteral("Méthode III : 3d6 six fois, à répartir"),
        QStringLiteral("Méthode IV : 3d6 douze fois, les six meilleurs, à répartir"),
        QStringLiteral("Méthode V : 4d6 sans le plus faible, six fois, à répartir"),
        QStringLiteral("Méthode VI : 8 partout et 7d6 à répartir")};
    return noms;
}

bool EstARepartir(MethodeTirage methode)
{
    return methode != MethodeTirage::I && methode != MethodeTirage::II;
}

int Lancer::Total() const
{
    int total = 0;
    for (qsizetype i = 0; i < des.size(); ++i)
        if (i != ecarte)
            total += des[i];
    return total;
}

QString Lancer::Texte() const
{
    if (des.size() == 1 && ecarte < 0)
        return QString::number(des[0]);
    QStringList textes;
    for (qsizetype i = 0; i < des.size(); ++i)
        textes.append(i == ecarte ? QStringLiteral("(%1)").arg(des[i]) : QString::number(des[i]));
    return textes.join(u' ') + QStringLiteral(" = ") + QString::number(Total());
}

QList<int> JetsDeMethode::Valeurs() const
{
    QList<int> valeurs;
    for (qsizetype i = 0; i < lancers.size(); ++i)
        if (gardes.value(i))
            valeurs.append(lancers[i].Total());
    return valeurs;
}

QString JetsDeMethode::Texte(qsizetype i) const
{
    const QString texte = lancers.value(i).Texte();
    return gardes.value(i) ? texte : QStringLiteral("(") + texte + QStringLiteral(")");
}

JetsDeMethode LanceMethode(MethodeTirage methode, const std::function<int(int)>& lance)
{
    JetsDeMethode j;
    j.methode = methode;
    switch (methode) {
    case MethodeTirage::I:
    case MethodeTirage::III:
        for (int i = 0; i < NombreCaracteristiques; ++i)
            j.lancers.append(lanceDes(3, lance));
        j.gardes = QList<bool>(j.lancers.size(), true);
        break;
    case MethodeTirage::II:
        for (int i = 0; i < NombreCaracteristiques; ++i) {
            const Lancer premier = lanceDes(3, lance);
            const Lancer second = lanceDes(3, lance);
            const bool premierGarde = premier.Total() >= second.Total();
            j.lancers << premier << second;
            j.gardes << premierGarde << !premierGarde;
        }
        break;
    case MethodeTirage::IV: {
        for (int i = 0; i < 2 * NombreCaracteristiques; ++i)
            j.lancers.append(lanceDes(3, lance));
        // The six best: by total, the earlier first on a tie.
        QList<qsizetype> ordre(j.lancers.size());
        std::iota(ordre.begin(), ordre.end(), 0);
        std::stable_sort(ordre.begin(), ordre.end(),
                         [&](qsizetype a, qsizetype b) { return j.lancers[a].Total() > j.lancers[b].Total(); });
        j.gardes = QList<bool>(j.lancers.size(), false);
        for (int i = 0; i < NombreCaracteristiques; ++i)
            j.gardes[ordre[i]] = true;
        break;
    }
    case MethodeTirage::V:
        for (int i = 0; i < NombreCaracteristiques; ++i)
            j.lancers.append(lanceQuatreSansLePlusFaible(lance));
        j.gardes = QList<bool>(j.lancers.size(), true);
        break;
    case MethodeTirage::VI:
        for (int i = 0; i < 7; ++i)
            j.lancers.append(lanceDes(1, lance));
        j.gardes = QList<bool>(j.lancers.size(), true);
        break;
    }
    j.beaute = lanceDes(3, lance);
    return j;
}

QList<int> DestinationsDansLOrdre(const JetsDeMethode& jets)
{
    QList<int> destinations(jets.Valeurs().size(), -1);
    if (!EstARepartir(jets.methode))
        std::iota(destinations.begin(), destinations.end(), 0);
    return destinations;
}

Scores ScoresRepartis(const JetsDeMethode& jets, const QList<int>& destinations)
{
    const bool sixieme = jets.methode == MethodeTirage::VI;
    Scores scores;
    scores.fill(sixieme ? ScoreDeDepartMethodeVI : 0);
    const QList<int> valeurs = jets.Valeurs();
    for (qsizetype i = 0; i < valeurs.size() && i < destinations.size(); ++i) {
        const int c = destinations[i];
        if (c < 0 || c >= NombreCaracteristiques)
            continue;
        scores[c] = sixieme ? scores[c] + valeurs[i] : valeurs[i];
    }
    return scores;
}

std::optional<Scores> ScoresComplets(const JetsDeMethode& jets, const QList<int>& destinations)
{
    if (!uneDestinationParValeur(jets, destinations))
        return std::nullopt;
    std::array<int, NombreCaracteristiques> recues{};
    for (qsizetype i = 0; i < destinations.size(); ++i) {
        const int c = destinations[i];
        if (c == -1 && EstHorsDeTout(jets, destinations, i))
            continue;
        if (c < 0 || c >= NombreCaracteristiques)
            return std::nullopt;
        ++recues[c];
    }
    const Scores scores = ScoresRepartis(jets, destinations);
    for (int c = 0; c < NombreCaracteristiques; ++c) {
        if (jets.methode == MethodeTirage::VI ? scores[c] > ScoreMaximumMethodeVI : recues[c] != 1)
            return std::nullopt;
    }
    return scores;
}

bool PeutRecevoir(const JetsDeMethode& jets, const QList<int>& destinations, qsizetype valeur, int caracteristique)
{
    if (caracteristique == -1)
        return true;
    const QList<int> valeurs = jets.Valeurs();
    if (caracteristique < 0 || caracteristique >= NombreCaracteristiques || valeur < 0 || valeur >= valeurs.size() ||
        !uneDestinationParValeur(jets, destinations))
        return false;
    if (!EstARepartir(jets.methode))
        return caracteristique == valeur;
    QList<int> autres = destinations;
    autres[valeur] = -1;
    if (jets.methode == MethodeTirage::VI)
        return ScoresRepartis(jets, autres)[caracteristique] + valeurs[valeur] <= ScoreMaximumMethodeVI;
    return !autres.contains(caracteristique);
}

bool EstHorsDeTout(const JetsDeMethode& jets, const QList<int>& destinations, qsizetype de)
{
    if (jets.methode != MethodeTirage::VI || !uneDestinationParValeur(jets, destinations) || de < 0 ||
        de >= destinations.size() || destinations[de] != -1)
        return false;
    for (int c = 0; c < NombreCaracteristiques; ++c)
        if (PeutRecevoir(jets, destinations, de, c))
            return false;
    return true;
}

bool TireForceExceptionnelle(int forceAjustee, const QString& classe, const QString& race)
{
    Personnage p;
    p.classe = classe;
    return forceAjustee == 18 && race != QStringLiteral("Hobbit") &&
           (p.EstDeClasse(ClasseDeBase::Guerrier) || p.EstDeClasse(ClasseDeBase::Paladin) ||
            p.EstDeClasse(ClasseDeBase::Ranger));
}

int LancePourcentage(const std::function<int(int)>& lance)
{
    return lance(100);
}

QString TexteForceExceptionnelle(int pourcentage)
{
    return QStringLiteral("18/") + QStringLiteral("%1").arg(pourcentage % 100, 2, 10, QChar(u'0'));
}

void AppliqueTirage(const Tirage& t, Personnage& p)
{
    p.force = t.force;
    p.dexterite = t.dexterite;
    p.constitution = t.constitution;
    p.intelligence = t.intelligence;
    p.sagesse = t.sagesse;
    p.charisme = t.charisme;
    p.beaute = t.beaute;
    p.extra = t.extra;
    if (t.race)
        p.race = *t.race;
    if (t.classe)
        p.classe = *t.classe;
}

EtatDuTirage NouveauTirage(MethodeTirage methode, const std::function<int(int)>& lance, const QString& raceDeLaFeuille,
                           const QString& classeDeLaFeuille)
{
    EtatDuTirage etat;
    etat.jets = LanceMethode(methode, lance);
    etat.destinations = DestinationsDansLOrdre(etat.jets);
    etat.raceDeLaFeuille = raceDeLaFeuille;
    etat.classeDeLaFeuille = classeDeLaFeuille;
    return etat;
}

EtatDuTirage AvecValeurDonnee(EtatDuTirage etat, int caracteristique, std::optional<int> valeur)
{
    const qsizetype avant = etat.destinations.indexOf(caracteristique);
    if (avant >= 0)
        etat.destinations[avant] = -1;
    if (valeur) {
        const QList<int> valeurs = etat.jets.Valeurs();
        for (qsizetype i = 0; i < valeurs.size() && i < etat.destinations.size(); ++i)
            if (etat.destinations[i] == -1 && valeurs[i] == *valeur) {
                etat.destinations[i] = caracteristique;
                break;
            }
    }
    return etat;
}

EtatDuTirage AvecDeDonne(EtatDuTirage etat, qsizetype de, int caracteristique)
{
    if (PeutRecevoir(etat.jets, etat.destinations, de, caracteristique) && de >= 0 && de < etat.destinations.size())
        etat.destinations[de] = caracteristique;
    return etat;
}

EtatDuTirage AvecRaceVoulue(EtatDuTirage etat, const QString& race)
{
    etat.raceVoulue = race;
    return etat;
}

EtatDuTirage AvecClasseVoulue(EtatDuTirage etat, const QString& classe)
{
    etat.classeVoulue = classe;
    return etat;
}

QList<int> ValeursOffertes(const EtatDuTirage& etat, int caracteristique)
{
    const QList<int> valeurs = etat.jets.Valeurs();
    QList<int> offertes;
    for (qsizetype i = 0; i < valeurs.size() && i < etat.destinations.size(); ++i) {
        const int d = etat.destinations[i];
        if ((d == -1 || d == caracteristique) && !offertes.contains(valeurs[i]))
            offertes.append(valeurs[i]);
    }
    std::sort(offertes.begin(), offertes.end(), std::greater<>());
    return offertes;
}

std::optional<int> ValeurTenue(const EtatDuTirage& etat, int caracteristique)
{
    const qsizetype tenue = etat.destinations.indexOf(caracteristique);
    const QList<int> valeurs = etat.jets.Valeurs();
    if (tenue < 0 || tenue >= valeurs.size())
        return std::nullopt;
    return valeurs[tenue];
}

QList<int> CaracteristiquesOffertes(const EtatDuTirage& etat, qsizetype de)
{
    QList<int> offertes;
    for (int c = 0; c < NombreCaracteristiques; ++c)
        if (PeutRecevoir(etat.jets, etat.destinations, de, c))
            offertes.append(c);
    return offertes;
}

RacesEtClassesOffertes OffreRacesEtClasses(const Exigences* e, const EtatDuTirage& etat)
{
    RacesEtClassesOffertes offre;
    const std::optional<Scores> tires = ScoresComplets(etat.jets, etat.destinations);
    offre.possible = e && tires;
    if (!offre.possible)
        return offre;
    offre.races = RacesPermises(*e, *tires);
    const QString race = etat.raceVoulue.value_or(etat.raceDeLaFeuille);
    if (offre.races.contains(race))
        offre.race = race;
    const QString effective = RaceEffective(etat, offre);
    if (effective.isEmpty() || !offre.races.contains(effective))
        return offre;
    offre.classes = ClassesPermises(*e, effective, ScoresAjustes(*e, effective, *tires));
    const QString classe = etat.classeVoulue.value_or(etat.classeDeLaFeuille);
    if (offre.classes.contains(classe))
        offre.classe = classe;
    return offre;
}

QString RaceEffective(const EtatDuTirage& etat, const RacesEtClassesOffertes& offre)
{
    return offre.race.isEmpty() ? etat.raceDeLaFeuille : offre.race;
}

QString ClasseEffective(const EtatDuTirage& etat, const RacesEtClassesOffertes& offre)
{
    return offre.classe.isEmpty() ? etat.classeDeLaFeuille : offre.classe;
}

std::optional<DecisionDuTirage> DecisionDe(const Exigences* e, const EtatDuTirage& etat)
{
    const std::optional<Scores> tires = ScoresComplets(etat.jets, etat.destinations);
    if (!tires)
        return std::nullopt;
    const RacesEtClassesOffertes offre = OffreRacesEtClasses(e, etat);
    return DecideTirage(e, *tires, {RaceEffective(etat, offre), ClasseEffective(etat, offre), offre.race.isEmpty()});
}

EtatDuTirage AvecPourcentageSiBesoin(EtatDuTirage etat, const Exigences* e, const std::function<int(int)>& lance)
{
    const std::optional<DecisionDuTirage> decision = DecisionDe(e, etat);
    if (decision && decision->forceExceptionnelle && !etat.pourcentage)
        etat.pourcentage = LancePourcentage(lance);
    return etat;
}

std::optional<int> PourcentageRetenu(const EtatDuTirage& etat, const std::optional<DecisionDuTirage>& decision)
{
    if (!decision || !decision->forceExceptionnelle)
        return std::nullopt;
    return etat.pourcentage;
}

std::optional<Tirage> TirageApplique(const Exigences* e, const EtatDuTirage& etat)
{
    const std::optional<DecisionDuTirage> decision = DecisionDe(e, etat);
    if (!decision || !decision->refus.isEmpty())
        return std::nullopt;
    const std::optional<int> pourcentage = PourcentageRetenu(etat, decision);
    const Scores& s = decision->ajustes;
    const auto texte = [](int score) { return QString::number(score); };
    Tirage t{texte(s[Force]), texte(s[Dexterite]), texte(s[Constitution]), texte(s[Intelligence]),
             texte(s[Sagesse]), texte(s[Charisme]), texte(etat.jets.beaute.Total()),
             pourcentage ? QString::number(*pourcentage) : QString(), std::nullopt, std::nullopt};
    const RacesEtClassesOffertes offre = OffreRacesEtClasses(e, etat);
    if (!offre.race.isEmpty())
        t.race = offre.race;
    if (!offre.classe.isEmpty())
        t.classe = offre.classe;
    return t;
}
