#include "Demarrage.h"

#include "Commandes.h"
#include "Fenetres.h"
#include "PersonnageOuvert.h"
#include "UnitPerso.h"

#include <QApplication>

namespace {

// The main window and the open character, destroyed in the reverse order
// of their making.
struct Programme {
    std::unique_ptr<TPersoForm> persoForm;
    Fenetres f;
};

}

std::shared_ptr<QMainWindow> Demarre(const QString& donnees)
{
    auto programme = std::make_shared<Programme>();
    programme->persoForm = std::make_unique<TPersoForm>();
    programme->f = CreeFenetres(*programme->persoForm, donnees);
    BrancheCommandes(programme->f);
    programme->persoForm->show();
    QApplication::processEvents();
    return {programme, programme->persoForm.get()};
}
