/*
 * Tests the player as the person at the keyboard meets him: through status rows, messages, hunger,
 * questions, death and the save files. The tests send him messages, run the timeline where time
 * matters, and compare the fake terminal's rows or the drained message text with what is expected.
 * Much of the state is global, such as thePlayer, playerLevel, sightRange, helpHints and
 * gameState, so several tests set or reset it by hand before they act. Hunger is read from the one
 * msg_hunger event that waits in the queue.
 */
#include "creatures/player.h"

#include "core/allocation.h"
#include "core/save_files.h"
#include "creatures/brain.h"
#include "creatures/human.h"
#include "creatures/monster.h"
#include "player_scene.h"
#include "world/stairs.h"

namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

class ThePlayer : public PlayerScene {
protected:
    // Finds the first queued hunger event of the player and gives the time from now until it is
    // due. Without such an event the answer is -1, which is what a dead player should show.
    static int secondsUntilHungrier() {
        for (const ev_Handle& event : pendingEvents()) {
            if (event->matches(thePlayer, msg_hunger)) return static_cast<int>(event->time - currentTime());
        }
        return -1;
    }

    // Gold sovereigns weigh 1 each.
    Target giveWeight(int weight) const { return give(make<Quantity>(makeMoney(Material::gold), weight)); }

    static Target bottleOfWater() {
        const Target bottle = makeBottle();
        // Empties the bottle first, so that the water is all there is to drink.
        bottle->clearInventory();
        bottle->perform(msg_take, makeFluid(Material::water));
        return bottle;
    }

    // The food goes into the player's hands before he eats it.
    void eat(const char* name) const { player->perform(msg_eat, give(food(name))); }
};

TEST_F(ThePlayer, HasThreeStatusRows) {
    enter();
    give(make<Quantity>(makeMoney(Material::silver), 7));
    EXPECT_EQ(terminal.row(23), "Ike the Unknown          Empty handed");
    EXPECT_EQ(terminal.row(24), "Crd:5  Per:5  Str:5  Tuf:5  Wil:5  Kno:5  Con:5  Spd:5");
    EXPECT_EQ(terminal.row(25), "HP: 18/18   Exp: 1/0      $:7c");
    EXPECT_EQ(terminal.colourAt(5, 25), Colour::green);

    player->perform(msg_wield, give(melee("a machete")));
    player->act(msg_switch);
    // The 2 marks the second place: the switch moved the machete there and left the first one
    // empty.
    EXPECT_THAT(terminal.row(23).substr(25), StartsWith("2 a "));
}

TEST_F(ThePlayer, LongWeaponNamesEndWithinTheRow) {
    enter(makeTestPlayer(ClassId::engineer));
    const Target bag = give(makeBag());
    bag->perform(msg_load, clothing("a pair of understudded boots"));
    player->act(msg_switch);
    player->perform(msg_wield, bag);

    EXPECT_THAT(terminal.row(23).substr(25), StartsWith("1 a bag [contains a pair o.. 2 a "));
    // Both names share what is left of the row after column 25, so each is cut with two dots. The
    // row stops at 79 characters and the one below it is untouched.
    EXPECT_THAT(terminal.row(23), EndsWith(".."));
    EXPECT_EQ(terminal.row(23).size(), 79U);
    EXPECT_THAT(terminal.row(24), StartsWith("Crd:"));
}

TEST_F(ThePlayer, IsSlowedByWhatHeCarries) {
    // At strength 5 the unit is 625, which is also what the body weighs.
    const struct {
        // Both limits are inclusive: 625 is still unstressed and 1250, twice the unit, is not yet
        // overloaded. In between the speed falls with what is left of the second unit; at 1000
        // that is 250 of 625, two fifths, and he keeps 2 of his 5. It does not fall below 1, even
        // when he is overloaded.
        int load;
        int speed;
        const char* rowEnd;
    } cases[] = {
        {625, 5, "$6.25"}, {626, 5, "Stressed"}, {1000, 2, "Stressed"}, {1250, 1, "Stressed"}, {1251, 1, "Overloaded!"},
    };
    enter();
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.load);
        const Target load = giveWeight(expected.load);
        EXPECT_EQ(player->getVal(val_speed), expected.speed);
        EXPECT_THAT(terminal.row(25), EndsWith(expected.rowEnd));
        // Dropping the load must restore speed and row in full, or the next case would start from
        // a wrong state.
        player->perform(msg_drop, load);
        EXPECT_EQ(player->getVal(val_speed), 5);
        EXPECT_THAT(terminal.row(25), EndsWith("$:$0"));
    }
}

