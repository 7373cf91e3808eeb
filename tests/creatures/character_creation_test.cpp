#include "creatures/character_creation.h"

#include "core/allocation.h"
#include "objects/grammar.h"
#include "objects/temp.h"
#include "player_scene.h"

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class CharacterCreation : public PlayerScene {
protected:
    static Target standInController(const Target& /*player*/) { return makePlaceholder({}, "keyboard"); }

    Target create(std::string_view keys = "") {
        terminal.type(keys);
        player = newPlayer(standInController);
        EXPECT_EQ(terminal.keysLeft(), 0);
        return player;
    }

    static std::string phrase(const Target& thing) {
        return thing ? textOf(nameWithArticle(thing, Article::indefinite)) : "";
    }

    // At any depth, worn or wielded too.
    static int roundsIn(const Target& thing) {
        if (!thing) return 0;
        if (thing->istype(tg_ammo)) return thing->getCount();
        int rounds = 0;
        for (const Target& content : thing->contents()) rounds += roundsIn(content);
        if (const auto creature = thing.as<Creature>()) {
            for (const Target& worn : creature->wornThings()) rounds += roundsIn(worn);
            rounds += roundsIn(creature->primaryWeapon()) + roundsIn(creature->secondaryWeapon());
        }
        return rounds;
    }

    static std::vector<std::string> phrases(const List<Target>& things) {
        std::vector<std::string> all;
        for (const Target& thing : things) all.push_back(phrase(thing));
        return all;
    }
};

TEST_F(CharacterCreation, EachClassGetsItsKit) {
    const struct {
        ClassId id;
        const char* keys;
        const char* firstHand;
        const char* secondHand;
        const char* inThePack;
        const char* statusRow;
    } cases[] = {
        {ClassId::aviator, "ay", "a +1 imperial luger", "a +1 heavy knife", nullptr, "Ike the Humble"},
        {ClassId::deserter, "d", "a +1 cavalry sabre", "", "a +1 imperial mauser", "Ike the Shady"},
        {ClassId::engineer, "eY", "a +1 sawn-off shotgun", "a +1 heavy wrench", nullptr, "Ike the Lowly"},
        {ClassId::gunslinger, "g", "a +1 gilean sixgun", "a +1 machete", nullptr, "Ike the Humble"},
        {ClassId::priest, "py", "a +1 ironwood staff", "", nullptr, "Ike the Humble"},
        {ClassId::seaLancer, "s", "a +1 cutlass", "", "a +1 harpoon gun", "Ike the Modest"},
        {ClassId::witchHunter, "wy", "a +1 long pistol", "a +1 longsword", nullptr, "Ike the Obscure"},
    };
    for (const auto& expected : cases) {
        const CharacterClass& row = classTable[expected.id];
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(create(std::string("Ike\rm") + expected.keys));

        EXPECT_EQ(phrase(Player::get()->primaryWeapon()), expected.firstHand);
        EXPECT_EQ(phrase(Player::get()->secondaryWeapon()), expected.secondHand);
        const auto pack = phrases(player->contents());
        if (expected.inThePack) {
            EXPECT_THAT(pack, Contains(expected.inThePack));
        }
        EXPECT_THAT(pack, Contains("2 food rations"));
        EXPECT_THAT(pack, Contains("5 dollars"));
        EXPECT_EQ(dollarsOf(player->getVal(val_money)), 5);
        EXPECT_GT(centsOf(player->getVal(val_money)), 0);

        const auto worn = phrases(Player::get()->wornThings());
        for (const char* garment : row.clothing) {
            if (garment) {
                EXPECT_THAT(worn, Contains(garment));
            }
        }
        if (row.ammunitionHolder) {
            EXPECT_THAT(worn, Contains("a bandolier"));
        }
        EXPECT_GE(roundsIn(player), row.guns[0].name ? 19 : 0);
        EXPECT_LE(roundsIn(player), row.guns[0].name ? 24 : 0);

        EXPECT_THAT(terminal.row(23), StartsWith(expected.statusRow));
        EXPECT_EQ(player->getVal(val_speed), expected.id == ClassId::aviator ? 6 : 5) << "nobody begins burdened";
        EXPECT_EQ(terminal.textIn(mapView).find_first_not_of(" \n"), std::string::npos) << "every window has closed";
        player = {};
        freeAllObjects();
    }
}

