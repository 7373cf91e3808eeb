/*
 * Checks what passes in a turn: how long commands take, who else gets to act, and what is
 * reported, searched, unloaded or saved on the way. Most tests start on bare sand, so that only
 * what they put down can matter. They lean on two helpers: play returns the messages of its keys,
 * and timeOf returns the game time that went by. Hints are switched on by hand where a text
 * contains one, because a hint is given once and then goes off.
 */
#include "creatures/player.h"
#include "items/makers.h"
#include "play/staging.h"
#include "screen/options.h"
#include "support/whole_game.h"
#include "world/door.h"
#include "world/map.h"
#include "world/stairs.h"

namespace {

using testing::HasSubstr;

using Turns = WholeGame;

Target hiddenDoor() {
    return make<Door>(DoorRequest{.hidden = true});
}

TEST_F(Turns, EachCommandTakesItsTime) {
    startOnSand();
    const int speed = thePlayer->getVal(val_speed);
    const struct {
        const char* keys;
        int effort;
    } cases[] = {{"5", 100}, {".", 100},   {"s", 100}, {"R", 1000},  {"l", 100},   {"p", 0},     {"L", 0},
                 {"~", 0},   {"E", 0},     {"z", 0},   {"@\033", 0}, {"M\033", 0}, {"?\033", 0}, {"S\033", 0},
                 {"/l.", 0}, {"m\033", 0}, {"ol", 0},  {"f\033", 0}, {"t\033", 0}, {">", 0}};
    // The time is the effort divided by the speed in whole numbers: at a speed of 10, an effort of
    // 100 would take 10. Keys that open a window end with Escape, so the next case starts from the
    // map.
    for (const auto& [keys, effort] : cases) EXPECT_EQ(timeOf(keys), effort / speed) << keys;
}

TEST_F(Turns, AFreeCommandGivesNobodyElseATurn) {
    startOnSand();
    const Target wolf = put(make<Monster>(Species::wolf), {5, 0});
    // With no delay the wolf is ready to move at once. If it stays put through three free
    // commands, none of them let time pass, and a single turn is then enough to move it.
    giveBrain({.subject = wolf, .delay = 0});
    const Point3d lair = wolf->getLocation();
    play("LLL");
    EXPECT_EQ(wolf->getLocation(), lair);
    play("5");
    EXPECT_NE(wolf->getLocation(), lair);
}

TEST_F(Turns, BeingHurtCutsARestShort) {
    startOnSand();
    // The action comes due 7 into a rest that would otherwise take an effort of 1000. The last
    // rest shows that nothing of the interruption is left over.
    scheduleAction(Player::get()->getController(), msg_actNow, 7);
    EXPECT_EQ(timeOf("R"), 7);
    EXPECT_EQ(timeOf("5"), turnTime()); // the turn that was cut short does not come as well
    EXPECT_EQ(timeOf("R"), timeTaken(thePlayer, 1000));
}

TEST_F(Turns, ThingsUnderfootAreReportedOnceAfterAStep) {
    startOnSand();
    helpHints[Hint::pickUp] = true;
    put(rerollUntilNamed(makeMelee(), "a machete"), {1, 0});
    // The stairs share the square with the cutlass and are described first, hence the "also". The
    // hint was used up on the machete, so this message ends without it.
    put(makeStairs(-1), {2, 0});
    put(rerollUntilNamed(makeMelee(), "a cutlass"), {2, 0});

    EXPECT_EQ(play("l"), "You see here a machete.  Press ',' to pick up items.");
    EXPECT_EQ(play("5"), "");
    EXPECT_THAT(play("l"), testing::EndsWith("You also see here a cutlass."));
}

TEST_F(Turns, SearchingReachesAsFarAsTheAwarenessInUse) {
    startOnSand();
    // The reach is one more than the awareness in use, not the level of the skill. With none in
    // use the search covers (1, 1) but not (2, -2), despite a level of 30; with 1 in use it covers
    // both. A door that can still be revealed has not been found.
    thePlayer->changeSkill(Skill::awareness, 30);
    const Target near = put(hiddenDoor(), {1, 1});
    const Target far = put(hiddenDoor(), {2, -2});
    EXPECT_THAT(play("s"), HasSubstr("You find"));
    EXPECT_FALSE(near->canAct(msg_reveal));
    EXPECT_TRUE(far->canAct(msg_reveal));

    Player::get()->setSkillBase(Skill::awareness, 1);
    play("L");
    EXPECT_TRUE(far->canAct(msg_reveal)) << "only the passing of time brings a passive search";
    EXPECT_THAT(play("5"), HasSubstr("You find"));
}

TEST_F(Turns, DistantLevelsAreUnloadedOnceThereAreTooMany) {
    startOnSand();
    // Loads one level after another until the limit is reached. At the limit, with 31 loaded,
    // nothing is unloaded yet.
    for (int x = 0; Map::markLoaded(OFF_MAP) < Map::maxLoadedLevels; ++x) Map::getLevelHandle({x, 0, -5}).getLevel();
    play("L");
    EXPECT_EQ(Map::markLoaded(OFF_MAP), 31);

    // One level beyond the limit sets off the unloading, which goes well below it, to 15 or fewer,
    // so it is not needed again at the next level.
    Map::getLevelHandle({0, 0, -6}).getLevel();
    play("L");
    EXPECT_LE(Map::markLoaded(OFF_MAP), 15);
    EXPECT_FALSE(terminal.shows("Caching"));
}

TEST_F(Turns, TooManyLevelsDoNotDisturbTheSaving) {
    startOnSand();
    const Point3d location = here();
    // Forty levels are more than the limit, and no key is played in between, so all of them are
    // still loaded when Q begins to save.
    for (int x = 0; x < 40; ++x) Map::getLevelHandle({x, 0, -5}).getLevel();
    play("Q");
    ASSERT_TRUE(game->isOver());
    restore();
    EXPECT_EQ(here(), location);
}

TEST_F(Turns, KeysWithoutAUseSaySo) {
    startOnSand();
    helpHints[Hint::help] = true;
    // The hint about '?' is given with the first useless key only, which is why the text for Tab
    // is shorter.
    EXPECT_EQ(play("E"),
              "Key 'E' (\"etch\") not yet implemented or means nothing in this context.  Press '?' for help.");
    EXPECT_EQ(play(Key::tab), "Key 'Tab' (\"tab\") not yet implemented or means nothing in this context.");
    for (const int key :
         {int{'V'}, int{'A'}, Key::enter, Key::space, Key::escape, Key::backspace, int{Key::insert}, int{Key::del}}) {
        EXPECT_THAT(play(key), HasSubstr("not yet implemented")) << key;
    }
    EXPECT_EQ(play(Key::other), "Illegal command: 66");
}

TEST_F(Turns, TheHistoryKeepsMessagesButNotPrompts) {
    startOnSand();
    // The o asks for a direction, l answers it and P opens the history. The question was on the
    // screen a moment before, so its absence shows that it was not recorded.
    play("olP");
    EXPECT_TRUE(terminal.shows("You see nothing to open there."));
    EXPECT_FALSE(terminal.shows("Which direction?"));
}

TEST_F(Turns, KeyHelpListsTheCommandsUntilEscape) {
    startOnSand();
    play("?\r");
    EXPECT_TRUE(terminal.shows("b South West - Movement key."));
    // The E key has no use, so the list leaves it out.
    EXPECT_FALSE(terminal.shows("Etch"));
    // The list is longer than its window, and the last commands come into sight only at its end.
    play(Key::end);
    play(Key::down);
    EXPECT_TRUE(terminal.shows("P Messages - View recent messages."));
    EXPECT_TRUE(terminal.shows("> Descend - Descend a staircase; Select the ground."));
    play("\033");
    EXPECT_FALSE(terminal.shows("Key Help"));
}

TEST_F(Turns, TheSheetAndTheWildernessMapCoverTheViewUntilTheyAreClosed) {
    startOnSand();
    // The view is kept as text before any window opens, so anything a closed window leaves behind
    // on the map shows up as a difference.
    const std::string view = terminal.textIn(mapView);
    const std::pair<const char*, const char*> windows[] = {{"@", "Character Information"}, {"M", "TT"}};
    for (const auto& [key, words] : windows) {
        play(key);
        EXPECT_TRUE(terminal.shows(words)) << terminal.text();
        play("\033");
        EXPECT_EQ(terminal.textIn(mapView), view) << key;
    }
}

TEST_F(Turns, APrayerIsSaid) {
    startOnSand();
    EXPECT_EQ(play("p"), "You pray to the Man Jesus.");
}

TEST_F(Turns, AHintIsNotGivenForACommandThatHasBeenUsed) {
    startOnSand();
    const std::pair<const char*, Hint> commands[] = {
        {"R", Hint::rest},     {"s", Hint::search},    {"U\033", Hint::disarm}, {";\033", Hint::load},
        {":\033", Hint::load}, {"w\033", Hint::wield}, {",n", Hint::pickUp},    {"i\033", Hint::inventory}};
    for (const auto& [keys, hint] : commands) {
        // Switched on again for each command, because load occurs twice and its first use would
        // leave it off for the second.
        helpHints[hint] = true;
        play(keys);
        EXPECT_FALSE(helpHints[hint]) << keys;
    }
}

TEST_F(Turns, TheMemoryLineTellsWhereThePlayerIs) {
    startOnSand();
    // Only the player's own place is fixed; the focus and the two counts depend on the world and
    // are matched as any number.
    const std::string location = std::to_string(here().x) + "," + std::to_string(here().y) + ",0";
    EXPECT_THAT(play("~"), testing::MatchesRegex("Catalogue items=[0-9]+ Loc3d=\\(" + location +
                                                 "\\); Focus=\\([0-9]+,[0-9]+,0\\); Levels=[0-9]+;"));
}

TEST_F(Turns, LookingAroundNamesThePlaceAndItsSmell) {
    start();
    // The odour is added so that there is something to smell wherever the game happens to start.
    thePlayer->getLevel()->addOdour(1);
    EXPECT_THAT(play("L"), testing::MatchesRegex("You stand in .*\\.  The air here smells .*"));
}

TEST_F(Turns, TheSkillsMenuSetsHowMuchAwarenessIsUsed) {
    startOnSand();
    thePlayer->changeSkill(Skill::awareness, 2);
    const auto radius = [] { return thePlayer->getVal(val_searchRadius); };

    play("S");
    // The rows follow the order of the Skill values, so the number of awareness is also the number
    // of steps down to it.
    for (int row = 0; row < static_cast<int>(Skill::awareness); ++row) play(Key::down);
    play(Key::left);
    EXPECT_EQ(radius(), 1);
    EXPECT_TRUE(terminal.shows("Awareness       +2 +0>"));
    // The third press has no effect, because no more than the level of 2 can be used: the radius
    // stops at 2 + 1 = 3.
    for (int times = 0; times < 3; ++times) play(Key::right);
    EXPECT_EQ(radius(), 3);
    EXPECT_TRUE(terminal.shows("Awareness       +2 +2>"));
    play(Key::left);
    EXPECT_EQ(radius(), 2);
    // Enter uses the point that Left took away and keeps the menu open. Once the whole level is in
    // use, the next Enter closes it.
    play("\r");
    EXPECT_EQ(radius(), 3);
    EXPECT_TRUE(terminal.shows("Skills"));
    play("\r");
    EXPECT_FALSE(terminal.shows("Skills"));

    play("S\r"); // on a skill that cannot be adjusted
    EXPECT_FALSE(terminal.shows("Skills"));
}

} // namespace
