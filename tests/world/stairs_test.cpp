/*
 * Checks that a staircase's direction follows from its destination and the depth it is put at, and
 * that staircases stay separate and in place.
 */
#include "world/stairs.h"

#include "objects/messages.h"
#include "support/little_world.h"

using Staircases = LittleWorld;

TEST_F(Staircases, WhereTheyArePutDecidesWhichWayTheyLead) {
    // Leading to -2 from depth -1 means down; the next one leads to 0, so up.
    const Target down = put(makeStairs(-2), 0, 0, -1);
    const Target up = put(makeStairs(0), 1, 0, -1);
    EXPECT_EQ(down->getImage(), (Image{'>', Colour::grey}));
    EXPECT_EQ(down->getVal(val_stairsDepth), -2);
    EXPECT_TRUE(down->canAct(msg_dismountable) && !down->canAct(msg_mountable));
    EXPECT_TRUE(up->canAct(msg_mountable) && !up->canAct(msg_dismountable));

    up->act(msg_describeHere);
    up->act(msg_describeHere);
    flushMessages();
    // The key is explained the first time only.
    EXPECT_EQ(terminal.row(1), "Stairs here lead upwards.  Press '<' to ascend them.  Stairs here lead upwards.");
}

TEST_F(Staircases, TheyNeitherStackNorBudge) {
    put(makeStairs(-1), 0, 0);
    // Two alike on one square would show up as a single entry if they stacked.
    put(makeStairs(-1), 0, 0)->takeDamage({});
    EXPECT_EQ(tile(0, 0)->contents().numData(), 2);
    EXPECT_EQ(takeMessages(), "Thump.");
}
