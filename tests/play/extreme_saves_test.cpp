// The checks on a save must let through whatever play can lead to.
#include "creatures/creature.h"
#include "generation/inhabitants.h"
#include "items/makers.h"
#include "support/whole_game.h"

namespace {

using ExtremeSaves = WholeGame;

TEST_F(ExtremeSaves, AnOverloadedPlayerWhoHasJustBecomeASlowerBeast) {
    startOnSand();
    while (thePlayer->getVal(val_speed) > 1) give(makeMelee());
    // The load was taken on in the old body until the speed was no more than 1. Changing species
    // only afterwards saves a burden that the new body did not pick up itself.
    thePlayer.as<Creature>()->setSpecies(Species::cow);
    restore();
    EXPECT_EQ(glyphAt({}), thePlayer->getImage().glyph);
}

TEST_F(ExtremeSaves, ACreatureWithEndlessExperience) {
    startOnSand();
    const Target veteran = put(newPerson(HumanType::sheriff), {5, 0});
    // Three times INT32_MAX is about 6.4 billion, far more than 32 bits hold.
    for (int kill = 0; kill < 3; ++kill) veteran->modify(INT32_MAX);
    restore();
    EXPECT_FALSE(square({5, 0})->contents().isEmpty());
}

} // namespace
