/*
 * Walks, fights, opens, rides and climbs on flat sand, with things staged on the squares around
 * the player. Each test plays keys and then looks at the messages, the position, the clock or the
 * glyphs on the map. Positions are measured from a remembered square, which some tests move along
 * as they go. Where chance decides, a skill is pushed far up or down, either outcome is accepted,
 * or the attempt is repeated within a limit.
 */
#include "creatures/human.h"
#include "creatures/mount.h"
#include "creatures/player.h"
#include "items/makers.h"
#include "play/staging.h"
#include "screen/options.h"
#include "support/flat_world.h"
#include "support/whole_game.h"
#include "world/door.h"
#include "world/stairs.h"
#include "world/trap.h"

namespace {

using testing::HasSubstr;

class Movement : public WholeGame {
protected:
    // The square is remembered only after the player has been put on the sand, as the start may
    // move the player.
    void SetUp() override {
        WholeGame::SetUp();
        startOnSand();
        home = here();
    }

    // Drops the level, so tests that use stairs compare here() itself.
    Point moved() const { return (here() - home).toPoint(); }

    // Into a trap on the square to the east, however nimble the player is.
    Target getCaught() {
        // The trap has to be there before the step east. Both skills are lowered by 100 so that
        // the step springs it; the check on the parent shows that the player now sits inside the
        // trap.
        const Target trap = put(makeTrap(), {1, 0});
        thePlayer->changeSkill(Skill::acrobatics, -100);
        thePlayer->changeSkill(Skill::awareness, -100);
        play("l");
        EXPECT_EQ(thePlayer->parent(), trap);
        return trap;
    }

    // The piloting given is a change to the skill: 100 keeps the mount in hand, -100 makes it
    // stray. The messages of mounting are taken away, so that the next play() returns only its
    // own.
    static void ride(int piloting) {
        thePlayer->perform(msg_mount, put(make<Mount>(Species::bicycle)));
        thePlayer->changeSkill(Skill::piloting, piloting);
        takeMessages();
    }

