/*
 * Checks blows, shots, throws and flights by what they do on a small stage. An expert at (1, 1) is
 * armed, told to attack, and judged by the messages, the ammunition left or the blows that a post
 * has noted down. Accuracy is tested through bonuses(), which repeats the random numbers of an
 * attack and takes them off again. Thrown things move by events, so a test must run these, often
 * with runFor(0), before it looks where something landed.
 */
#include "core/random.h"
#include "creatures/flight_path.h"
#include "support/stage.h"
#include "world/trap.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Attacks : public Stage {
protected:
    static Target post(int x, int y, bool fragile = false) {
        Target thing = put(make<Post>(), x, y);
        thing.as<Post>()->fragile = fragile;
        return thing;
    }

    // The accuracies with which its blows reach the post, less the dice and his coordination.
    std::vector<int> bonuses(Message attack, const Target& target) {
        // A post keeps its blows from one attack to the next, and the same post is used for
        // several.
        target.as<Post>()->blows.clear();
        seedRandom(7);
        man->perform(attack, target);

        // The same seed gives the same rolls again. For a fight, getCombatValues() first uses up
        // the numbers that are drawn before the accuracy rolls; for a shot nothing is skipped.
        // Taking one d20 and 40 off each blow then leaves the bonus under test. One more draw
        // anywhere in the attack would shift the rolls and spoil the results.
        seedRandom(7);
        if (attack == msg_fight) man->getCombatValues(CombatKind::attack);
        std::vector<int> result;
        for (const CombatValues& blow : target.as<Post>()->blows)
            result.push_back(blow.accuracy - Dice{1, 20}.roll() - 40);
        return result;
    }

    void throwAt(const Target& thing, const Target& target) {
        man->perform(msg_readyMissile, give(man, thing));
        EXPECT_TRUE(man->perform(msg_throw, target));
    }

    Target man = expert(1, 1);
};

// Between equals the worth is doubled, from 60 to 120. A lead of two levels adds 50, and a victim
// one level lower brings only the 60.
TEST(KillReward, GrowsWithTheVictimsLead) {
    EXPECT_EQ(killReward(60, 3, 1), 170);
    EXPECT_EQ(killReward(60, 1, 1), 120);
    EXPECT_EQ(killReward(60, 1, 2), 60);
}

TEST_F(Attacks, TheVictimIsNamedAsItWasWhenStruck) {
    arm(man, melee("a sledge hammer"), {});
    man->perform(msg_fight, beast(Species::cat, 2, 1));
    EXPECT_EQ(takeMessages(), "The expert kills the tomcat.");

    const Target devil = beast(Species::dustDevil, 2, 2); // leaves no body
    hurt(devil, 26);
    // Twice the worth is the reward between equals, and it is read before the blow takes the devil
    // off the map.
    const int reward = 2 * devil->getVal(val_worth);
    man.as<Extra>()->experience = 0;
    man->perform(msg_fight, devil);
    EXPECT_EQ(takeMessages(), "The expert destroys the dust devil.");
    EXPECT_FALSE(devil->parent());
    EXPECT_EQ(man.as<Extra>()->experience, reward);
}

TEST_F(Attacks, AWildBlowMisses) {
    const Target clumsy = extra(2, 1);
    clumsy->perform(msg_fight, man);
    EXPECT_EQ(takeMessages(), "The extra misses the expert.");
    EXPECT_EQ(man->getVal(val_health), 18);
}

TEST_F(Attacks, TwoWeaponsAndAHeavyOffHandCostAccuracy) {
    const Target target = post(2, 1);
    // One weapon costs nothing. Two cost each hand 4, and the shovel costs the off hand 2 more,
    // which makes -6. The knack for two weapons lifts the 4 from both hands, and the ambidextrous
    // one lifts only the 2 from the off hand.
    arm(man, melee("a heavy knife"));
    EXPECT_THAT(bonuses(msg_fight, target), ElementsAre(0));
    arm(man, melee("a scalpel"), melee("a stiletto"));
    EXPECT_THAT(bonuses(msg_fight, target), ElementsAre(-4, -4));
    arm(man, melee("a hatchet"), melee("a shovel"));
    EXPECT_THAT(bonuses(msg_fight, target), ElementsAre(-4, -6));
    man.as<Extra>()->knacks = CombatFlag::twoWeapons;
    EXPECT_THAT(bonuses(msg_fight, target), ElementsAre(0, -2));
    man.as<Extra>()->knacks = CombatFlag::ambidextrous;
    EXPECT_THAT(bonuses(msg_fight, target), ElementsAre(-4, -4));
}

