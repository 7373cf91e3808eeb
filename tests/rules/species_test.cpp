/*
 * Checks the species table against what the game needs from it: usable numbers in each row, and
 * enough creatures for the places that ask for them. The population helper runs the table through
 * qualifies() and splits the matches by diet, and the later tests judge the size or the exact
 * content of the two lists.
 */
#include "rules/species.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::Ge;
using testing::SizeIs;

struct Population {
    std::vector<std::string> hunters; // of people
    std::vector<std::string> harmless;

    std::size_t size() const { return hunters.size() + harmless.size(); }
};

// Both lists keep the order of the table, and the exact lists expected for the mines depend on
// that.
Population populationOf(Habitats habitats, int level, Terrain region) {
    Population population;
    for (const SpeciesInfo& info : speciesTable) {
        if (!info.qualifies(habitats, level, region)) continue;
        (info.diet & FoodClass::predatorMeat ? population.hunters : population.harmless).push_back(info.name);
    }
    return population;
}

} // namespace

TEST(Species, EveryOneCanMoveHealAndFight) {
    for (const SpeciesInfo& info : speciesTable) {
        SCOPED_TRACE(info.name);
        EXPECT_GE(info.stats.speed, 1); // both are divisors
        EXPECT_GE(info.stats.knowledge, 1);
        EXPECT_GE(info.stats.health, 1);
        EXPECT_GE(info.attackAmount, 1);
        EXPECT_NE(info.attackMask, 0);
        // Visits the set bits one by one: rest & -rest isolates the lowest, and rest & (rest - 1)
        // clears it. A mask of 6 looks up 2, then 4.
        for (NaturalAttacks rest = info.attackMask; rest != 0; rest &= rest - 1) {
            EXPECT_NE(findNaturalAttack(rest & -rest), nullptr);
        }
        const CombatValues& humanDefence = *speciesTable[Species::human].naturalDefence;
        // Resistance is subtracted from the attacker's percentage, so an equal or lower one would
        // never hurt a human without extra protection.
        EXPECT_GT(info.elementPercent, humanDefence.element[info.attackElement]);
    }
}

TEST(Species, EveryTerrainThatIsGeneratedHasHuntersAndHarmlessOnes) {
    using enum Terrain;
    for (const Terrain terrain : {mountains, hills, forest, grassland, desert, river}) {
        SCOPED_TRACE(static_cast<int>(terrain));
        const Population population = populationOf(Habitat::wilderness, 0, terrain);
        EXPECT_THAT(population.hunters, SizeIs(Ge(1)));
        EXPECT_THAT(population.harmless, SizeIs(Ge(2)));
        // Stricter than the two minimums together, which would be met by three species.
        EXPECT_GE(population.size(), 5);
    }
}

TEST(Species, EverySewerDepthBringsNewHunters) {
    // Depth 1 therefore needs at least four hunters, and since the count must grow at each step,
    // depth 7 needs at least ten.
    std::size_t above = 3;
    for (int depth = 1; depth <= 7; ++depth) {
        const Population population = populationOf(Habitat::sewers, depth, Terrain::any);
        EXPECT_GT(population.hunters.size(), above) << depth;
        above = population.hunters.size();
    }
}

TEST(Species, TheMinesHoldAcidCreaturesAndMetalSoldiers) {
    const Population population = populationOf(Habitat::mines, 7, Terrain::any);
    EXPECT_THAT(population.hunters, ElementsAre("boilerman", "mimic", "acid worm", "acid slug", "acid leech"));
    EXPECT_THAT(population.harmless,
                ElementsAre("bronze soldier", "tin soldier", "clockwork soldier", "steel soldier"));
}

TEST(Species, OnlyARequestHasWildcards) {
    const SpeciesInfo& rat = speciesTable[Species::rat];
    EXPECT_TRUE(rat.qualifies(Habitat::sewers, 1, Terrain::any));
    EXPECT_FALSE(rat.qualifies(Habitat::sewers, 0, Terrain::any));
    EXPECT_FALSE(rat.qualifies(Habitat::mines, 1, Terrain::any));
    EXPECT_FALSE(rat.qualifies(Habitat::wilderness, 1, Terrain::desert));

    // The same horse is refused for the wilderness but accepted when the request leaves the
    // habitat open.
    const SpeciesInfo& horse = speciesTable[Species::horse];
    EXPECT_FALSE(horse.qualifies(Habitat::wilderness, 0, Terrain::grassland));
    EXPECT_TRUE(horse.qualifies(Habitat::any, 0, Terrain::grassland));
}
