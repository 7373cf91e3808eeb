/*
 * Plays whole games through a scripted terminal and checks what survives saving, restoring and
 * dying. The tests set a scene, send keys and then compare the screen, the clock, the pending
 * events or the byte in the save's info file with what they were before. A restore in mid-game
 * goes by way of a fresh save, so most tests need no quit of their own. The tests for missing
 * files run without a game on its own thread and expect the process to exit with a message.
 */
#include <filesystem>

#include "core/random.h"
#include "core/save_files.h"
#include "creatures/flight_path.h"
#include "creatures/player.h"
#include "game/game_sequences.h"
#include "items/makers.h"
#include "objects/game_state.h"
#include "play/staging.h"
#include "support/whole_game.h"
#include "world/trap.h"

namespace {

using testing::HasSubstr;

class Games : public WholeGame {
protected:
    // The info file must be exactly one byte of value 1. A death leaves a single zero byte in its
    // place.
    static bool isRestorable() { return fileContents(saveInfoFile) == "\1"; }

    // Zero when no such message is pending.
    static GameTime dueTime(const Target& object, Message message) {
        for (const ev_Handle& event : pendingEvents()) {
            if (event->matches(object, message)) return event->time;
        }
        return 0;
    }

    // Only the times, in the order of the queue, which is enough to compare two restores of one
    // save.
    static std::vector<GameTime> dueTimes() {
        std::vector<GameTime> times;
        for (const ev_Handle& event : pendingEvents()) times.push_back(event->time);
        return times;
    }

    // The blow names no attacker, so nobody is there to be blamed or to answer it.
    static void strike(const Target& victim) {
        victim->takeDamage({.values = CombatValues::single(DamageType::bash, 100, Element::physical, 100)});
    }