TEST_F(Attacks, ASneakGainsOnlyOnThePeacefulLiving) {
    const Target target = post(2, 1);
    arm(man, melee("a heavy knife"));
    // The knack alone gives nothing; the same post yields 4 once it is peaceful.
    man.as<Extra>()->knacks = CombatFlag::sneakAttack;
    EXPECT_THAT(bonuses(msg_fight, target), ElementsAre(0));
    target.as<Post>()->peaceful = true;
    EXPECT_THAT(bonuses(msg_fight, target), ElementsAre(4));
}

TEST_F(Attacks, AKickUsesStrengthAndNoWeapon) {
    const Target target = post(2, 1);
    arm(man, melee("a cutlass"));
    // He holds a cutlass during the kick, so the 0 for cuts shows that the weapon adds nothing.
    man->perform(msg_kick, target);
    EXPECT_EQ(takeMessages(), "The expert kicks the post.");
    EXPECT_EQ(target.as<Post>()->blows.at(0).damage[DamageType::bash], 5);
    EXPECT_EQ(target.as<Post>()->blows.at(0).damage[DamageType::cut], 0);
}

TEST_F(Attacks, TheWeaponsSetTheOneNextTurn) {
    withBrain(man);
    arm(man, melee("a shovel"), melee("a heavy knife"));
    man->perform(msg_fight, post(2, 1));
    EXPECT_THAT(turnsOf(man), ElementsAre(20)); // 20 * (7 + 3) / 10
    // The fragile post falls to the shovel, so only the 7 counts: 20 * 7 / 10 = 14. No time has
    // passed since the first fight, and the new turn replaces the one at 20 instead of joining it.
    man->perform(msg_fight, post(2, 2, true));
    EXPECT_THAT(turnsOf(man), ElementsAre(14)); // the knife had nothing left to strike
}

TEST_F(Attacks, AShotLosesAccuracyOnItsFirstSquareAndAfterEachRange) {
    arm(man, gun("a long pistol", 6)); // range 3
    // From (1, 1) the posts are 3, 4 and 7 squares away, a diagonal step counting as one. Each
    // range of 3 that is begun costs 2, which gives 2, 4 and 6. With farShot the 4 squares cost 2
    // instead of 4. The four shots leave 2 of the 6 bullets.
    EXPECT_THAT(bonuses(msg_shoot, post(4, 1)), ElementsAre(-2));
    EXPECT_THAT(bonuses(msg_shoot, post(1, 5)), ElementsAre(-4));
    EXPECT_THAT(bonuses(msg_shoot, post(8, 8)), ElementsAre(-6));
    man.as<Extra>()->knacks = CombatFlag::farShot;
    EXPECT_THAT(bonuses(msg_shoot, tile(1, 5)->getTarget(rel_occupant)), ElementsAre(-2));
    EXPECT_EQ(countIn(man.as<Creature>()->primaryWeapon()), 2);
}

TEST_F(Attacks, ASecondGunFiresOnlyAtWhatStillStands) {
    const Target first = gun("a long pistol", 6);
    const Target second = gun("a cult pistol", 6);
    arm(man, first, second);
    man->perform(msg_shoot, post(4, 1));
    EXPECT_EQ(takeMessages(), "Blam!  The expert shoots the post.  Blam!  The expert shoots the post.");

    // Both guns have 5 shots left here. The fragile post and the mimic each fall to the first gun
    // alone, which goes down to 3 while the second keeps its 5.
    man->perform(msg_shoot, post(1, 4, true));
    const Target mimic = beast(Species::mimic, 4, 4); // leaves no body
    hurt(mimic, 17);
    man->perform(msg_shoot, mimic);
    EXPECT_FALSE(mimic->parent());
    EXPECT_EQ(countIn(first), 3);
    EXPECT_EQ(countIn(second), 5);
}

TEST_F(Attacks, OnlyThePelletsThatAreLeftFlyOn) {
    // The fragile post falls to one pellet. The five that are left all end at the middle post, so
    // none reaches the far one, though it was the target.
    const Target near = post(2, 1, true);
    const Target middle = post(3, 1);
    const Target far = post(4, 1);
    arm(man, gun("a sawn-off shotgun", 2));
    man->perform(msg_shoot, far);

    EXPECT_THAT(takeMessages(), testing::EndsWith("the post.  5 hits!"));
    EXPECT_EQ(near.as<Post>()->blows.size(), 1);
    EXPECT_EQ(middle.as<Post>()->blows.size(), 5);
    EXPECT_THAT(far.as<Post>()->blows, IsEmpty());
}