TEST_F(ThePlayer, StarvesWhenUnfed) {
    enter();
    // Hunger comes at 5000 and starvation 20000 later. One second earlier there must be no message
    // yet.
    runFor(4999);
    EXPECT_EQ(takeMessages(), "");
    runFor(1);
    EXPECT_EQ(takeMessages(), "You are now hungry.");
    EXPECT_TRUE(terminal.shows("Hungry"));
    runFor(20000);
    EXPECT_EQ(takeMessages(), "<!You are now starving!>");

    terminal.type(" ");
    // Runs until the game ends by itself, with the blank typed above as the one key that dying may
    // use.
    runTimeline();
    EXPECT_EQ(currentTime(), 35010U);
    EXPECT_EQ(terminal.row(1), "You die of hunger.");
    EXPECT_EQ(gameState, GameState::dead);
    EXPECT_EQ(secondsUntilHungrier(), -1);
}

TEST_F(ThePlayer, EatsHisWayBackThroughTheStagesOfHunger) {
    enter();
    runFor(25000); // starving, with 10000 seconds to live
    takeMessages();
    // Drops the messages before each pudding, so that the result holds just what the last one
    // brought about.
    const auto afterPuddings = [&](int count) { // 3500 seconds each
        for (; count > 0; --count) {
            takeMessages();
            eat("a pudding");
        }
        return takeMessages();
    };
    EXPECT_THAT(afterPuddings(1), EndsWith("You are still hungry."));
    // Counted in seconds left to live, he starves below 10000, is hungry below 30000 and is full
    // above 70000. The first pudding makes 13500, which is 3500 above starvation. Five more make
    // 31000, 1000 above hunger, and twelve more make 73000, 3000 above the line for being full.
    EXPECT_EQ(secondsUntilHungrier(), 3500);
    EXPECT_THAT(afterPuddings(5), EndsWith("You are no longer hungry."));
    EXPECT_EQ(secondsUntilHungrier(), 1000);
    EXPECT_THAT(afterPuddings(12), EndsWith("<-You are full.>"));
    EXPECT_EQ(secondsUntilHungrier(), 3000);
    EXPECT_TRUE(terminal.shows("Full"));
    EXPECT_THAT(afterPuddings(1), EndsWith("<-You cannot eat another mouthful!>"));
    // Another whole pudding would make 76500, but he stops at 76000. That is why 6000 seconds
    // bring him exactly to 70000, with 40000 to go until he is hungry.
    runFor(6000);
    EXPECT_EQ(takeMessages(), "You are no longer full.");
    EXPECT_EQ(secondsUntilHungrier(), 40000);
}

TEST_F(ThePlayer, MayEatInTheVerySecondThatHungerIsDue) {
    enter();
    // The event that enter() left in the queue has to go first, or there would be two chains of
    // hunger.
    unscheduleAction(player, msg_hunger);
    scheduleAction(player, msg_hunger, 0);
    eat("a pudding");
    EXPECT_EQ(secondsUntilHungrier(), 3500);
}

TEST_F(ThePlayer, IsNourishedByTheFluidInABottle) {
    enter();
    const Target bottle = give(bottleOfWater());
    player->perform(msg_quaff, bottle);
    EXPECT_EQ(secondsUntilHungrier(), 6000);
    player->perform(msg_quaff, bottle);
    EXPECT_EQ(secondsUntilHungrier(), 6000) << "it was empty";
    // One draught empties one bottle of the three, so this adds 1000 and not 3000.
    player->perform(msg_quaff, give(make<Quantity>(bottleOfWater(), 3)));
    EXPECT_EQ(secondsUntilHungrier(), 7000);
}

TEST_F(ThePlayer, IsAskedBeforeStrikingThePeaceful) {
    enter();
    const Target cow = put(make<Monster>(Species::cow), 6, 5);
    giveBrain({.image = {}, .subject = cow});
    terminal.then([&] { EXPECT_TRUE(terminal.shows("Peaceful Target!")); });
    // The first bump ends in a refusal, and the y at the end of the keys lets the second one
    // through. The creature that is struck receives msg_bump, and the one that strikes is its
    // argument.
    terminal.type("x\ry");
    EXPECT_FALSE(cow->perform(msg_bump, player));
    EXPECT_EQ(takeMessages(), "");
    EXPECT_TRUE(cow->perform(msg_bump, player));
    EXPECT_THAT(takeMessages(), StartsWith("You "));

    const Target wolf = put(make<Monster>(Species::wolf), 4, 5);
    giveBrain({.image = {}, .subject = wolf});
    EXPECT_TRUE(wolf->perform(msg_bump, player)) << "no key is left for a question";
}

