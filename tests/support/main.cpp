#include "Controles.h"
#include "PlateformeScriptee.h"
#include "Polices.h"

#include <QApplication>
#include <QFontInfo>
#include <gtest/gtest.h>

bool PoliceDesFenetresSubstituee()
{
    return QFontInfo(QFont(QStringLiteral("MS Sans Serif"))).family() == QStringLiteral("Liberation Sans");
}

// Every test program runs with a QApplication (offscreen unless told
// otherwise) and the scripted platform in place of the real boxes.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    InstallePolices();
    installePlateforme(std::make_unique<PlateformeScriptee>());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
