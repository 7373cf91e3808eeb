/*
 * Follows what time does to creatures: healing, rotting, swimming and struggling out of a trap.
 * These run as events on the timeline, so the tests set a scene, run the clock and read how long
 * each event still has to wait. The later tests put the level away or save the map, and check that
 * its events neither go on in its absence nor come back lost or doubled.
 */
#include "support/stage.h"
#include "world/trap.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Life : public Stage {
protected:
    static bool isHomeLoaded() { return Map::loadedLevelAt(origin) != nullptr; }
    static void comeBack() { seeEverything(); }
};

TEST_F(Life, WoundsCloseAPointAtATimeInOneChain) {
    const Target man = extra(1, 1);
    hurt(man, 3);
    EXPECT_THAT(due(man, msg_heal), ElementsAre(200));
    // The last point arrives at exactly 400, so 399 must still show 17. At full health nothing
    // further is queued.
    runFor(399);
    EXPECT_EQ(man->getVal(val_health), 17);
    runFor(1);
    EXPECT_EQ(man->getVal(val_health), 18);
    EXPECT_TRUE(pendingEvents().isEmpty());

    // Knowledge sets the pace of healing, and even at zero the wait is finite: 1000 instead of the
    // 200 above.
    man.as<Extra>()->stats.knowledge = 0;
    hurt(man, 1);
    EXPECT_THAT(due(man, msg_heal), ElementsAre(1000));
}

TEST_F(Life, TheDeadDropEverythingAndRotAway) {
    const Target cat = withBrain(beast(Species::cat, 1, 1));
    arm(cat, melee("a cutlass"));
    cat->perform(msg_wear, garment("a cowboy hat"));
    give(cat, makeBook());
    kill(cat);

    EXPECT_EQ(countIn(tile(1, 1)), 4);
    EXPECT_EQ(cat->getImage(), (Image{'%', Colour::yellow}));
    EXPECT_EQ(cat->getVal(val_sortKey), 11264 + 3);
    // Just the rotting is left, so the turn of the cat's brain went when it died.
    EXPECT_EQ(pendingEvents().numData(), 1);
    runFor(3999);
    EXPECT_EQ(takeMessages(), "");
    runFor(1);
    EXPECT_EQ(takeMessages(), "The dead tomcat rots away.");
    EXPECT_EQ(countIn(tile(1, 1)), 3);
    EXPECT_EQ(timesListed(cat), 0);
}

TEST_F(Life, OnlyTheOverloadedDrown) {
    lay({"~~~"});
    const Target swimmer = extra(0, 0);
    const Target horse = beast(Species::horse, 2, 0);
    runFor(2000);
    EXPECT_FALSE(horse->getVal(val_alive));
    EXPECT_EQ(swimmer->getVal(val_health), 18);

    // Ashore, the swimming event that was already queued runs out within its 20 seconds and queues
    // no successor.
    put(swimmer, 5, 5);
    runFor(20);
    EXPECT_THAT(due(swimmer, msg_swim), IsEmpty());
}

TEST_F(Life, EverythingStopsWithTheLevelAndResumesOnce) {
    lay({"~"});
    const Target swimmer = beast(Species::human, 0, 0);
    const Target wounded = withBrain(beast(Species::horse, 9, 7));
    const Target body = beast(Species::cat, 3, 3);
    hurt(wounded, 10);
    kill(body);
    runFor(1);

    unloadLevels();
    EXPECT_TRUE(pendingEvents().isEmpty());
    EXPECT_TRUE(Map::creatures().isEmpty());
    runFor(10'000);

    comeBack();
    // Waking the horse again and telling it to act at once must not add a second turn to the one
    // that its return gave it.
    wounded->act(msg_wake);
    wounded->perform(msg_actNow, wounded);
    EXPECT_THAT(turnsOf(wounded), ElementsAre(16));
    EXPECT_EQ(timesListed(wounded), 1);
    EXPECT_THAT(due(wounded, msg_heal), ElementsAre(250));
    // One second passed before the level went and 10,000 while it was away, yet the waits start
    // again in full.
    EXPECT_THAT(due(body, msg_rot), ElementsAre(4000));
    EXPECT_THAT(due(swimmer, msg_swim), ElementsAre(20));
    EXPECT_EQ(pendingEvents().numData(), 4);
}

TEST_F(Life, ATrappedCreatureSleepsAndWakesAndStrugglesFree) {
    const Target trap = put(makeTrap(), 9, 7);
    const Target giant = withBrain(make<Monster>(Species::ironGiant));
    while (giant->parent() != trap) put(giant, 9, 7);

    unloadLevels();
    EXPECT_TRUE(pendingEvents().isEmpty());
    comeBack();
    EXPECT_THAT(turnsOf(giant), ElementsAre(25));
    EXPECT_EQ(timesListed(giant), 1);
    runFor(25);
    EXPECT_EQ(giant->parent(), tile(9, 7));
}

TEST_F(Life, ABodyInABagDoesNotBringItsLevelBackToRot) {
    const Target body = beast(Species::cat, 3, 3);
    kill(body);
    put(makeBag(), 3, 3)->perform(msg_load, body);
    unloadLevels();
    // More than the 4000 that a body lasts, so a rotting event left in the queue would have come
    // due by now.
    runFor(10'000);
    EXPECT_FALSE(isHomeLoaded());

    comeBack();
    runFor(4000);
    EXPECT_FALSE(body->parent());
}

TEST_F(Life, ASavedMapComesBackWithOneChainForEachCreature) {
    hurt(withBrain(beast(Species::horse, 9, 7)), 10);
    kill(beast(Species::cat, 3, 3));
    Map::save();
    EXPECT_TRUE(pendingEvents().isEmpty());
    freeAllObjects();

    Map::load();
    comeBack();
    // freeAllObjects() dropped the old creatures, so horse and cat are looked up by the squares
    // they lay on.
    const Target horse = tile(9, 7)->contents().front();
    EXPECT_THAT(turnsOf(horse), ElementsAre(16));
    EXPECT_THAT(due(horse, msg_heal), ElementsAre(250));
    EXPECT_THAT(due(tile(3, 3)->contents().front(), msg_rot), ElementsAre(4000));
    EXPECT_EQ(pendingEvents().numData(), 3);
}

} // namespace