TEST_F(ThePlayer, TakesStairsAndSeesLessBelow) {
    helpHints[Hint::map] = true;
    // Uses put() directly, because enter() would drain the hint that is to be checked here.
    player = put(makeBarePlayer(), 5, 5);
    EXPECT_EQ(takeMessages(), "<?Press '\\M' to view the territory map.>");
    EXPECT_EQ(sightRange, 10);
    const Target smoke = put(makeCloud(Material::smoke), 7, 5);

    EXPECT_TRUE(player->perform(msg_dismount, put(makeStairs(-1), 5, 5)));
    EXPECT_FALSE(smoke->parent()) << "it went with its level";
    EXPECT_EQ(player->getLocation(), at(5, 5, -1));
    EXPECT_EQ(playerLevel, Point3d(40, 10, -1));
    EXPECT_EQ(sightRange, 5);
    EXPECT_EQ(shownAt(at(5, 5, -1)).glyph, '@');
    // Nightfall is sent both below and above ground, and only above is it told.
    Player::get()->daylight(DayPhase::night);
    EXPECT_EQ(takeMessages(), "");

    player->perform(msg_mount, put(makeStairs(0), 5, 5, -1));
    EXPECT_EQ(player->getLocation(), at(5, 5));
    EXPECT_EQ(sightRange, 10);
    Player::get()->daylight(DayPhase::night);
    EXPECT_EQ(takeMessages(), "The sun sets.");
}

TEST_F(ThePlayer, FirstViewOfAGameIgnoresWhereTheLastOneEnded) {
    // A depth left over from an earlier game. If the first view trusted it, he would see as little
    // as underground, 5 squares instead of 10.
    playerLevel = {3, 3, -4};
    enter();
    EXPECT_EQ(sightRange, 10);
}

TEST_F(ThePlayer, KeepsAPaceAndHisSignWhateverHeTurnsInto) {
    enter(makeTestPlayer());
    // An endless supply of blanks, since the number of prompts in 400 changes is not known
    // beforehand.
    terminal.keySource = [] { return Key::space; };
    int timesHuman = 0;
    for (int change = 0; change < 400; ++change) {
        player->act(msg_mutate);
        ASSERT_GE(player->getVal(val_speed), 1);
        if (player->getVal(val_kind) != static_cast<int>(Species::human)) continue;
        ++timesHuman;
        EXPECT_EQ(shownAt(at(5, 5)).glyph, '@');
    }
    // Shows that the check of the sign was reached at all, as the loop skips it for other species.
    EXPECT_GT(timesHuman, 0);
}

TEST_F(ThePlayer, RemarksOnWearingWomensClothing) {
    enter(makeTestPlayer());
    const Target garment = makeClothing();
    while (garment->getVal(val_sex) != static_cast<int>(Sex::female)) garment->act(msg_mutate);
    player->perform(msg_wear, give(garment));
    EXPECT_THAT(takeMessages(), testing::ContainsRegex("(new woman!|fit you very well.|parents would think.)$"));
    player->perform(msg_takeOff, garment);
    EXPECT_EQ(takeMessages(), "");
}

TEST_F(ThePlayer, RepliesAsWellAsHisWillpowerAllows) {
    const std::pair<Species, const char*> cases[] = {{Species::cat, "You can't think of anything to say."},
                                                     {Species::human, "You discuss the weather."},
                                                     {Species::miGo, "You respond wittily."}};
    enter();
    // The three bodies stand for a low, a middling and a high willpower, and each gets its own
    // reply.
    for (const auto& [body, reply] : cases) {
        Player::get()->setSpecies(body);
        player->act(msg_chattedTo);
        EXPECT_EQ(takeMessages(), reply);
    }
}

TEST_F(ThePlayer, IsToldOnceToRest) {
    enter();
    helpHints[Hint::rest] = true;
    // Single points bring him down to 9, half of his 18, step by step. The hint must come once in
    // all that time, and nothing else may be said.
    const AttackRecord scratch{
        .values = CombatValues::single(DamageType::cut, 1, Element::physical, 100), .attacker = {}, .weapon = {}};
    while (player->getVal(val_health) > 9) player->takeDamage(scratch);
    EXPECT_EQ(takeMessages(), "<?Press '\\R' to rest and recuperate.>");
    EXPECT_EQ(terminal.colourAt(6, 25), Colour::red);
}

