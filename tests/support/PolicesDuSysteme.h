#pragma once

#include <QGuiApplication>
#include <QOperatingSystemVersion>
#include <QString>

// Qt's offscreen platform on Windows finds none of the system's faces by
// name: the pages drawn there by a test without a display get box glyphs
// (the program itself prints with the windows platform).
inline bool SansLesPolicesDuSysteme()
{
    return QGuiApplication::platformName() == QStringLiteral("offscreen")
           && QOperatingSystemVersion::currentType() == QOperatingSystemVersion::Windows;
}
inline const char* const MotifSansPolices =
    "la plateforme offscreen de Qt sous Windows ne trouve pas les polices du système (Vardel imprime avec la "
    "plateforme windows)";