TEST_F(Attacks, NoShotPassesAWall) {
    laySquare('#', at(3, 1));
    const Target behind = post(5, 1);
    for (const int coordination : {40, -60}) {
        man.as<Extra>()->stats.coordination = coordination;
        arm(man, gun("a long bow", 1));
        man->perform(msg_shoot, behind);
        EXPECT_THAT(behind.as<Post>()->blows, IsEmpty());
        // The one thing counted is the post itself, so no arrow lies on its square.
        EXPECT_EQ(countIn(tile(5, 1)), 1);
    }
}

TEST_F(Attacks, AnArrowThatMissesAWallLandsShortOfIt) {
    // Arrows are told by their label, because the square may hold the archer as well.
    const auto arrowsOn = [](int x, int y) {
        return std::ranges::count_if(tile(x, y)->contents(),
                                     [](const Target& thing) { return thing->getLabel() == "an arrow"; });
    };
    const Target behind = post(5, 1);
    man.as<Extra>()->stats.coordination = -60;
    // With the wall at 3 the arrow must lie on square 2, and with the wall at 2 on the archer's
    // own square 1.
    for (const int wall : {3, 2}) { // the second stands beside the archer
        laySquare('#', at(wall, 1));
        arm(man, gun("a long bow", 1));
        man->perform(msg_shoot, behind);
        EXPECT_THAT(behind.as<Post>()->blows, IsEmpty());
        EXPECT_EQ(arrowsOn(wall - 1, 1), 1) << "wall at " << wall;
    }
}

TEST_F(Attacks, AnArrowThatHitsNothingLandsAndABulletDoesNot) {
    arm(man, gun("a long bow", 1));
    man->perform(msg_shoot, tile(6, 1));
    arm(man, gun("a long pistol", 1));
    man->perform(msg_shoot, tile(6, 1));
    ASSERT_EQ(countIn(tile(6, 1)), 1);
    EXPECT_EQ(tile(6, 1)->contents().front()->getLabel(), "an arrow");
}

TEST_F(Attacks, OnlyAClosePersonWithWitsBlocksAGun) {
    const Target pistol = gun("a long pistol", 6);
    const Target gunman = extra(2, 1);
    arm(gunman, pistol);
    EXPECT_TRUE(man->perform(msg_block, pistol));
    EXPECT_EQ(takeMessages(), "The expert blocks the pistol.");

    // Each refusal changes one condition: first his knowledge drops to 3 beside the gunman, then
    // another expert tries from two squares away.
    man.as<Extra>()->stats.knowledge = 3;
    EXPECT_FALSE(man->perform(msg_block, pistol));
    EXPECT_FALSE(expert(4, 1)->perform(msg_block, pistol));
}

TEST_F(Attacks, AStrongerShooterGainsOnWhoeverBlocksHim) {
    const Target target = post(2, 1);
    target.as<Post>()->blocks = true;
    arm(man, gun("a long pistol", 1));
    EXPECT_THAT(bonuses(msg_shoot, target), ElementsAre(2 * 5 - 2)); // his athletics against none, less the range
}

TEST_F(Attacks, ThrownThingsLandTogetherWithoutTimePassing) {
    const Target knives = stack(melee("a heavy knife"), 3);
    const GameTime start = currentTime();
    throwAt(knives, tile(7, 3));
    runFor(0);
    // One knife leaves the stack at a time and the rest stays ready, so this throw needs no new
    // msg_readyMissile. Both knives end as one stack of 2, and the third stays with him.
    EXPECT_TRUE(man->perform(msg_throw, tile(7, 3)));
    runFor(0);

    EXPECT_EQ(currentTime(), start);
    EXPECT_EQ(tile(7, 3)->contents().numData(), 1);
    EXPECT_EQ(countIn(tile(7, 3)), 2);
    EXPECT_EQ(countIn(man), 1);
    EXPECT_TRUE(pendingEvents().isEmpty());
}