TEST_F(CharacterCreation, TheClassRaisesTwoAttributesAndThreeSkills) {
    create("Ike\rfwy");
    EXPECT_EQ(terminal.row(24), "Crd:5  Per:5  Str:6  Tuf:5  Wil:6  Kno:5  Con:5  Spd:5");
    std::string trained;
    for (const SkillVal& record : Player::get()->skillList()) trained += std::to_string(record.level);
    EXPECT_EQ(trained, "0001011000000");
    EXPECT_EQ(player->getImage(), (Image{'@', Colour::darkGrey}));
    EXPECT_EQ(player->getVal(val_sex), static_cast<int>(Sex::female));
    EXPECT_THAT(labelOf(Player::get()->primaryWeapon()->getTarget(rel_ammo)), HasSubstr("silver bullet"));
    takeMessages();
    EXPECT_TRUE(player->act(msg_reload));
    EXPECT_EQ(takeMessages(), "You reload.");
    EXPECT_TRUE(Player::get()->getController());
    EXPECT_TRUE(isActionScheduled(player, msg_hunger));
}

TEST_F(CharacterCreation, AnUnchangedOrEmptyNameBecomesARandomOne) {
    for (const char* keys : {"\rmg", "\b\b\b\b\b\b\rmg"}) {
        const String name = create(keys)->getName(NameForm::proper);
        EXPECT_FALSE(name.isEmpty() || name == "RANDOM") << name.c_str();
    }
}

TEST_F(CharacterCreation, ThePaneFollowsTheSelectionAndHidesOnQuit) {
    terminal.type("Ike\r\033m\033");
    terminal.then([&] {
        EXPECT_TRUE(terminal.shows("Piloting - Skill Incomplete"));
        EXPECT_TRUE(terminal.shows("An imperial luger, a heavy knife,"));
        EXPECT_TRUE(terminal.shows("kneeboots."));
    });
    terminal.type("\r\r"); // Enter declines the warning
    terminal.press(Key::up);
    terminal.then([&] { EXPECT_THAT(terminal.text(), Not(HasSubstr("Class Information"))); });
    terminal.press({Key::down, Key::down});
    terminal.then([&] { EXPECT_TRUE(terminal.shows("villainous Deserter")); });
    EXPECT_EQ(create("\r")->getVal(val_honour), -100);
}

TEST_F(CharacterCreation, QuittingEitherMenuLeavesNothingBehind) {
    for (const char* keys : {"Ike\rq", "Ike\rfq"}) {
        terminal.type(keys);
        const auto before = allocationCounts().outstanding();
        EXPECT_FALSE(newPlayer(standInController));
        EXPECT_EQ(allocationCounts().outstanding(), before);
        EXPECT_TRUE(pendingEvents().isEmpty());
        EXPECT_EQ(terminal.text().find_first_not_of(" \n"), std::string::npos);
    }
}

TEST_F(CharacterCreation, ANameIsShownAsItWasTyped) {
    const std::string name = "<r>\\ #a~ <07>>>>>>>\\";
    enter(create(name + "\rmg"));
    EXPECT_EQ(terminal.row(23).substr(0, 28), name + " the 1 a");
    EXPECT_EQ(terminal.colourAt(12, 23), Colour::grey);

    terminal.then([&] {
        EXPECT_TRUE(terminal.shows("Name: " + name));
        EXPECT_TRUE(terminal.shows(name + " is an average (5'8\"), tanned man"));
    });
    terminal.type("\r ");
    player->act(msg_characterInfo);
    player->takeDamage(fatalBlow());
    EXPECT_THAT(terminal.row(1), HasSubstr("So long " + name + ".  You were"));
}

TEST_F(CharacterCreation, TheHistoryWindowMakesRoomForAName) {
    const std::string name(20, '<');
    enter(makeBarePlayer(name.c_str()));
    terminal.type(" ");
    player->takeDamage(fatalBlow());
    flushMessages();
    terminal.then([&] { EXPECT_THAT(terminal.textIn(mapView), HasSubstr("So long " + name + ".")); });
    terminal.type("\033");
    showMessageHistory();
}

} // namespace
