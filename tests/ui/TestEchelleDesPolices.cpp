#include "EchelleDesPolices.h"

#include <gtest/gtest.h>

// Only fonts set larger with Qt's scaling off make the windows grow, by the
// fonts' own ratio; anything else is left to Qt as it is.
TEST(EchelleDesPolices, LeFacteurSelonLesReglages)
{
    struct Cas {
        const char *miseAEchelle, *dpi, *facteur;
        std::optional<QByteArray> attendu;
    };
    const Cas cas[] = {
        {"0", "144", "", QByteArray("1.5")},
        {"0", "120", "", QByteArray("1.25")},
        {" 0 ", " 192 ", "", QByteArray("2")},
        {"0", "96", "", std::nullopt},    // the standard size
        {"0", "72", "", std::nullopt},    // smaller: the text still fits
        {"1", "144", "", std::nullopt},   // Qt scales it
        {"", "144", "", std::nullopt},
        {"0", "144", "2", std::nullopt},  // the user's own factor
        {"0", "", "", std::nullopt},
        {"0", "grand", "", std::nullopt},
        {"0", "100000", "", std::nullopt},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(EchelleDesPolices(c.miseAEchelle, c.dpi, c.facteur), c.attendu) << c.miseAEchelle << "|" << c.dpi;
}
