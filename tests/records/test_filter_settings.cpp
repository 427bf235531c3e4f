/*
 * Checks that InitialiserFiltres resets a filled filter set to its defaults and empties its lists,
 * and that a copied EnsFIL has lists of its own, so changing the copy leaves the original alone.
 */
#include "records/FilterSettings.h"

#include <gtest/gtest.h>

namespace {

TEST(FilterSettings, DefaultsAndDeepCopy)
{
    EnsFIL f;
    f.Flou = 1;
    f.FormesFichiers << "x";
    InitialiserFiltres(f);
    EXPECT_EQ(f.Flou, 0);
    EXPECT_EQ(f.FlouIntensite, -1);
    EXPECT_EQ(f.OmbreDistance, -1);
    EXPECT_EQ(f.OmbreDirection, 4);
    EXPECT_EQ(f.TextureIndex, -1);
    EXPECT_TRUE(f.TextureFichier.isEmpty());
    EXPECT_TRUE(f.FormesFichiers.isEmpty());

    EnsFIL copy = f;
    copy.ChampsEcuFichiers << "champ.bmp";
    EXPECT_TRUE(f.ChampsEcuFichiers.isEmpty());
}

} // namespace
