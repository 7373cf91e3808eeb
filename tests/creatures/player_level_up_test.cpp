/*
 * Takes the player up through the levels by keystrokes and reads the result from the screen and
 * from his skills. Keys and screen checks are queued first, in the order in which the prompts will
 * meet them; gain() then adds the experience and sends msg_checkLevel, which works through the
 * queue. A key left over fails the test, so a script also fixes how many trainings a level offers.
 * The last test treats the character sheet in the same way.
 */
#include "player_scene.h"

namespace {

using testing::HasSubstr;

class LevelUp : public PlayerScene {
protected:
    LevelUp() { enter(); }

    void gain(int experience, std::string_view keys = "") {
        terminal.type(keys);
        player->modify(experience);
        player->act(msg_checkLevel);
        EXPECT_EQ(terminal.keysLeft(), 0);
    }

    void expectOnScreen(std::string text) {
        // The text is captured by value because the check runs when the queue reaches it, after
        // this function has returned.
        terminal.then([this, text] { EXPECT_THAT(terminal.text(), HasSubstr(text)); });
    }
};

// With every attribute at 5, a level brings 5 hit points and two trainings beyond its skill points.
TEST_F(LevelUp, SeveralLevelsComeInOneCheck) {
    gain(999);
    EXPECT_EQ(player->getVal(val_level), 1);

    expectOnScreen("Welcome to level 2.");
    terminal.type(" \033");
    expectOnScreen("Train Skills 1 of 4");
    terminal.type("Adh");
    expectOnScreen("Train Skills 4 of 4");
    // Four trainings at each of the levels 2, 3 and 4, with one f among each four, make the
    // fighting of 3 at the end. Neither escape gets him past a choice.
    terminal.type("f"
                  " dhrf"
                  " \033");
    expectOnScreen("Increase Stat");
    gain(5501, "s"
               "dhrf");

    EXPECT_EQ(terminal.row(24), "Crd:5  Per:5  Str:6  Tuf:5  Wil:5  Kno:5  Con:5  Spd:5");
    // 18 hit points at the start, then 5, 6 and 6 for the three levels.
    EXPECT_EQ(terminal.row(25), "HP: 35/35   Exp: 4/6500   $:$0"); // athletics adds 1 from the second level on
    EXPECT_EQ(player->getSkill(Skill::fighting, skillAlone), 3);
}

TEST_F(LevelUp, OnlyTheFirstPointInASkillIsFree) {
    player->changeSkill(Skill::healing, 7);
    // The first h takes healing from 7 to 8. The second is refused without using up a training, so
    // f, f and d complete the four.
    terminal.type(" hh");
    expectOnScreen("You are too inexperienced to train in healing.");
    gain(1000, "ffd");
    EXPECT_EQ(player->getSkill(Skill::healing, skillAlone), 8);
    EXPECT_EQ(player->getSkill(Skill::fighting, skillAlone), 2);

    Player::get()->setSpecies(Species::rat); // of strength 2
    player->changeSkill(Skill::athletics, 1);
    terminal.type(" AA");
    expectOnScreen("You are not strong enough to train in athletics.");
    gain(2000, "dfr");
}

TEST_F(LevelUp, StopsAtLevelTwentyHoweverLittleCanBeTrained) {
    // Such knowledge gives more trainings than the 13 free points, and no skill is low enough for a second.
    struct Genius : Player {
        Genius() { stats.knowledge = maxStats.knowledge = 40; }
    };
    enter(make<Genius>(), 7, 7);
    for (int index = 0; index < NUM_SKILLS; ++index) player->changeSkill(static_cast<Skill>(index), 50);
    int keys = 0;
    // Down and space take turns, so the cursor moves on and cannot stick at a skill that is
    // refused.
    terminal.keySource = [&] { return ++keys % 2 ? int{Key::down} : Key::space; };
    gain(10'000'000);
    EXPECT_EQ(player->getVal(val_level), 20);
    // One free point at each of the 19 levels from 2 to 20.
    EXPECT_EQ(player->getSkill(Skill::stealth, skillAlone), 50 + 19);
}

TEST_F(LevelUp, TheSheetRatesWeaponsAndArmour) {
    terminal.then([&] {
        for (const char* text : {"Name: Ike", "Notoriety: Unknown", "Primary: (innate)", "Secondary: (innate)",
                                 "Melee Speed:  none", "Pierce:  none", "tanned woman with black"}) {
            EXPECT_THAT(terminal.text(), HasSubstr(text));
        }
    });
    terminal.type("x\033");
    const std::string before = terminal.text();
    player->act(msg_characterInfo);
    EXPECT_EQ(terminal.text(), before);

    player->perform(msg_wield, melee("a longsword"));
    // Moves the longsword to the second place, which frees the first for the knife.
    player->act(msg_switch);
    player->perform(msg_wield, melee("a heavy knife"));
    Player::get()->setSpecies(Species::bicycle); // small, with armour of 8, 5, 6, 4 and 8
    terminal.then([&] {
        for (const char* text : {"Primary: +2, ", "Secondary: +0, ", "Pierce:  Great", "Cut:     Moderate",
                                 "Ranged Speed: none", "Vapor:   none"}) {
            EXPECT_THAT(terminal.text(), HasSubstr(text));
        }
    });
    terminal.type(" ");
    player->act(msg_characterInfo);
}

} // namespace
