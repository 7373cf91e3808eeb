#include <set>

#include "creatures/coins.h"
#include "creatures/mount.h"
#include "objects/temp.h"
#include "support/stage.h"
#include "support/test_player.h"
#include "world/door.h"
#include "world/trap.h"

using testing::HasSubstr;
using testing::StartsWith;

namespace {

using Figures = Stage;
using Equipment = Stage;
using Actions = Stage;
using CreatureRecord = Stage;
using DamagedCreatureRecord = GameTest;

TEST_F(Figures, FollowFromTheSpecies) {
    struct Case {
        Species species;
        Query query;
        int expected;
    };
    const Case cases[] = {
        {Species::rat, val_defenceBase, 18},      // 10 + size 2 + coordination 5 + level 1
        {Species::rat, val_carriedWeight, 62},    // 125 * 50 / 100
        {Species::horse, val_weightInWater, 625}, // flesh floats: 3125 / 5
        {Species::rat, val_nutrition, 600},
        {Species::rat, val_foodClass, FoodClass::meat},
        {Species::cat, val_foodClass, FoodClass::predatorMeat},
        {Species::rat, val_fleshAndBlood, 1},
        {Species::miGo, val_fleshAndBlood, 0},
        {Species::human, val_worth, 16},     // 10 * 16 / 10
        {Species::shoggoth, val_worth, 279}, // 65 * (38 + 190 / 38) / 10
        {Species::wraith, val_worth, 2163},  // 35 * (18 + 600) / 10
        {Species::human, val_price, 160'000},
        {Species::rat, val_sortKey, 32 * 256 + 26},
        {Species::horse, val_notBurdened, 0}, // 360 against 625
        {Species::human, val_notBurdened, 1},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(make<Monster>(each.species)->getVal(each.query), each.expected) << "query " << each.query;
    }
}

TEST_F(Figures, GearCountsForWeightArmourAndSkillsButNotForFighting) {
    const Target man = extra(1, 1);
    const Target cuirass = garment("a cuirass");
    const Target goggles = garment("a pair of goggles");
    const Target musket = gun("a rifled musket", 0);
    man->perform(msg_wear, cuirass);
    man->perform(msg_wear, goggles);
    arm(man, musket);

    EXPECT_EQ(man->getVal(val_carriedWeight), 625 + 150 + 2 + 35);
    EXPECT_EQ(man->getCombatValues(CombatKind::meleeDefence)->damage[DamageType::pierce], 5);
    EXPECT_EQ(man->getCombatValues(CombatKind::rangedDefence)->accuracy, 15);
    EXPECT_EQ(man->getSkill(Skill::awareness, withAttribute), 5 + goggles->getSkill(Skill::awareness, withAttribute));
    EXPECT_EQ(man->getSkill(Skill::fighting, withAttribute), 5);
    EXPECT_EQ(man->getVal(val_rangedSpeed), 10);
    EXPECT_EQ(man->getVal(val_meleeSpeed), 0);

    EXPECT_FALSE(man->canAct(msg_tellsTime));
    man->perform(msg_wear, garment("a wristwatch"));
    EXPECT_TRUE(man->canAct(msg_tellsTime));
}

TEST_F(Figures, ANaturalRollIsCriticalOnlyOnTheSideItFallsOn) {
    const Target man = extra(1, 1);
    const auto outcomes = [&](int difficulty) {
        std::set<Check> seen;
        for (int roll = 0; roll < 300; ++roll) seen.insert(man->rollCheck(Skill::stealth, difficulty));
        return seen;
    };
    EXPECT_THAT(outcomes(26), testing::ElementsAre(Check::fumble, Check::failure));
    EXPECT_THAT(outcomes(25), testing::ElementsAre(Check::fumble, Check::failure, Check::triumph));
    EXPECT_THAT(outcomes(6), testing::ElementsAre(Check::success, Check::triumph));
}

TEST_F(Equipment, WieldingTellsWhatIsPutAway) {
    const Target player = put(makeBarePlayer(), 1, 1);
    const auto wield = [&](const Target& thing) {
        give(player, thing);
        takeMessages();
        EXPECT_TRUE(player->perform(msg_wield, thing));
        return takeMessages();
    };

    EXPECT_EQ(wield(melee("a shovel")), "You wield your shovel.");
    EXPECT_EQ(wield(melee("a cutlass")), "You pack away your shovel to draw your cutlass.");
    player->act(msg_switch);
    EXPECT_EQ(takeMessages(), "You now wield a cutlass as a secondary weapon.");
    wield(gun("a long pistol", 0));
    EXPECT_EQ(wield(melee("an axe")), "You holster your long pistol and sheathe your cutlass to wield your axe.");

    EXPECT_EQ(countIn(player), 3);
    EXPECT_FALSE(player.as<Creature>()->secondaryWeapon());
    EXPECT_FALSE(player->act(msg_switch));
    EXPECT_FALSE(player->perform(msg_wield, player.as<Creature>()->primaryWeapon()));
}

TEST_F(Equipment, APairFromOneStackFillsBothHands) {
    const Target man = extra(1, 1);
    const Target knives = give(man, stack(melee("a heavy knife"), 2));
    arm(man, knives, knives);

    const auto creature = man.as<Creature>();
    EXPECT_NE(creature->primaryWeapon(), creature->secondaryWeapon());
    EXPECT_EQ(creature->secondaryWeapon()->parent(), man);
    EXPECT_EQ(countIn(man), 0);
}

TEST_F(Equipment, MenuEntriesStandForTheirThingsAndBareHandsForNone) {
    const Target man = extra(1, 1);
    const Target knife = give(man, melee("a heavy knife"));
    man->perform(msg_wield, makeLabelled(knife, " (ready)"));
    EXPECT_EQ(man.as<Creature>()->primaryWeapon(), knife);
    takeMessages();

    const Target bareHands = makePlaceholder({'-', Colour::grey}, "bare hands");
    EXPECT_TRUE(man->perform(msg_wield, bareHands));
    EXPECT_EQ(takeMessages(), "The extra sheathes a heavy knife.");
    EXPECT_FALSE(man.as<Creature>()->primaryWeapon());
    EXPECT_TRUE(man->contents().contains(knife));
    EXPECT_EQ(countIn(man), 1);
    EXPECT_FALSE(man->perform(msg_wield, bareHands));
}

TEST_F(Equipment, WearingSwapsOutWhatCoversTheSamePlaces) {
    const Target man = extra(1, 1);
    const Target hat = garment("a cowboy hat");
    for (const Target& thing : {hat, garment("a waistcoat"), garment("a pleated skirt")}) man->perform(msg_wear, thing);
    EXPECT_EQ(takeMessages(), "");

    man->perform(msg_wear, put(stack(garment("a shabby suit"), 3), 1, 1));
    EXPECT_EQ(takeMessages(), "The extra swaps the waistcoat and the skirt for the suit.");
    EXPECT_EQ(man.as<Creature>()->wornThings().numData(), 2);
    EXPECT_EQ(countIn(man), 2);
    EXPECT_EQ(countIn(tile(1, 1)), 1 + 2);

    EXPECT_TRUE(man->perform(msg_takeOff, hat));
    EXPECT_FALSE(man->perform(msg_takeOff, hat));
    EXPECT_EQ(countIn(man), 3);
}

TEST_F(Equipment, ReloadingSharesTheBandolierBetweenBothGuns) {
    struct Case {
        int rounds, first, second, left;
    };
    for (const Case& each : {Case{20, 6, 6, 8}, Case{7, 6, 1, 0}, Case{4, 4, 0, 0}, Case{1, 1, 0, 0}}) {
        const Target man = make<Extra>("extra");
        const Target first = gun("a gilean sixgun", 0);
        const Target second = gun("a service revolver", 0);
        const Target bandolier = rerollUntilNamed(makeQuiver(), "a bandolier");
        arm(man, first, second);
        man->perform(msg_wear, bandolier);
        EXPECT_FALSE(man->act(msg_reload));
        ASSERT_TRUE(man->perform(msg_wear, roundsFor(first, each.rounds)));

        EXPECT_TRUE(man->canAct(msg_reload));
        EXPECT_TRUE(man->act(msg_reload));
        EXPECT_EQ(countIn(first), each.first);
        EXPECT_EQ(countIn(second), each.second);
        EXPECT_EQ(countIn(bandolier), each.left);
        EXPECT_FALSE(man->canAct(msg_reload));
    }
}

TEST_F(Equipment, AMountLeavesItsSquareAndGoesWithItsRider) {
    const Target man = extra(1, 1);
    const Target bicycle = withBrain(put(make<Mount>(Species::bicycle), 1, 1));
    man->perform(msg_mount, bicycle);
    man->perform(msg_mount, make<Mount>(Species::bicycle));
    EXPECT_EQ(takeMessages(), "The extra mounts the bicycle.  You are already mounted.");
    EXPECT_EQ(countIn(tile(1, 1)), 1);

    put(man, 5, 5);
    runFor(100);
    EXPECT_EQ(bicycle->parent(), man);

    man->perform(msg_dismount, bicycle);
    man->perform(msg_dismount, bicycle);
    EXPECT_EQ(takeMessages(), "The extra dismounts the bicycle.  You are not mounted.");
    EXPECT_EQ(bicycle->parent(), tile(5, 5));
    EXPECT_FALSE(man->getTarget(rel_mount));
}

TEST_F(Actions, PayingSpendsTheSmallestSumsFirst) {
    struct Case {
        int dollars, cents;
        bool paid;
        int centsLeft, piecesLeft;
    };
    // The price is $1.20.
    for (const Case& each : {Case{1, 50, true, 30, 30}, Case{5, 0, true, 380, 3 + 80}, Case{3, 130, true, 310, 3 + 10},
                             Case{1, 19, false, 119, 20}}) {
        const Target man = make<Extra>("extra");
        giveMoney(man, fromDollars(each.dollars));
        if (each.cents > 0) give(man, makeCents(each.cents));
        const Target ware = garment("a pith helmet");
        ASSERT_EQ(ware->getVal(val_price), fromCents(120));
        EXPECT_FALSE(man->perform(msg_pay, ware));

        ware->perform(msg_setOwner, make<Extra>("keeper"));
        EXPECT_EQ(man->perform(msg_pay, ware), each.paid);
        EXPECT_EQ(man->getVal(val_money), fromCents(each.centsLeft));
        EXPECT_EQ(countIn(man), each.piecesLeft);
    }
}

TEST_F(Actions, PickingUpPutsTheWordAfterAPronoun) {
    const Target player = put(makeBarePlayer(), 1, 1);
    const Target shovel = put(melee("a shovel"), 1, 1);
    takeMessages();
    player->perform(msg_pickUp, shovel);
    player->perform(msg_drop, shovel);
    EXPECT_EQ(shovel->parent(), tile(1, 1));
    player->perform(msg_pickUp, shovel);
    EXPECT_EQ(takeMessages(), "You pick up the shovel.  You pick it up.");
}

TEST_F(Actions, AShopSeesWhatIsDroppedInItEvenPartOfAStack) {
    const Target man = extra(1, 1);
    const Target shop = premisesOf(extra(2, 2));
    man->perform(msg_drop, give(man, melee("a shovel")));
    man->perform(msg_drop, give(man, makeDollars(9))->detach(4));
    EXPECT_EQ(shop.as<Premises>()->arrivals, 1 + 4);
    EXPECT_EQ(countIn(man), 5);
}

TEST_F(Actions, MeatTastesOfItsSpeciesToThePlayerAlone) {
    const Target player = put(makeBarePlayer(), 1, 1);
    const auto meal = [](const Target& eater, Species species) {
        const Target body = make<Monster>(species, Sex::male);
        EXPECT_FALSE(eater->canPerform(msg_eat, body));
        kill(body);
        put(body, 2, 2);
        takeMessages();
        EXPECT_TRUE(eater->canPerform(msg_eat, body));
        eater->perform(msg_eat, body);
        EXPECT_FALSE(body->parent());
        EXPECT_THAT(due(body, msg_any), testing::IsEmpty());
        return takeMessages();
    };

    EXPECT_THAT(meal(player, Species::horse), StartsWith("You eat the dead stallion.  This meat tastes dry."));
    EXPECT_THAT(meal(player, Species::human), HasSubstr("Cannibal!  This dead man tastes awful."));
    EXPECT_THAT(meal(player, Species::triffid), HasSubstr("This cattle food tastes awful."));
    EXPECT_EQ(meal(extra(3, 3), Species::horse), "The extra eats the dead stallion.");
}

TEST_F(Actions, DrinkingFromAStackEmptiesOneBottleAndKeepsIt) {
    const Target man = extra(1, 1);
    const Target bottle = makeBottle();
    bottle->perform(msg_load, makeFluid(Material::water));
    man->perform(msg_quaff, give(man, stack(bottle, 3)));

    ASSERT_EQ(man->contents().numData(), 2);
    EXPECT_EQ(man->contents().front()->getCount(), 2);
    EXPECT_TRUE(man->contents().back()->getVal(val_isEmpty));
}

TEST_F(Actions, ReadingAndApplyingUseNothingUp) {
    const Target player = put(makeBarePlayer(), 1, 1);
    const Target books = give(player, stack(makeBook(), 2));
    const Target scopes = give(player, stack(rerollUntilNamed(makeScope(), "a gilded spyglass"), 2));
    takeMessages();

    player->perform(msg_read, books);
    EXPECT_THAT(takeMessages(), StartsWith("You "));
    player->perform(msg_apply, scopes);
    EXPECT_EQ(scopes->getLabel(), "2 telescopes");
    EXPECT_EQ(countIn(player), 4);
}

TEST_F(Actions, ChecksDecideWhetherDoorsOpenAndTrapsAreFoundAndDisarmed) {
    const Target man = extra(1, 1);
    const Target door = put(makeDoor(), 2, 1);
    const Target trap = put(makeTrap(), 1, 2);
    StatBlock& stats = man.as<Extra>()->stats;

    stats.strength = stats.perception = stats.knowledge = -30;
    EXPECT_FALSE(man->perform(msg_open, door));
    man->perform(msg_search, trap);
    EXPECT_FALSE(man->perform(msg_disarmTrap, trap));
    EXPECT_EQ(takeMessages(), "The extra fails to open the door.  The extra fails to disarm the bear trap.");

    stats.strength = stats.perception = stats.knowledge = 30;
    EXPECT_FALSE(man->perform(msg_search, trap));
    EXPECT_THAT(takeMessages(), testing::MatchesRegex("The extra finds a bear trap.*to disarm traps.*to search.*"));
    EXPECT_TRUE(man->perform(msg_disarmTrap, trap));
    EXPECT_TRUE(trap->canAct(msg_opened));
    EXPECT_TRUE(man->perform(msg_open, door));
    EXPECT_TRUE(door->canAct(msg_closed));
}

TEST_F(Actions, ABodyInADoorwayLeavesTheBumpToTheDoor) {
    kill(beast(Species::cat, 2, 1));
    const Target door = put(makeDoor(), 2, 1);
    tile(2, 1)->perform(msg_bump, put(makeBarePlayer(), 1, 1));
    EXPECT_TRUE(door->canAct(msg_closed));
}

TEST_F(CreatureRecord, ComesBackWithWhatItWearsWieldsAndRides) {
    for (const bool isMount : {false, true}) {
        Target rider =
            isMount ? make<Mount>(Species::mechanicalBull) : withBrain(make<Monster>(Species::horse, Sex::female));
        arm(rider, melee("a cutlass"), gun("a long pistol", 3));
        rider->perform(msg_wear, garment("a cowboy hat"));
        rider->perform(msg_mount, make<Mount>(Species::bicycle));
        give(rider, makeDollars(4));
        hurt(rider, 5);
        const String label = rider->getLabel();
        const int health = rider->getVal(val_health);

        rider = throughTheSwapFiles(rider);
        const auto creature = rider.as<Creature>();
        EXPECT_EQ(rider->getLabel(), label);
        EXPECT_EQ(rider->getVal(val_health), health);
        EXPECT_EQ(rider->getVal(val_money), fromDollars(4));
        EXPECT_EQ(creature->primaryWeapon()->getLabel(), "a cutlass");
        EXPECT_EQ(countIn(creature->secondaryWeapon()), 3);
        EXPECT_EQ(creature->getController().isNull(), isMount);
        EXPECT_EQ(due(rider, msg_heal), std::vector{250}); // 500 / knowledge 2
        for (const Target& thing : {creature->primaryWeapon(), creature->secondaryWeapon(), rider->getTarget(rel_mount),
                                    creature->wornThings().front()}) {
            EXPECT_EQ(thing->parent(), rider);
        }
    }
}

TEST_F(CreatureRecord, AStaleWornFileIsIgnored) {
    Target man = make<Monster>(Species::human);
    man->perform(msg_wear, garment("a cowboy hat"));
    man = throughTheSwapFiles(man);
    man->perform(msg_takeOff, man.as<Creature>()->wornThings().front());
    man = throughTheSwapFiles(man);
    EXPECT_TRUE(man.as<Creature>()->wornThings().isEmpty());
    EXPECT_EQ(countIn(man), 1);
}

TEST_F(DamagedCreatureRecord, ASpeedThatCouldNotPaceTurnsIsDamage) {
    for (const int speed : {0, 101}) {
        const Target man = make<Extra>("extra");
        man.as<Extra>()->stats.speed = speed;
        Writer record;
        man->save(record);
        ObjectReader in(Reader("body", record.bytes()), Serial(1));
        EXPECT_EXIT(Monster{in}, testing::ExitedWithCode(1), "body.*speed");
    }
}

TEST_F(CreatureRecord, ACloneHasGearOfItsOwn) {
    const Target man = withBrain(beast(Species::human, 1, 1));
    arm(man, melee("a cutlass"));
    const Target twin = man->clone();
    const Target cutlass = twin.as<Creature>()->primaryWeapon();
    EXPECT_NE(cutlass, man.as<Creature>()->primaryWeapon());
    EXPECT_EQ(cutlass->parent(), twin);
    EXPECT_FALSE(twin.as<Creature>()->getController());
}

TEST_F(CreatureRecord, ChangingSpeciesKeepsWoundsAndNeverRaisesTheDead) {
    const Target cat = beast(Species::cat, 1, 1);
    hurt(cat, 2);
    EXPECT_TRUE(cat.as<Creature>()->setSpecies(Species::horse));
    EXPECT_EQ(cat->getVal(val_health), 28);

    const Target body = make<Extra>("extra");
    body.as<Extra>()->stats.health = -3;
    EXPECT_FALSE(body.as<Creature>()->setSpecies(Species::shoggoth));
    EXPECT_TRUE(body.as<Creature>()->setSpecies(Species::ironGiant));
    EXPECT_EQ(body->getVal(val_health), 0);
    EXPECT_EQ(body->getImage(), (Image{'%', Colour::grey}));
}

TEST_F(CreatureRecord, AMutationThatKillsIsADeathLikeAnyOther) {
    const Target giant = withBrain(beast(Species::ironGiant, 1, 1));
    const Target shovel = give(giant, melee("a shovel"));
    hurt(giant, 67);
    takeMessages();
    giant->act(msg_mutate);

    EXPECT_THAT(takeMessages(), StartsWith("The iron giant turns into a "));
    EXPECT_FALSE(giant->getVal(val_alive));
    EXPECT_EQ(shovel->parent(), tile(1, 1));
    runFor(4000);
    EXPECT_FALSE(giant->parent());
}

} // namespace
