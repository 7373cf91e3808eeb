/*
 * Plays the look, fire and throw commands and judges them by the cursor, the messages, the map as
 * drawn and the rounds left in the gun. Each test starts on sand with the player's first
 * equipment, so the gun is in the primary hand until a test strips him. The cursor is measured in
 * squares from the player, which makes (0, 0) the player himself.
 */
#include "creatures/player.h"
#include "items/makers.h"
#include "play/staging.h"
#include "screen/options.h"
#include "support/whole_game.h"
#include "world/map_view.h"

namespace {

using testing::HasSubstr;

class Aiming : public WholeGame {
protected:
    void SetUp() override {
        WholeGame::SetUp();
        startOnSand();
    }

    static Point cursorOffset() { return cursorPosition() - Map::screenPosition(here()); }
    static Target gun() { return Player::get()->primaryWeapon(); }
    static int rounds() {
        int count = 0;
        for (const Target& load : gun()->contents()) count += load->getCount();
        return count;
    }
};

TEST_F(Aiming, LookingReportsEachSquareAndLeavesNoTrace) {
    put(dozingMonster(), {2, 0});
    // Taken with the wolf in place but before the look begins, so the later comparison fails if a
    // path or a mark is left on the map.
    const std::string map = terminal.textIn(mapView);
    EXPECT_THAT(play("/"), testing::StartsWith("Look mode.  Use cursor keys to select a target."));
    EXPECT_EQ(play("l"), "Sand.");
    EXPECT_EQ(terminal.textIn(mapView), map);
    EXPECT_THAT(play("l"), HasSubstr("olf"));
    EXPECT_EQ(play("\t"), "");
    EXPECT_EQ(play("."), "Look complete.");
    EXPECT_EQ(cursorOffset(), Point());
}

TEST_F(Aiming, TheCursorStaysInTheViewAndInTheWorld) {
    // Both runs of keys are longer than the view is high or wide, so the cursor must stop at the
    // corner.
    play("/" + std::string(30, 'j') + std::string(90, 'l'));
    EXPECT_EQ(cursorPosition(), mapView.bottomRight());
    play("\033");

    // From the first square of the world, up, left and the diagonal between them all lead outside,
    // so none of the five steps may move the cursor.
    teleport({0, 0, 0});
    play("tkkhhy");
    EXPECT_EQ(cursorOffset(), Point());
}

TEST_F(Aiming, TheCursorStartsOnTheNearestEnemyWithAClearPath) {
    play("t");
    EXPECT_EQ(cursorOffset(), Point());
    play("\033");

    // The sheep is nearer than any wolf and still is not chosen. Of the wolves, (-4, -3) is the
    // farthest, and (3, 0) wins the tie with (0, 3) because its row comes first.
    put(dozingMonster(Species::sheep), {1, 1});
    put(dozingMonster(), {-4, -3});
    put(dozingMonster(), {3, 0});
    put(dozingMonster(), {0, 3}); // as near, but later in reading order
    const std::string map = terminal.textIn(mapView);
    play("t");
    EXPECT_EQ(cursorOffset(), Point(3, 0));
    EXPECT_EQ(glyphAt({2, 0}), '+');
    EXPECT_EQ(glyphAt({3, 0}), 'X');
    play("\033");
    EXPECT_EQ(terminal.textIn(mapView), map);
}

TEST_F(Aiming, TheCommandKeyEnterAndSpaceAllFire) {
    for (const std::string key : {"t", "\r", " "}) {
        // Read anew for each key, since every shot before it has already used up rounds.
        const int before = rounds();
        EXPECT_GT(timeOf("tll" + key), 0);
        EXPECT_LT(rounds(), before);
    }
}

TEST_F(Aiming, ShootingOneselfTakesAClearYes) {
    const int before = rounds();
    // The second t fires with the cursor still on the player, which brings up the question. Enter
    // and space take the default No, and the last case first presses a key that is no answer.
    for (const char* refusal : {"\r", " ", "\033", "xn"}) {
        play("tt");
        EXPECT_TRUE(terminal.shows("Are you sure? [y/N]"));
        EXPECT_EQ(timeOf(refusal), 0);
    }
    EXPECT_EQ(rounds(), before);
    play("tty");
    EXPECT_LT(rounds(), before);
}

TEST_F(Aiming, AnEmptyGunIsReloadedEvenWhenTheShotIsCalledOff) {
    gun()->clearInventory();
    // The time is that of an effort of 20 for the loading alone; Escape calls off the shot but
    // does not give the loading back.
    EXPECT_EQ(timeOf("t\033"), timeTaken(thePlayer, 20));
    EXPECT_GT(rounds(), 0);
}

TEST_F(Aiming, WithoutAShotThePlayerIsToldWhy) {
    // Kept in a variable because gun() looks in the primary hand, which is empty once the player
    // is stripped.
    const Target sixgun = gun();
    sixgun->clearInventory();
    stripPlayer();
    // The hints add the "Press" sentences to the messages, so both must be on for the texts below
    // to match.
    helpHints[Hint::wield] = helpHints[Hint::load] = true;
    EXPECT_EQ(play("t"), "You are not wielding anything!  Press 'w' to wield a firearm.");

    // Switching first moves the weapon in use to the off hand and frees the primary one. The
    // second call therefore leaves two blades in hand, and the answer changes from "weapon" to
    // "weapons". The messages are taken away so that play returns only those of the next key.
    const auto wield = [](const Target& weapon) {
        thePlayer->act(msg_switch);
        thePlayer->perform(msg_wield, give(weapon));
        takeMessages();
    };
    wield(rerollUntilNamed(makeMelee(), "a cutlass"));
    EXPECT_EQ(play("t"), "Your weapon cannot fire.");
    wield(rerollUntilNamed(makeMelee(), "a machete"));
    EXPECT_EQ(play("t"), "Your weapons cannot fire.");
    wield(sixgun);
    EXPECT_THAT(play("t"), testing::EndsWith("You need to reload.  Press ';' to load your weapons."));
}

TEST_F(Aiming, AThrowNamesItsMissileAndTabChangesIt) {
    stripPlayer();
    EXPECT_EQ(play("v"), "You have nothing to throw.");

    give(rerollUntilNamed(makeMelee(), "a cutlass"));
    EXPECT_EQ(timeOf("v\033"), 0);
    EXPECT_THAT(play("v\r"), HasSubstr("Throwing a cutlass.  Press 'Tab' to change."));
    // The berry arrives while the cutlass is being aimed. Tab then opens the list, where Down and
    // Enter choose the berry, and the cursor keeps its place two squares away, which is where the
    // berry lands.
    const Target berry = give(rerollUntilNamed(makeFood(), "a strawberry"));
    play("ll\t");
    play(Key::down);
    EXPECT_EQ(play("\r"), "Throwing a strawberry.");
    EXPECT_GT(timeOf("v"), 0);
    EXPECT_EQ(berry->getLocation(), here() + Point3d(2, 0, 0));
}

TEST_F(Aiming, ARoundCanBeThrownStraightFromTheBandolier) {
    play("v");
    EXPECT_TRUE(terminal.shows("(ready)"));
    // Enter takes the first row, the two steps aim and v throws. One thing of type tg_ammo must
    // land, not the bandolier that held it.
    play("\rllv");
    ASSERT_EQ(square({2, 0})->contents().numData(), 1);
    EXPECT_EQ(square({2, 0})->contents().front()->gettype(), tg_ammo);
}

} // namespace
