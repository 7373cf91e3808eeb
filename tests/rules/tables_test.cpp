/*
 * Spot checks of small rule tables, above all what a lookup answers at or beyond their edges.
 */
#include <gtest/gtest.h>

#include "rules/material.h"
#include "rules/odour.h"
#include "rules/terrain.h"

TEST(Materials, TheNameStandsInForAMissingAdjective) {
    EXPECT_STREQ(materialAdjective(Material::wood), "wooden");
    EXPECT_STREQ(materialAdjective(Material::glass), "glass");
}

TEST(MaterialsDeathTest, AnIdWithoutARowIsCaught) {
    EXPECT_EXIT(materialAdjective(Material::none), testing::ExitedWithCode(1), "index < rowCount");
}

TEST(Odours, TheDeepestSewersKeepTheLastWord) {
    EXPECT_STREQ(odourWord(1), "stale");
    EXPECT_STREQ(odourWord(6), "mephitic");
    EXPECT_STREQ(odourWord(7), "mephitic");
}

TEST(Terrains, AreToldApartByTheirGlyphs) {
    for (int row = 0; row < NUM_TERRAINS; ++row) {
        // Two rows sharing a glyph would fail here, because the lookup can return just one of
        // them. An unknown glyph falls back to mountains.
        EXPECT_EQ(terrainOfGlyph(mapGlyphTable[Terrain{row}].image.glyph), Terrain{row});
    }
    EXPECT_EQ(terrainOfGlyph('?'), Terrain::mountains);
}
