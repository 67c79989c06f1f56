#pragma once

#include <QString>
#include <memory>

class QMainWindow;

// The program as its entry builds it, on the data folder `donnees`: the
// main window, shown, and everything it needs kept alive with it. This is
// the replay's only contact with the program's own classes; everything
// else finds the controls by their names.
std::shared_ptr<QMainWindow> Demarre(const QString& donnees);
