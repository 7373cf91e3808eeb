/*
 * Checks how an attack becomes damage. Resolving it against a defence leaves a margin of accuracy
 * and a reduced amount, the amount picks the dice, and the roll is scaled by the attack's element
 * percentages. The helpers build values with a single damage type and collect what they can roll,
 * so tests compare complete sets of outcomes instead of one throw.
 */
#include "rules/combat_values.h"

#include <gtest/gtest.h>

#include <set>

#include "core/random.h"
#include "support/printers.h"

namespace {

using enum DamageType;

CombatValues blow(DamageType type, int amount, int accuracy = 0, int percent = 100) {
    CombatValues values = CombatValues::single(type, amount, Element::physical, percent);
    values.addToHit(accuracy);
    return values;
}

// Distinct results of 200 rolls from a fixed seed, so a run is repeatable. Comparing the whole set
// fails both when an expected value is missing and when an extra one turns up.
std::set<int> damageRolled(const CombatValues& values) {
    seedRandom(1);
    std::set<int> rolled;
    for (int i = 0; i < 200; ++i) rolled.insert(values.rollDamage());
    return rolled;
}

} // namespace

TEST(CombatValues, MarginAndArmourDecideWhatGetsThrough) {
    const struct {
        int amount, armour, margin, through;
    } cases[] = {
        {6, 4, 5, 6}, {6, 4, 4, 6}, {6, 4, 3, 5},  {6, 4, 0, 2},  {6, 4, -1, 1}, {6, 4, -9, 0},
        {3, 4, 5, 2}, {3, 4, 3, 1}, {3, 9, 20, 0}, {3, 0, -1, 2}, {0, 0, 15, 0},
    };
    for (const auto& [amount, armour, margin, through] : cases) {
        // The defender's accuracy is 12, so 12 + margin wins or loses by exactly margin. The
        // defence below has 0 percent of its element, which leaves armour alone to reduce the
        // damage.
        CombatValues attack = blow(cut, amount, 12 + margin);
        // Set so that the null verb in the result shows that resolve() does not carry it over.
        attack.verb = "claw~";
        const CombatValues result = attack.resolve(blow(cut, armour, 12, 0));
        EXPECT_EQ(result.damage[cut], through) << amount << " against " << armour << " by " << margin;
        EXPECT_EQ(result.accuracy, margin);
        EXPECT_EQ(result.verb, nullptr);
    }
}

TEST(CombatValues, ResistanceLeavesBetweenNothingAndAll) {
    // The defender's percentage is subtracted and the rest held between 0 and 100: 100 - 40 gives
    // 60, 30 - 50 gives 0, and 150 - 10 stops at 100.
    const CombatValues attack{.element = {{100, 30, 150, 0, 0, 0, 0, 20}}};
    const CombatValues defence{.element = {{40, 50, 10, 100, 0, 0, 0, 0}}};
    const CombatValues expected{.element = {{60, 0, 100, 0, 0, 0, 0, 20}}};
    EXPECT_EQ(attack.resolve(defence).element, expected.element);
}

TEST(CombatValues, AddingLeavesVerbAndAccuracyAlone) {
    const CombatValues sabre{"slash~", 2, {{5, 1, 6}}, {{100}}};
    const CombatValues part{"zap~", 7, {{1, 0, 0, 0, 0, 0, 3}}, {{0, 0, 0, 0, 0, 0, 0, 50}}};
    const CombatValues total = sabre.sum(part);
    // The null verb and the 0 accuracy are not compared; the sum keeps both from its left operand.
    const CombatValues expected{nullptr, 0, {{6, 1, 6, 0, 0, 0, 3}}, {{100, 0, 0, 0, 0, 0, 0, 50}}};
    EXPECT_STREQ(total.verb, "slash~");
    EXPECT_EQ(total.accuracy, 2);
    EXPECT_EQ(total.damage, expected.damage);
    EXPECT_EQ(total.element, expected.element);
}

TEST(CombatValues, TheFirstOfTheLargestIsTheMainOne) {
    const CombatValues values{.damage = {{1, 5, 5, 2}}, .element = {{0, 0, 30, 80, 80}}};
    EXPECT_EQ(values.mainWeaponType(), bash);
    EXPECT_EQ(values.mainElement(), Element::burn);
    EXPECT_STREQ(wordsFor(values.mainElement()).verb, "burn~");
    EXPECT_EQ(CombatValues{}.mainWeaponType(), none);
    EXPECT_EQ(CombatValues{}.mainElement(), Element::none);
}

TEST(CombatValues, EachDamageTypeHasItsDiceAndItsWayOfKilling) {
    const struct {
        DamageType type;
        const char* dice;
        const char* killVerb;
    } cases[] = {
        {pierce, "5d4-6", "killed"}, {bash, "1d5+6", "pulverised"}, {cut, "2d6", "slaughtered"},
        {chop, "5d3", "butchered"},  {crush, "1d10+2", "crushed"},  {splash, "1d14-2", "killed"},
        {vapor, "1d12", "killed"},
    };
    for (const auto& [type, dice, killVerb] : cases) {
        EXPECT_EQ(blow(type, 5).attackDice().toString(), dice);
        EXPECT_STREQ(blow(type, 5).killVerb(), killVerb);
        EXPECT_EQ(damageDice(type, 0), Dice{});
    }
    EXPECT_STREQ(CombatValues{}.killVerb(), "killed");
}

TEST(CombatValues, AQuarterOfTheMarginJoinsTheDice) {
    // The quarter is cut towards zero: 11 adds 2, -3 adds nothing and -7 takes away 1.
    EXPECT_EQ(blow(chop, 2, 11).attackDice().toString(), "2d3+2");
    EXPECT_EQ(blow(chop, 2, -3).attackDice().toString(), "2d3");
    EXPECT_EQ(blow(chop, 2, -7).attackDice().toString(), "2d3-1");
}

TEST(CombatValues, DamageIsTheElementsShareOfTheRollAndNeverHeals) {
    EXPECT_EQ(damageRolled(blow(bash, 4)), (std::set{6, 7, 8, 9}));
    // Half of 6, 7, 8 and 9, rounded down, leaves just 3 and 4.
    EXPECT_EQ(damageRolled(blow(bash, 4, 0, 50)), (std::set{3, 4}));
    EXPECT_EQ(damageRolled(blow(pierce, 1)), (std::set{0, 1, 2})); // 1d4-2
    EXPECT_EQ(damageRolled(blow(bash, 4, 20, 0)), std::set{0});
    // Without an amount there are no dice, so even a margin of 20 adds nothing.
    EXPECT_EQ(damageRolled(blow(bash, 0, 20)), std::set{0});
}

TEST(CombatValues, ADescriptionNamesAccuracyAndMainDamage) {
    EXPECT_EQ(blow(cut, 5, 2).describe(), "+2 to hit, +5 to cut");
    EXPECT_EQ(blow(vapor, 3).describe(), "+3 to vapor");
    EXPECT_EQ(blow(cut, 0, -1).describe(), "-1 to hit");
    EXPECT_EQ(CombatValues{}.describe(), "");
}