    // The shot is repeated until the game is over, with the question about suicide answered
    // whenever it is on the screen.
    void shootOneselfDead() {
        while (!game->isOver()) play(terminal.shows("Suicide") ? 'y' : 't');
    }
};

TEST_F(Games, ANewGameOpensWithAWelcomeOverTheMap) {
    game.emplace(terminal, newGame);
    const std::string keys = creationKeys(gunslinger);
    // The last key of the creation is held back, so that the welcome is still on the screen to be
    // read. The space afterwards takes its place.
    play(keys.substr(0, keys.size() - 1));
    EXPECT_TRUE(terminal.shows("You have travelled to the dead city"));
    EXPECT_TRUE(terminal.shows("rising in the west."));
    EXPECT_THAT(play(" "), HasSubstr("Press 'M' to view the territory map."));
    EXPECT_EQ(glyphAt({0, 0}), '@');
    EXPECT_EQ(currentTime(), 10);
}

TEST_F(Games, EveryClassCanBeSavedAndRestoredAsItWas) {
    for (const CharacterClass& row : classTable) {
        SCOPED_TRACE(row.name);
        // The key of the class doubles as the seed, so classes with different keys also get
        // different worlds.
        start(row.key, row.key);
        const std::string status = terminal.textIn({1, 23, 80, 25});
        restore();
        EXPECT_FALSE(terminal.shows("Welcome"));
        EXPECT_EQ(glyphAt({0, 0}), '@');
        EXPECT_EQ(terminal.textIn({1, 23, 80, 25}), status);
    }
}

TEST_F(Games, LeavingCreationKeepsTheOldSave) {
    start();
    const Point3d location = here();
    quit();
    game.emplace(terminal, newGame);
    // Creation is left after a name has been typed, which must not yet have touched the old save.
    play("Nobody\rmq");
    ASSERT_TRUE(game->isOver());
    EXPECT_TRUE(isRestorable());
    restore();
    EXPECT_EQ(here(), location);
}

TEST_F(Games, AGameLeavesNothingBehindForTheNext) {
    const auto playFromSeed = [this] {
        start(gunslinger, 5);
        play("mlmjRR");
        return terminal.text() + play("~");
    };
    const std::string first = playFromSeed();
    // A game of another class and seed comes in between, so anything it left behind would alter
    // the second run from seed 5.
    start('p', 6);
    play("mhmhmk");
    EXPECT_EQ(playFromSeed(), first);
}

TEST_F(Games, TimeGoesOnFromWhereItWasSaved) {
    startOnSand();
    play(std::string(25, 'R')); // so long that a clock started afresh would make everything overdue
    thePlayer->changeSkill(Skill::research, 2);
    // The two levels of skill just gained are due to go again after the save. The message at the
    // end shows that this event was kept.
    scheduleSkillExpiry(Skill::research, -2, 50);
    while (square({0, 1})->contents().isEmpty()) strike(put(dozingMonster(Species::sheep), {0, 1}));
    put(dozingMonster(), {1, 0});
    const GameTime saved = currentTime();
    const GameTime hunger = dueTime(thePlayer, msg_hunger);
    const int health = thePlayer->getVal(val_health);

    quit();
    // Sets the clock back between the two games, so the right time after the restore can only have
    // come from the save.
    resetTime();
    restore();
    EXPECT_EQ(currentTime(), saved);
    EXPECT_EQ(game->readMessages(), "");
    EXPECT_EQ(thePlayer->getVal(val_health), health);
    EXPECT_EQ(dueTime(thePlayer, msg_hunger), hunger);
    // The remains of the sheep must still have their rotting ahead of them, neither lost nor
    // overdue.
    EXPECT_GT(dueTime(square({0, 1})->contents().front(), msg_rot), saved);
    EXPECT_EQ(dueTime(Player::get()->getController(), msg_turn), 0) << "the one turn is the one being taken";

    square({1, 0})->contents().front()->act(msg_die);
    EXPECT_THAT(play("R"), HasSubstr("You forget all of your knowledge of research."));
}

TEST_F(Games, ARestoreDoesNotDependOnTheClockOfTheProcess) {
    start();
    play("RRRR");
    quit();
    // A restored game writes its save anew when it quits, so both restores start from this copy.
    std::filesystem::copy("save", "kept");
    const auto restoreKept = [this] {
        quit();
        std::filesystem::remove_all("save");
        std::filesystem::copy("kept", "save");
        // The same seed each time, so whatever is drawn by chance during loading comes out alike.
        seedRandom(2);
        restore();
        return std::pair(currentTime(), dueTimes());
    };
    const auto inTheSameProcess = restoreKept();
    quit();
    // The second restore finds the clock and the serial numbers set back, whereas the first found
    // them as the earlier game had left them.
    resetTime();
    resetSerialCounter();
    EXPECT_EQ(restoreKept(), inTheSameProcess);
}

TEST_F(Games, ThePlayerIsRestoredInATrap) {
    startOnSand();
    // The trap takes the player in, so the player's parent is the trap and no longer the square.
    put(makeTrap())->perform(msg_take, thePlayer);
    ASSERT_TRUE(thePlayer->parent()->istype(tg_trap));
    restore();
    EXPECT_TRUE(thePlayer->parent()->istype(tg_trap));
    EXPECT_EQ(timeOf("5"), turnTime());
}

TEST_F(Games, WhatStillFliesLandsBeforeTheSave) {
    startOnSand();
    // No turn passes between the launch and the save, so the food is still in flight when the game
    // is saved.
    launchFlight({.subject = put(makeFood(), {1, 0})}, here() + Point3d(1, 0, 0), {3, 0});
    restore();
    play("55");
    EXPECT_EQ(square({1, 0})->contents().numData(), 1);
}

TEST_F(Games, DeathInACommandEndsTheGameAndTheSave) {
    startOnSand();
    restore();
    // Makes sure that the save could be restored before the death, so the zero byte below is the
    // death's doing.
    ASSERT_TRUE(isRestorable());
    shootOneselfDead();
    EXPECT_EQ(gameState, GameState::dead);
    EXPECT_EQ(fileContents(saveInfoFile), std::string(1, '\0'));
}

TEST_F(Games, AStepIntoATrapCanBeTheLast) {
    startOnSand();
    thePlayer->changeSkill(Skill::awareness, -100);
    std::string said;
    // Fifty is only a limit, as the loop ends with the game. What was said is overwritten at each
    // step, so the last step is the one examined.
    for (int traps = 0; traps < 50 && !game->isOver(); ++traps) {
        // A player who was caught and lives is moved to the next row, to walk into a fresh trap.
        if (thePlayer->parent()->istype(tg_trap)) teleport(here() + Point3d(0, 1, 0));
        put(makeTrap(), {1, 0});
        said = play("l");
    }
    EXPECT_THAT(said, HasSubstr("You were trapped by a bear trap."));
}

TEST_F(Games, DeathDuringARepeatedMoveEndsTheGame) {
    startOnSand();
    // Two stages of hunger are gone through at once. The third is set three turns ahead, so it
    // falls in the middle of the repeated move.
    for (int stage = 0; stage < 2; ++stage) thePlayer->act(msg_hunger);
    takeMessages();
    scheduleAction(thePlayer, msg_hunger, 3 * turnTime());
    EXPECT_THAT(play("ml"), HasSubstr("You die of hunger."));
    EXPECT_TRUE(game->isOver());
    EXPECT_FALSE(isRestorable());
}

// Death tests fork, which a game in progress on its own thread would not survive.
using MissingFiles = GameTest;

TEST_F(MissingFiles, AreReportedBeforeACharacterIsMade) {
    std::filesystem::remove("info");
    EXPECT_EXIT(newGame(), testing::ExitedWithCode(1), "feature.txt");
    // With both directories gone the message is about this one, so it is looked for first.
    std::filesystem::remove("save");
    EXPECT_EXIT(newGame(), testing::ExitedWithCode(1), "save/");
}

TEST_F(MissingFiles, StopARestore) {
    // All keys are queued beforehand, down to the one that leaves the game, so newGame() can run
    // on the test's own thread and return.
    terminal.type(creationKeys('g') + "Q");
    newGame();
    for (const std::string name : {"global.dat", "timeline.dat", "LEVEL.MAP", "player.lev", "SERIAL.NUM"}) {
        // Each file is put back before the next is taken, so just one is missing at a time.
        std::filesystem::rename("save/" + name, "aside");
        EXPECT_EXIT(restoreGame(), testing::ExitedWithCode(1), name);
        std::filesystem::rename("aside", "save/" + name);
    }
}

} // namespace
