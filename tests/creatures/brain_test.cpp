/*
 * Checks how a brain picks its goals, follows them and keeps its turns. withBrain() gives a
 * creature a controller that acts on msg_turn events; the tests let time run and then look at
 * messages, places and the events still pending. A living creature on the map should have exactly
 * one turn coming: with none it would stand still, and with two it would act too often. Where
 * goals are out of reach, the value of Map::markLoaded() before and after shows that no level was
 * loaded for them.
 */
#include "support/draw_count.h"
#include "support/stage.h"
#include "world/door.h"
#include "world/trap.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class Brains : public Stage {
protected:
    // Asks the controller, so the hunter must have been given a brain first.
    static bool hunts(const Target& hunter, const Target& prey) {
        return hunter.as<Creature>()->getController()->canPerform(msg_isHostile, prey);
    }
    // msg_actNow with an enemy stands for an attack by it, and the first such enemy becomes the
    // goal.
    static Target provokedBy(const Target& enemy, Target creature) {
        withBrain(creature)->perform(msg_actNow, enemy);
        return creature;
    }
};

TEST_F(Brains, HostilityFollowsTheDiet) {
    struct Case {
        Species hunter, prey;
        bool hostile;
    };
    const Case cases[] = {
        {Species::cat, Species::rat, true},        {Species::cat, Species::human, true},
        {Species::cat, Species::cat, false},       {Species::horse, Species::rat, false},
        {Species::cat, Species::ironGiant, false}, {Species::human, Species::cat, false},
    };
    for (const Case& each : cases) {
        const Target hunter = make<Monster>(each.hunter);
        const Target prey = make<Monster>(each.prey);
        // Without a brain no creature is hostile, so each pair is asked before and after the
        // hunter gets one.
        EXPECT_FALSE(hunter->canPerform(msg_isHostile, prey));
        EXPECT_EQ(withBrain(hunter)->canPerform(msg_isHostile, prey), each.hostile);
    }
}

TEST_F(Brains, APredatorNoticesHuntsKillsAndEats) {
    lay({"#########", "#.......#", "#.......#", "#.......#", "#########"});
    const Target wolf = withBrain(beast(Species::wolf, 1, 1));
    const Target cat = beast(Species::cat, 7, 3); // always leaves a body
    std::string story;
    // Events run one at a time so that the number of turns is checked after each. A cat that is
    // eaten loses its parent, which ends the loop; the time limit ends it if that does not happen.
    while (cat->parent() && currentTime() < 3000) {
        runNextEvent();
        story += takeMessages();
        ASSERT_EQ(turnsOf(wolf).size(), 1);
    }
    EXPECT_THAT(story, testing::MatchesRegex(".*The wolf kills the tomcat.*The wolf eats the dead tomcat.*"));
    EXPECT_EQ(timesListed(wolf), 1);
    EXPECT_EQ(timesListed(cat), 0);
}

TEST_F(Brains, TheFirstAttackerStaysTheGoalAndIsFollowedRoundAWall) {
    // The block at (2, 1) lies straight between the horse at (0, 1) and its enemy at (4, 1), so
    // the horse has to step out of the row to reach him.
    lay({".....", "..#..", "....."});
    const Target enemy = expert(4, 1);
    const Target other = extra(0, 5);
    const Target horse = provokedBy(enemy, beast(Species::horse, 0, 1));
    horse->perform(msg_actNow, other);
    EXPECT_TRUE(hunts(horse, enemy));
    EXPECT_FALSE(hunts(horse, other));

    runFor(100);
    EXPECT_THAT(takeMessages(), HasSubstr("The stallion misses the expert."));
}

TEST_F(Brains, AGoalOutOfReachLoadsNoLevel) {
    const Target nowhere = make<Extra>("extra");
    const Target below = put(make<Monster>(Species::human), 9, 7, -1);
    const Target faraway = beast(Species::human, 300, 7);
    Map::refreshWindow();
    const int loaded = Map::markLoaded(OFF_MAP);
    ASSERT_FALSE(Map::loadedLevelAt(faraway->getLocation()));

    // The horses start in the top left cell of the window, at its very edge, where a step or
    // search outwards would soonest touch a level that is not loaded. Taking off the origin turns
    // the place into the stage's own coordinates.
    const Point3d corner = Map::cellOrigin({Map::windowCells().topLeft(), 0}) - origin;
    int x = corner.x;
    for (const Target& goal : {nowhere, below, faraway}) provokedBy(goal, beast(Species::horse, x++, corner.y));
    runFor(2000);
    EXPECT_EQ(Map::markLoaded(OFF_MAP), loaded);
}