TEST_F(ThePlayer, DeathNamesItsCause) {
    enter();
    const Target bandit = put(makeHuman(HumanType::bandit), 6, 5);
    AttackRecord mutation = fatalBlow(player);
    mutation.deathVerb = "mutated";
    const std::pair<AttackRecord, std::string> cases[] = {
        {fatalBlow(bandit), "You were slaughtered by " + labelOf(bandit) + "."},
        {mutation, "You mutated yourself."},
        {fatalBlow(), "You were slaughtered."},
    };
    for (const auto& [attack, line] : cases) {
        // The same player dies in each round, so the game has to be set running again and the
        // history emptied, or the next blow would tell nothing.
        gameState = GameState::running;
        resetMessages();
        terminal.type(" ");
        player->takeDamage(attack);
        player->takeDamage(attack); // a second blow of the same event tells nothing more
        EXPECT_EQ(history(), "<!You die.>  So long Ike.  " + line);
        EXPECT_EQ(gameState, GameState::dead);
        EXPECT_FALSE(isActionScheduled(player, msg_any));
    }
}

TEST_F(ThePlayer, IsHuntedDownAndPutAwayWithoutALeak) {
    terminal.keySource = [] { return Key::space; };
    // A function of its own, so that the handles to the brain and the bear are gone before the
    // memory is counted.
    const auto playAndDie = [&] {
        enter(makeTestPlayer(ClassId::priest));
        const Target keyboard = make<Brain>(ActorInit{.image = {}, .subject = player});
        Player::get()->setController(keyboard);
        giveBrain({.image = {}, .subject = put(make<Monster>(Species::grizzlyBear), 6, 5)});
        runTimeline();
        EXPECT_THAT(history(), HasSubstr("grizzly bear"));
        EXPECT_LT(player->getVal(val_health), 1);
        EXPECT_EQ(player->getLocation(), at(5, 5));
        EXPECT_TRUE(Player::get()->primaryWeapon()) << "nothing is dropped";
        EXPECT_FALSE(Player::get()->getController());
    };
    Map::clear();
    // Counted with the map cleared and before the new world begins, so that everything the game
    // adds has to be given back.
    const auto before = allocationCounts().outstanding();
    Map::beginWorld();
    playAndDie();
    // The fixture's handle would keep the player alive beyond Player::release(), and he would be
    // counted as a leak.
    player = {};
    tearingDown = true;
    resetMessages();
    Map::save();
    saveTimeline();
    Player::release();
    freeAllObjects();
    Name::saveCounter();
    discardSaveFiles();
    EXPECT_EQ(allocationCounts().outstanding(), before);
}

using DamagedPlayerFile = GameTest;

TEST_F(DamagedPlayerFile, NamesSomethingThatIsNoPlayer) {
    Writer damaged;
    // A valid level position followed by a bag where the player should be. loadPlayerLevel() gets
    // past the position, and the fault shows when Player::get() reads the object.
    damaged.point3d({40, 10, 0});
    makeBag().save(damaged);
    writeSaveFile(savePath("player.lev"), damaged);
    loadPlayerLevel();
    EXPECT_EXIT(Player::get(), testing::ExitedWithCode(1), "player.lev.*impossible player");
}

TEST_F(ThePlayer, ComesBackFromTheFilesAsHeWas) {
    player = makeTestPlayer(ClassId::deserter, "<Ike>");
    // The keeper is carried by the player, so that the owner of the unpaid ware is saved along
    // with it.
    const Target keeper = give(makeHuman(HumanType::salesman));
    const Target ware = melee("a stiletto");
    ware->perform(msg_setOwner, keeper);
    player->perform(msg_addUnpaid, give(ware));
    player->act(msg_hunger);
    // An unusual value that has to survive as well: it is behind the search radius of -1 below.
    player->changeSkill(Skill::awareness, -2);
    playerLevel = {12, 3, -2};
    const std::string status = terminal.text();
    const std::size_t worn = Player::get()->wornThings().numData();

    player = {};
    Player::release();
    EXPECT_FALSE(thePlayer);
    freeAllObjects();
    // Position and screen are wiped, so that what is compared below can only have come from the
    // files.
    playerLevel = {};
    clearScreen();

    loadPlayerLevel();
    Player::get()->drawStatus();
    EXPECT_EQ(terminal.text(), status);
    EXPECT_EQ(playerLevel, Point3d(12, 3, -2));
    EXPECT_EQ(Map::currentDepth(), -2);
    EXPECT_EQ(Player::get()->wornThings().numData(), worn);
    EXPECT_EQ(thePlayer->getSkill(Skill::fighting, skillAlone), 1);
    EXPECT_EQ(thePlayer->getVal(val_searchRadius), -1);
    // A thing on the bill is one that can be taken off it, which needs no look at the bill itself.
    const auto isUnpaid = [](const Target& thing) { return thePlayer->canPerform(msg_removeUnpaid, thing); };
    EXPECT_EQ(std::ranges::count_if(thePlayer->contents(), isUnpaid), 1);
}

} // namespace
