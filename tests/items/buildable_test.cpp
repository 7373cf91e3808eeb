/*
 * Checks how a weapon gains levels from experience, and how machine parts are fitted to a sabre or
 * boots and taken out again. The build menu is driven by a script: keys and checks are queued on
 * the terminal first, then msg_build runs the menu through them, and labels, piece counts and cut
 * damage show the outcome.
 */
#include "items/item_test.h"
#include "items/machine_part.h"

using testing::ElementsAre;

namespace {

class Building : public ItemTest {
protected:
    Building() { standIn().skills[Skill::mechanics] = 8; }

    static Target part(PartKind kind) { return make<MachinePart>(ItemRequest{}, kind); }
    static int cutOf(const Target& weapon) {
        return weapon->getCombatValues(CombatKind::attack)->damage[DamageType::cut];
    }

    bool build(const Target& thing, std::string_view keys) {
        terminal.type(keys);
        const bool built = thing->perform(msg_build, user);
        // A key left over afterwards means that the menu closed sooner than expected, or with no
        // keys given, that none was waited for.
        EXPECT_EQ(terminal.keysLeft(), 0);
        return built;
    }

    void expectShown(std::vector<const char*> texts) {
        // The check takes its turn among the keys and runs during build, so texts is copied into
        // it.
        terminal.then([this, texts] {
            for (const char* text : texts) EXPECT_TRUE(terminal.shows(text)) << terminal.text();
        });
    }

    const Target sabre = named(makeMelee(), "a sabre");
};

} // namespace

TEST_F(Building, ExperienceRaisesTheLevelUpToTwenty) {
    // The totals are 99, 100, 399 and 1000, which agrees with each level costing 100 times its
    // number: 100 + 200 + 300 + 400 = 1000. The two huge amounts add up to more than a 32-bit int
    // holds, yet the level stays at 20.
    const std::pair<int, const char*> steps[] = {{99, "a sabre"},
                                                 {1, "a +1 sabre"},
                                                 {299, "a +2 sabre"},
                                                 {601, "a +4 sabre"},
                                                 {2'000'000'000, "a +20 sabre"},
                                                 {2'000'000'000, "a +20 sabre"}};
    for (const auto& [experience, label] : steps) {
        sabre->modify(experience);
        EXPECT_EQ(labelOf(sabre), label);
    }
    sabre->act(msg_raiseLevel);
    EXPECT_EQ(labelOf(throughTheSwapFiles(sabre)), "a +20 sabre");
}

TEST_F(Building, ALevelAddsToPriceAndFightingAndEndsStacking) {
    const Target plain = sabre->clone();
    sabre->act(msg_raiseLevel);
    sabre->act(msg_raiseLevel);
    EXPECT_EQ(sabre->getVal(val_price), 3 * 150'000);
    EXPECT_EQ(sabre->getSkill(Skill::fighting, skillAlone), 2);
    EXPECT_FALSE(sabre->stacksWith(plain));

    sabre->modify(300);
    EXPECT_EQ(labelOf(sabre), "a +3 sabre");
}

TEST_F(Building, IsOfferedToNobodyInParticularButNeedsAMatchingPart) {
    EXPECT_TRUE(sabre->canAct(msg_build));
    EXPECT_FALSE(sabre->act(msg_build));
    give(user, part(PartKind::drillBit));
    EXPECT_FALSE(build(sabre, ""));
}

TEST_F(Building, TakesOnePartOfAStackAndDismantlingGivesItBack) {
    const Target plain = sabre->clone();
    give(user, part(PartKind::sparkPlug));
    give(user, make<Quantity>(part(PartKind::buzzsawBlade), 3));

    expectShown({"Build: a sabre", "a +0 heavy buzzsword", "a +0 thunder sabre"});
    terminal.then([this] {
        const Point design = terminal.find("a +0 thunder sabre");
        EXPECT_EQ(terminal.cell(design.x - 2, design.y), (Image{'b', Colour::grey}));
    });
    // Return takes the first design, the buzzsword. One of the 1 + 3 pieces goes into the sabre,
    // leaving 3, and adds 5 to the sabre's own cut of 5.
    EXPECT_TRUE(build(sabre, "\r"));
    EXPECT_FALSE(terminal.shows("Build"));
    EXPECT_EQ(piecesIn(user, tg_machinepart), 3);
    EXPECT_EQ(cutOf(sabre), 5 + 5);
    EXPECT_FALSE(sabre->stacksWith(sabre->clone()));

    expectShown({"Dismantle"});
    EXPECT_TRUE(build(sabre, "\r"));
    EXPECT_EQ(piecesIn(user, tg_machinepart), 4);
    EXPECT_EQ(cutOf(sabre), 5);
    EXPECT_TRUE(sabre->stacksWith(plain));
}

TEST_F(Building, ADesignBeyondTheBuilderKeepsTheMenuOpen) {
    give(user, part(PartKind::sparkPlug));
    const Target boots = named(makeClothing(), "a pair of work boots");
    terminal.type("\r");
    expectShown({"This design is currently too complex for you.", "a pair of +0 thunder boots"});
    // Return picks the design and is refused with a message; Escape then closes the menu, and the
    // plug stays with the user.
    EXPECT_FALSE(build(boots, "\033"));
    EXPECT_THAT(labelsIn(user), ElementsAre("a spark plug"));

    standIn().skills[Skill::mechanics] = 9;
    give(user, makeBook());
    EXPECT_TRUE(build(boots, "\r"));
    standIn().skills[Skill::mechanics] = 8;
    // With the skill back at 8 the fitted plug cannot be taken out either, so the user ends up
    // holding no part.
    EXPECT_FALSE(build(boots, "\r\033"));
    EXPECT_EQ(piecesIn(user, tg_machinepart), 0);
}

TEST_F(Building, TheFittedPartIsCopiedSavedAndStaysPut) {
    const Target blade = give(user, part(PartKind::buzzsawBlade));
    ASSERT_TRUE(build(sabre, "\r"));
    blade->act(msg_reinsert);
    EXPECT_EQ(cutOf(sabre), 10);

    const Target copy = sabre->clone();
    // The clone has a blade of its own, so taking this one out leaves the copy at 10.
    blade->detach();
    EXPECT_EQ(cutOf(sabre), 5);
    EXPECT_EQ(cutOf(throughTheSwapFiles(copy)), 10);
}

TEST_F(Building, APartsSecondAmountIsDamageInTheHandAndAnElementInFlight) {
    const Target plug = part(PartKind::sparkPlug);
    EXPECT_THAT(plug->getCombatValues(CombatKind::attack)->damage.rows, ElementsAre(0, 4, 2, 0, 0, 0, 0));
    // In flight the 4 leaves the damage rows and returns as purity, while the 2 stays where it
    // was.
    EXPECT_THAT(plug->getAttack().values.damage.rows, ElementsAre(0, 0, 2, 0, 0, 0, 0));
    EXPECT_EQ(plug->getAttack().values.element[Element::purity], 4);
}