    // The square moved() measures from. Tests set it again when a single step matters.
    Point3d home;
};

TEST_F(Movement, LettersAndCursorKeysTakeTheSameSteps) {
    const struct {
        int letter;
        int cursorKey;
        Point step;
    } cases[] = {{'y', Key::home, {-1, -1}}, {'k', Key::up, {0, -1}},     {'u', Key::pageUp, {1, -1}},
                 {'h', Key::left, {-1, 0}},  {'l', Key::right, {1, 0}},   {'b', Key::end, {-1, 1}},
                 {'j', Key::down, {0, 1}},   {'n', Key::pageDown, {1, 1}}};
    for (const auto& [letter, cursorKey, step] : cases) {
        for (const int key : {letter, cursorKey}) {
            // Set before each key, so that moved() is one step and not the sum of them all.
            home = here();
            play(key);
            EXPECT_EQ(moved(), step) << key;
            EXPECT_EQ(glyphAt({0, 0}), '@');
            EXPECT_EQ(cursorPosition(), Map::screenPosition(here()));
        }
    }
}

TEST_F(Movement, WallsAndTheEdgeOfTheWorldCostNoTime) {
    FlatWorld::laySquare('#', home + Point3d(1, 0, 0));
    EXPECT_EQ(play("l"), "You cannot move there!");
    EXPECT_EQ(timeOf("l"), 0);

    // At the corner both west and north lead out of the world, so h, k and y are all refused, as
    // is opening a door to the north.
    teleport({0, 0, 0});
    EXPECT_EQ(play("h"), "Nothing of interest lies in that direction.");
    EXPECT_EQ(play("ok"), "You wait for the blue screen of death.");
    EXPECT_EQ(timeOf("kyok"), 0);
}

// The librarian brings up a question, and "n" calls the blow off at no cost. The wolf is struck at
// once. In neither case does the player change squares.
TEST_F(Movement, ABumpIsAFightButThePeacefulAreSparedUnlessThePlayerInsists) {
    put(dozingMonster(), {1, 0});
    put(dozing(makeHuman(HumanType::librarian)), {-1, 0});
    play("h");
    EXPECT_TRUE(terminal.shows("Peaceful Target!"));
    EXPECT_EQ(timeOf("n"), 0);
    EXPECT_THAT(play("l"), testing::ContainsRegex("You [a-z]+ the [a-z-]*wolf"));
    EXPECT_EQ(moved(), Point());
}

TEST_F(Movement, FightingAndKickingStrikeWithoutAStep) {
    put(dozingMonster(Species::grizzlyBear), {1, 0});
    EXPECT_THAT(play("fl"), testing::ContainsRegex("You [a-z]+ the grizzly"));
    // The blow may miss, so either word will do.
    EXPECT_THAT(play("Kl"), testing::ContainsRegex("You (kick|miss) "));
    EXPECT_EQ(moved(), Point());
}

TEST_F(Movement, ARepeatedMoveGoesOnUntilSomethingLiesThere) {
    put(rerollUntilNamed(makeMelee(), "a cutlass"), {4, 0});
    EXPECT_EQ(play("m"), "Move: Use cursor keys to select a direction.");
    // Escape at the question for a direction ends the command without a step.
    EXPECT_EQ(play("\033"), "Move cancelled.");

    const GameTime before = currentTime();
    EXPECT_EQ(play("ml"), "You see here a cutlass.");
    EXPECT_EQ(moved(), Point(4, 0));
    // Four squares cost four turns; the repeated move is not one long action.
    EXPECT_EQ(currentTime(), before + (4 * turnTime()));

    // Neither the player's own square nor the ground is a way to go, so nothing moves.
    play("m.");
    play("m>");
    EXPECT_EQ(moved(), Point(4, 0));
    play("ml");
    // From column 4 to column 34 is 30 steps, where the move ends by itself although nothing lies
    // in the way.
    EXPECT_EQ(moved(), Point(34, 0));
}

TEST_F(Movement, ACaughtPlayerStrugglesAndStillKnowsTheGround) {
    put(rerollUntilNamed(makeMelee(), "a cutlass"), {1, 0});
    const Target trap = getCaught();
    // The cutlass lies on the trap's square, and being caught does not keep the player from being
    // told of it.
    EXPECT_THAT(game->readMessages(), HasSubstr("cutlass"));

    // Each try costs a turn and leaves the player on the square, even the one that breaks free;
    // only the next key takes a step. The limit of 100 keeps the test from running on, and the
    // last check fails if the player is still held.
    for (int tries = 0; tries < 100 && thePlayer->parent() == trap; ++tries) {
        EXPECT_EQ(timeOf("l"), turnTime());
        EXPECT_EQ(moved(), Point(1, 0));
    }
    play("l");
    EXPECT_EQ(moved(), Point(2, 0));
}

TEST_F(Movement, DoorsOpenAndCloseInADirection) {
    // With the hint on, the first question for a direction explains the keys. The one for closing,
    // further down, is already the short form.
    helpHints[Hint::direction] = true;
    put(makeDoor(), {1, 0});
    EXPECT_EQ(play("<"), "You see nothing to ascend here.");
    EXPECT_THAT(play("o"), HasSubstr("Use cursor keys to select a direction, '.' for yourself or '>' for the ground."));
    EXPECT_EQ(timeOf("l"), turnTime());
    // '+' is the closed door; an open one has another glyph.
    EXPECT_NE(glyphAt({1, 0}), '+');
    EXPECT_EQ(play("c"), "Close: Which direction?");
    EXPECT_THAT(play("l"), HasSubstr("You close the"));
    EXPECT_EQ(glyphAt({1, 0}), '+');
    EXPECT_GT(timeOf("Kl"), 0);
}

TEST_F(Movement, WithNothingToActOnThePlayerIsToldWhere) {
    const struct {
        const char* keys;
        const char* answer;
    } cases[] = {{"ol", "You see nothing to open there."},    {"c>", "You see nothing to close here."},
                 {"Ck", "You see nothing to chat to there."}, {"U.", "You have nothing to disarm."},
                 {"fj", "You see nothing to fight there."},   {"Kh", "You see nothing to kick there."},
                 {">", "You see nothing to descend here."},   {"f\033", ""}};
    // The answers differ by direction: '.' looks at what the player has, '>' at the ground, and
    // Escape gives no message at all.
    for (const auto& [keys, answer] : cases) EXPECT_EQ(play(keys), answer);
}

TEST_F(Movement, SeveralCandidatesAreOfferedInAMenu) {
    const Target cutlass = put(rerollUntilNamed(makeMelee(), "a cutlass"), {1, 0});
    // A second thing on the square makes the target uncertain, which is what brings up the menu.
    put(makeFood(), {1, 0});
    play("Kl");
    EXPECT_TRUE(terminal.shows("Kick"));
    EXPECT_TRUE(terminal.shows("cutlass"));
    // Leaving the menu is free; only a chosen target takes time.
    EXPECT_EQ(timeOf("\033"), 0);
    EXPECT_GT(timeOf("Kl\r"), 0);
    EXPECT_FALSE(terminal.shows("Kick"));
}

TEST_F(Movement, ChattingToATraderOffersTradeAndTakesNoTime) {
    put(dozing(makeHuman(HumanType::salesman)), {1, 0});
    const GameTime before = currentTime();
    play("Cl");
    EXPECT_TRUE(terminal.shows("Trade"));
    EXPECT_THAT(play("\r"), HasSubstr(" says"));
    play("Cl");
    // The first entry makes the trader talk, the second asks about the debt.
    play(Key::down);
    EXPECT_THAT(play("\r"), HasSubstr("owe"));
    EXPECT_EQ(currentTime(), before);
}

TEST_F(Movement, AFoundTrapCanBeDisarmed) {
    // Only a revealed trap can be named as found, and the raised skill keeps the disarming from
    // failing.
    put(makeTrap(), {1, 0})->act(msg_reveal);
    thePlayer->changeSkill(Skill::mechanics, 100);
    EXPECT_THAT(play("Ul"), HasSubstr("You disarm"));
}

TEST_F(Movement, StairsLeadDownAndUpAgain) {
    // The number is the level the stairs lead to: -1 goes down from level 0, and 0 in the second
    // call comes back up.
    put(makeStairs(-1));
    EXPECT_EQ(timeOf(">"), turnTime());
    EXPECT_EQ(here(), home + Point3d(0, 0, -1));
    EXPECT_EQ(glyphAt({0, 0}), '@');
    // The status line has to be drawn on the new level too.
    EXPECT_THAT(terminal.row(23), HasSubstr("Ike the"));
    put(makeStairs(0));
    play("<");
    EXPECT_EQ(here(), home);
}

TEST_F(Movement, AMountOutOfControlStraysFromWhereTheRiderIsNow) {
    put(makeStairs(-1));
    ride(-100);
    EXPECT_THAT(play(">\r"), HasSubstr("You lose control of"));
    EXPECT_EQ(here().z, -1);

    bool strayed = false;
    for (int turns = 0; turns < 10; ++turns) {
        // Measured anew each turn from the level below, so that any turn that ends on another
        // square counts. Straying is left to chance, hence ten tries.
        home = here();
        play("5");
        strayed |= here() != home;
    }
    EXPECT_TRUE(strayed);
}

TEST_F(Movement, DescendingLeavesTheMount) {
    ride(100);
    EXPECT_EQ(play("l"), "");
    // No stairs are laid here: the rider gets off all the same.
    EXPECT_THAT(play(">"), HasSubstr("You dismount"));
}

} // namespace