TEST_F(Attacks, AThrownThingStrikesWhatStandsInItsWayAndDropsBeforeIt) {
    const Target cat = make<Monster>(Species::cat, Sex::male);
    kill(cat);
    int y = 1;
    for (const Target& thing : {makeMachinePart(), makeRemains(Species::wolf), cat}) {
        // Each round has its own row, with the thrower at 1, the horse at 4 and the aim at 8. The
        // thing must lie on 3 afterwards, the last square before the horse.
        put(man, 1, ++y);
        const Target horse = withBrain(beast(Species::horse, 4, y));
        horse->act(msg_die);
        throwAt(thing, tile(8, y));
        runFor(0);
        EXPECT_THAT(takeMessages(), testing::HasSubstr(" hits the stallion."));
        EXPECT_EQ(thing->parent(), tile(3, y));
    }
}

TEST_F(Attacks, AMissileThatLeftInItsHolderIsNotThrown) {
    const Target bag = give(man, makeBag());
    const Target knife = melee("a heavy knife");
    bag->perform(msg_load, knife);
    man->perform(msg_readyMissile, knife);
    EXPECT_TRUE(man->getVal(val_missileReady));

    // Only the bag is dropped, with the knife still in it, yet the knife must no longer count as
    // ready.
    man->perform(msg_drop, bag);
    EXPECT_FALSE(man->getVal(val_missileReady));
    EXPECT_FALSE(man->perform(msg_throw, tile(5, 5)));
}

TEST_F(Attacks, ASmokeBombBurstsWhereItLands) {
    throwAt(rerollUntilNamed(makeAmmo(), "a smoke bomb"), tile(5, 1));
    runFor(0);
    // The cloud is the one thing on the square, so the bomb itself is gone.
    ASSERT_EQ(countIn(tile(5, 1)), 1);
    EXPECT_TRUE(tile(5, 1)->contents().front()->istype(tg_cloud));
}

TEST_F(Attacks, AFlightEndsInATrap) {
    const Target trap = put(makeTrap(), 3, 1);
    const Target shovel = melee("a shovel");
    throwAt(shovel, tile(6, 1));
    runFor(0);
    EXPECT_THAT(takeMessages(), testing::EndsWith(" is stuck!"));
    // The shovel lies in the trap at 3, not on the tile and not at its target at 6.
    EXPECT_EQ(shovel->parent(), trap);
}

TEST_F(Attacks, AFlightLeavesAloneWhatIsGoneOrTakenOrMerged) {
    const auto launch = [](const Target& thing, Point push) { launchFlight({.subject = thing}, at(5, 5), push); };
    const Target gone = put(melee("a shovel"), 5, 5);
    const Target taken = put(melee("an axe"), 5, 5);
    const Target twice = put(melee("a cutlass"), 5, 5);
    put(melee("a cutlass"), 7, 5);
    // Launching only starts the flights, and they move when runFor(0) runs, which leaves time to
    // take two of the things away. The cutlass is launched twice: the first flight brings it to
    // the one at (7, 5), where they become a stack of 2, and the second must then do nothing. The
    // axe must be able to stack again although its flight was cut off.
    for (const Target& thing : {gone, taken, twice}) launch(thing, {2, 0});
    launch(twice, {0, 3});
    gone->detach();
    give(man, taken);
    runFor(0);

    EXPECT_FALSE(gone->parent());
    EXPECT_EQ(taken->parent(), man);
    EXPECT_TRUE(taken->getVal(val_stacking));
    EXPECT_EQ(countIn(tile(7, 5)), 2);
}

TEST_F(Attacks, AFlightStopsAtTheEdgeOfTheWorld) {
    const Target shovel = melee("a shovel");
    Map::getTile({1, 1, 0})->perform(msg_take, shovel);
    // From (1, 1) a push of (-5, -5) has room for one diagonal step before the corner at (0, 0).
    launchFlight({.subject = shovel}, {1, 1, 0}, {-5, -5});
    runFor(0);
    EXPECT_EQ(shovel->getLocation(), Point3d(0, 0, 0));
}

TEST_F(Attacks, WhatStillFliesLandsBeforeAGameIsSaved) {
    const Target shovel = melee("a shovel");
    throwAt(shovel, tile(9, 1));
    // One event carries the shovel one square, from 1 to 2. landAllFlights() must put it down
    // there, far short of 9, and leave no event behind.
    runNextEvent();
    landAllFlights();
    EXPECT_TRUE(pendingEvents().isEmpty());
    EXPECT_EQ(shovel->parent(), tile(2, 1));
    EXPECT_TRUE(shovel->getVal(val_stacking));
}

} // namespace
