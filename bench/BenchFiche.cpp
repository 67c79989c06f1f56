// Speed of the work that runs on every keystroke and of the figures of a sheet.
#include "Ajustements.h"
#include "Combat.h"
#include "Commandes.h"
#include "Controles.h"
#include "Fenetres.h"
#include "Niveaux.h"
#include "Plateforme.h"
#include "ProgrammeDeMesure.h"
#include "RemarquesRegles.h"
#include "ResumeClasseRace.h"
#include "Spheres.h"
#include "UnitPerso.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QShowEvent>
#include <benchmark/benchmark.h>

namespace {

TPersoForm* fenetre = nullptr;

void MetAJourFiche(benchmark::State& etat)
{
    Controle<QComboBox>(*fenetre, "ComboClasse")->setCurrentText("Guerrier-Mage-Voleur");
    Controle<QLineEdit>(*fenetre, "EditNiveau1")->setText("7");
    Controle<QLineEdit>(*fenetre, "EditNiveau2")->setText("6");
    Controle<QLineEdit>(*fenetre, "EditNiveau3")->setText("8");
    Controle<QLineEdit>(*fenetre, "EditForce")->setText("18");
    Controle<QLineEdit>(*fenetre, "EditConstitution")->setText("16");
    // The refresh, as when the window is shown again.
    for (auto _ : etat) {
        QShowEvent montre;
        QApplication::sendEvent(fenetre, &montre);
    }
}
BENCHMARK(MetAJourFiche)->Unit(benchmark::kMicrosecond);

// A keystroke as the user makes it: the text changes, the sheet is marked and refreshed.
void Frappe(benchmark::State& etat)
{
    int i = 0;
    for (auto _ : etat)
        Controle<QLineEdit>(*fenetre, "EditNom")->setText((i++ % 2) ? QStringLiteral("Aldor") : QStringLiteral("Aldo"));
}
BENCHMARK(Frappe)->Unit(benchmark::kMicrosecond);

// The rules' line of the sheet, run on every keystroke: the remarks on a
// character that breaks several rules, from the requirements read once.
// A keystroke's whole work stays under 50 µs.
void RemarquesSurLesRegles(benchmark::State& etat)
{
    const Exigences e = ChargeExigences(QStringLiteral(VARDEL_DONNEES "/Exigences.dat"));
    Personnage p;
    p.race = QStringLiteral("Nain");
    p.classe = QStringLiteral("Guerrier-Voleur");
    p.alignement = QStringLiteral("Loyal Bon");
    p.force = QStringLiteral("8");
    p.dexterite = QStringLiteral("18");
    p.constitution = QStringLiteral("12");
    p.intelligence = QStringLiteral("10");
    p.sagesse = QStringLiteral("13");
    p.charisme = QStringLiteral("18");
    for (auto _ : etat) {
        const QStringList remarques = ::RemarquesSurLesRegles(p, e);
        benchmark::DoNotOptimize(remarques);
    }
}
BENCHMARK(RemarquesSurLesRegles)->Unit(benchmark::kMicrosecond);

// Every figure of one character from the shipped data, each file read afresh
// as the commands and the printout read it: adjustments, attack figure and
// attacks, saving throws, experience line, summary and priest lists.
void FiguresDuPersonnage(benchmark::State& etat)
{
    Personnage p;
    p.race = QStringLiteral("Demi-Elfe");
    p.classe = QStringLiteral("Guerrier-Clerc");
    p.niveaux = {QStringLiteral("7"), QStringLiteral("8"), QString()};
    p.force = QStringLiteral("18");
    p.extra = QStringLiteral("76");
    p.intelligence = QStringLiteral("12");
    p.sagesse = QStringLiteral("17");
    p.dexterite = QStringLiteral("14");
    p.constitution = QStringLiteral("16");
    p.charisme = QStringLiteral("11");
    const QString dossier = QStringLiteral(VARDEL_DONNEES "/");
    const auto fichier = [&](const char* nom) { return [=] { return ListeTexte::charge(dossier + nom); }; };
    const ChoixSpheres spheres = ChoixStandard();
    std::array<QString, NombreAjustements> ajustements;
    std::array<QString, 5> jets;
    std::array<QStringList, 7> sortsDePretre;
    QStringList resume;
    for (auto _ : etat) {
        CalculeAjustements(p, fichier("Vardel.Aju")(), ajustements);
        QString thaco = CalculeTHACO(p);
        QString attaques = AttaquesParRound(p);
        CalculeJetsDeProtection(p, fichier("ST.dat")(), jets);
        QString xp = XPNiveauSuivant(p, fichier("XP.dat")());
        ResumeClasseRace(p, spheres, fichier("comprace.dat"), fichier("XP.dat"), resume);
        ConstruitSortsDePretre(p, spheres, fichier("sorts2.dat"), fichier("Clercs5.dat"), sortsDePretre);
        benchmark::DoNotOptimize(thaco);
        benchmark::DoNotOptimize(attaques);
        benchmark::DoNotOptimize(xp);
    }
    if (sortsDePretre[0].isEmpty() || resume.isEmpty())
        etat.SkipWithError("aucun sort ou aucune note : données absentes ?");
}
BENCHMARK(FiguresDuPersonnage)->Unit(benchmark::kMillisecond);

}

int main(int argc, char** argv)
{
    ProgrammeDeMesure mesure(argc, argv);
    TPersoForm f;
    // Wired as the program wires it: each keystroke also reaches the open
    // character.
    const Fenetres fenetres = CreeFenetres(f, QStringLiteral(VARDEL_DONNEES));
    BrancheCommandes(fenetres);
    f.show();
    fenetre = &f;
    return mesure.lance();
}
