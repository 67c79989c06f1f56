#include "Gestes.h"

#include "De.h"
#include "Journal.h"
#include "Pilote.h"
#include "Releve.h"
#include "Saisie.h"
#include "Saisies.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <array>
#include <vector>

namespace {

// The fields of the sheet, each with the figures a player types there, so
// that the character passes the checks often enough for the commands to go
// further than their error box.
struct Champ {
    const char* nom;
    int min;
    int max;
};
const std::array<Champ, 20> Champs = {{{"EditNom", 0, 0},
                                       {"EditAge", 12, 400},
                                       {"EditTaille", 90, 210},
                                       {"EditPoids", 20, 150},
                                       {"EditPV", 1, 90},
                                       {"EditLangues", 0, 0},
                                       {"EditNiveau1", 1, 14},
                                       {"EditNiveau2", 1, 14},
                                       {"EditNiveau3", 1, 14},
                                       {"EditExperience1", 0, 400000},
                                       {"EditExperience2", 0, 400000},
                                       {"EditExperience3", 0, 400000},
                                       {"EditForce", 3, 18},
                                       {"EditXtra", 1, 100},
                                       {"EditIntelligence", 3, 18},
                                       {"EditSagesse", 3, 18},
                                       {"EditDexterite", 3, 18},
                                       {"EditConstitution", 3, 18},
                                       {"EditCharisme", 3, 18},
                                       {"EditBeaute", 3, 18}}};

const std::array<const char*, 4> Listes = {"ComboRace", "ComboSexe", "ComboAlignement", "ComboClasse"};

const std::array<const char*, 9> Boutons = {
    "ButtonPV",          "ButtonNWP",          "ButtonArmes",           "ButtonNotes",
    "ButtonSortsDeMage", "ButtonSortsDeClerc", "ButtonTalentsDeVoleur", "ButtonBarde",
    "ButtonRegles"};

// The file and print commands come twice (opening three times): they
// reach further when the character they work on is whole, and an opened
// file (a whole one is among those proposed) makes it so.
const std::array<const char*, 18> Actions = {"Nouveau1",
                                             "Ouvrir1",
                                             "Ouvrir1",
                                             "Ouvrir1",
                                             "Sauver1",
                                             "Sauver1",
                                             "Imprimer1",
                                             "Imprimer1",
                                             "Aperuavantimpression1",
                                             "Aperuavantimpression1",
                                             "ExporterPDF1",
                                             "ExporterPDF1",
                                             "TirerLesCaracteristiques1",
                                             "GagnerDeLExperience1",
                                             "VerifierLesRegles1",
                                             "Annuler1",
                                             "Retablir1",
                                             "Annuler1"};

// A figure for the field: within its range, or at one of its bounds or
// just past them, where the checks decide.
int figure(De& de, const Champ& c)
{
    if (de.chance(25)) {
        const std::array<int, 4> bornes = {c.min - 1, c.min, c.max, c.max + 1};
        return de.parmi(bornes);
    }
    return c.min + de.sous(c.max - c.min + 1);
}

// The main window's own control of that name: not one of a dialog it owns.
template <typename T> T* controle(QMainWindow& fenetre, const char* nom)
{
    for (T* c : fenetre.findChildren<T*>(QLatin1String(nom)))
        if (DeLaFenetre(*c, fenetre))
            return c;
    return nullptr;
}

}

void GesteAuHasard(Rejeu& r, QMainWindow& fenetre, int numero)
{
    De& de = *r.de;
    const int genre = de.sous(100);
    QString quoi;
    std::function<void()> fait;
    if (genre < 35) {
        // Among the fields the user can reach.
        std::vector<std::pair<Champ, QLineEdit*>> ouverts;
        for (const Champ& c : Champs)
            if (QLineEdit* e = controle<QLineEdit>(fenetre, c.nom); e != nullptr && e->isVisible() && e->isEnabled())
                ouverts.emplace_back(c, e);
        const auto [champ, e] = ouverts.empty() ? std::pair<Champ, QLineEdit*>{Champs[0], nullptr} : de.parmi(ouverts);
        const char* nom = champ.nom;
        const SaisieAuHasard s =
            champ.max > 0 && de.chance(80) ? SaisieAuHasard{QString::number(figure(de, champ))} : TexteAuHasard(de);
        quoi = QLatin1String(nom) + QStringLiteral(" : ") + Decrit(s);
        if (e != nullptr)
            fait = [e, s] { Saisit(*e, s); };
    } else if (genre < 50) {
        const char* nom = de.parmi(Listes);
        QComboBox* b = controle<QComboBox>(fenetre, nom);
        const int i = b == nullptr ? 0 : de.sous(b->count());
        quoi = QLatin1String(nom) + QStringLiteral(" : choisit %1").arg(i);
        if (b != nullptr)
            fait = [b, i] { choisit(b, b->itemText(i)); };
    } else if (genre < 72) {
        const char* nom = de.parmi(Boutons);
        QAbstractButton* b = controle<QAbstractButton>(fenetre, nom);
        quoi = QLatin1String(nom) + QStringLiteral(" : clic");
        if (b != nullptr)
            fait = [b] { b->click(); };
    } else {
        const char* nom = de.parmi(Actions);
        QAction* a = controle<QAction>(fenetre, nom);
        quoi = QLatin1String(nom) + QStringLiteral(" : declenche");
        if (a != nullptr && !a->isEnabled())
            quoi += QStringLiteral(" (inactive)");
        else if (a != nullptr)
            fait = [a] { a->trigger(); };
    }
    if (!fait && !quoi.endsWith(QLatin1String("(inactive)")))
        quoi += QStringLiteral(" (introuvable)");
    r.journal->ligne(QStringLiteral("geste %1 : ").arg(numero) + quoi);
    if (fait)
        AvecDialogues(r, 0, fait);
}