TEST_F(Brains, EveryHostileCreatureCostsARollThoughOutOfReach) {
    const Target bag = put(makeBag(), 300, 7);
    bag->perform(msg_take, make<Monster>(Species::rat));
    Map::refreshWindow();                         // the rat in the bag stays awake, and its level goes
    const Target keeper = withBrain(extra(1, 1)); // with no premises, all ten of his wandering draws fail
    keeper.as<Extra>()->keepsShop = true;
    beast(Species::cat, 2, 1); // no prey of his
    // This rat is one level below the keeper and the other is in a bag 300 squares away, so he can
    // reach neither. Each still costs a roll, and his ten tries to wander take two draws each: 2 +
    // 20 = 22.
    put(make<Monster>(Species::rat), 1, 1, -1);
    ASSERT_EQ(Map::creatures().numData(), 4);
    ASSERT_FALSE(Map::loadedLevelAt(bag->getLocation()));

    const int loaded = Map::markLoaded(OFF_MAP);
    const int rolls = 2; // one for each rat, and none for the cat or himself
    const int wandering = 10 * 2;
    EXPECT_EQ(drawsMadeBy([&] { keeper.as<Creature>()->getController()->act(msg_turn); }), rolls + wandering);
    EXPECT_EQ(Map::markLoaded(OFF_MAP), loaded);
}

TEST_F(Brains, NothingIsEatenThroughTheFloor) {
    // The body lies straight below the wolf, who is walled in on a single square, so only a search
    // that ignored the level could find it.
    const Target body = put(make<Monster>(Species::cat), 1, 1, -1);
    kill(body);
    lay({"###", "#.#", "###"});
    const Target wolf = withBrain(beast(Species::wolf, 1, 1));
    runFor(1000);
    EXPECT_TRUE(body->parent());
    EXPECT_EQ(wolf->getLocation(), at(1, 1));
    EXPECT_EQ(turnsOf(wolf).size(), 1);
}

TEST_F(Brains, AKeeperWandersOnlyOnHisPremises) {
    const Target keeper = withBrain(extra(2, 2));
    keeper.as<Extra>()->keepsShop = true;
    const Rectangle shop = premisesOf(keeper)->getArea();
    int steps = 0;
    for (Point3d last = keeper->getLocation(); currentTime() < 2000; last = keeper->getLocation()) {
        runFor(20);
        // Steps are counted because a keeper who stood still would also stay inside his shop.
        steps += keeper->getLocation() != last;
        ASSERT_TRUE(shop.contains(keeper->getLocation()));
    }
    EXPECT_GT(steps, 10);
}

TEST_F(Brains, InABrawlEverySurvivorHasOneTurnComing) {
    lay({"############", "#....#.~~..#", "#......~~..#", "#....#..T..#", "#....#.....#", "############"});
    put(makeDoor(), 5, 2);
    std::vector<Target> crowd;
    // Nine columns in three rows give 27 monsters, and the row at y = 3 gets nine traps instead.
    // Column 5 is the wall, whose door at y = 2 is the only way through.
    for (const Point place : Rectangle(1, 1, 10, 4).points()) {
        if (place.x == 5) continue;
        if (place.y == 3) put(makeTrap(), place.x, place.y);
        if (place.y != 3) crowd.push_back(put(spawnMonster({.level = 7}), place.x, place.y));
    }

    for (int round = 0; round < 50; ++round) {
        runFor(100);
        takeMessages();
        // The dead are not asked for a turn, but a body that is still on the map stays listed
        // once. Whatever has left the map must be off the list.
        for (const Target& monster : crowd) {
            if (monster->getVal(val_alive)) {
                ASSERT_EQ(turnsOf(monster).size(), 1);
            }
            ASSERT_EQ(timesListed(monster), monster->parent() ? 1 : 0);
        }
    }
    // At least one must have left the map, or the brawl would have tested too little.
    EXPECT_TRUE(std::ranges::any_of(crowd, [](const Target& monster) { return !monster->parent(); }));
}

TEST_F(Brains, AnIdleCreatureAnswersABlow) {
    const Target horse = withBrain(beast(Species::horse, 1, 1));
    // The turn that came with the brain is taken away, so the one found afterwards can come only
    // from the kick.
    unscheduleAction(horse.as<Creature>()->getController(), msg_turn);
    expert(2, 1)->perform(msg_kick, horse);
    EXPECT_THAT(turnsOf(horse), ElementsAre(16));
}

TEST_F(Brains, AnUnplacedCreatureGoesToDiskAndKeepsItsGoal) {
    const Target enemy = beast(Species::human, 1, 1);
    // The horse is provoked without having been put on any square, so it keeps the goal but must
    // get no turn.
    const Target horse = provokedBy(enemy, make<Monster>(Species::horse));
    runFor(0);
    EXPECT_TRUE(pendingEvents().isEmpty());
    EXPECT_TRUE(hunts(horse, enemy));
    EXPECT_THAT(turnsOf(horse), IsEmpty());
}

} // namespace
