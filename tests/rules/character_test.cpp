// Attributes, skills and reputation.
#include <gtest/gtest.h>

#include "rules/reputation.h"
#include "rules/skill.h"
#include "rules/stats.h"
#include "support/printers.h"

TEST(StatBlock, ArithmeticGoesFieldByFieldAndAttributesWrap) {
    const StatBlock start{120, 2, 3, 4, 5, 6, 7, 8, 200};
    const StatBlock change{10, 1, 2, 3, 4, 5, 6, -9, 100};
    StatBlock stats = start;
    // The first field holds eight bits with a sign: 120 + 10 = 130 becomes 130 - 256 = -126. The
    // last is wider and reaches 300. Subtracting wraps the other way, so the start comes back
    // exactly.
    EXPECT_EQ(stats += change, (StatBlock{-126, 3, 5, 7, 9, 11, 13, -1, 300}));
    EXPECT_EQ(stats -= change, start);
}

TEST(StatBlock, ANumberThatIsNoAttributeGivesCoordination) {
    StatBlock stats{1, 2, 3, 4, 5, 6, 7, 8, 9};
    for (int i = 0; i < NUM_ATTRIBUTES; ++i) EXPECT_EQ(stats.at(Attribute{i}), i + 1);
    // Addresses are compared to show that the field itself is returned, so writing through the
    // result changes coordination.
    EXPECT_EQ(&stats.at(Attribute{8}), &stats.coordination);
    EXPECT_EQ(&stats.at(Attribute{-1}), &stats.coordination);
}

TEST(SkillVal, MenuRowsLineUpAndAreColouredByTheirMark) {
    const struct {
        Skill skill;
        int level;
        const char* text;
    } cases[] = {
        {Skill::fighting, 0, "<07Fighting>             "},      {Skill::fighting, 9, "<07Fighting>        +9   "},
        {Skill::fighting, 12, "<07Fighting>       +12   "},     {Skill::fighting, -2, "<07Fighting>        -2   "},
        {Skill::animalEmpathy, 0, "<11Animal Empathy>       "}, {Skill::stealth, 0, "<01Stealth>            <++2>"},
        {Skill::stealth, 3, "<11Stealth>         +3 <++2>"},
    };
    for (const auto& [skill, level, text] : cases) {
        SkillVal value(level, skill);
        // All the cases get the same base, but only stealth shows it. Its colour also changes from
        // 01 to 11 once its level is above zero, and a level of zero leaves the number out.
        value.base = 2;
        EXPECT_EQ(value.menuText(30), text);
    }
    // A row of 12 has no room for the number, and two dots take its place.
    EXPECT_EQ(SkillVal(1, Skill::fighting).menuText(12), "<07Fighting>  ..");
    EXPECT_EQ(SkillVal(1, Skill::faith).menuKey(), (Image{'F', Colour::grey}));
}

TEST(Reputation, TitlesChangeAtTheThresholds) {
    const struct {
        Reputation reputation;
        const char* title;
    } cases[] = {
        {{-9, 0}, "Unknown"},  {{4, 100}, "Unknown"},     {{5, 0}, "Lowly"},       {{9, 34}, "Modest"},
        {{10, -34}, "Shady"},  {{34, -33}, "Obscure"},    {{35, 33}, "Noted"},     {{59, 50}, "Eminent"},
        {{60, 50}, "Honored"}, {{84, -50}, "Dishonored"}, {{85, -34}, "Infamous"}, {{999, 34}, "Famous"},
    };
    for (const auto& [reputation, title] : cases) EXPECT_EQ(reputationTitle(reputation), title);
}

TEST(Reputation, NoHonourCountsAsLawful) {
    // Only the side on which the second numbers fall matters, not how far apart they are: 0 and 50
    // agree, as do -100 and -1, while -1 and 0 are opposed.
    EXPECT_EQ(reputationAttitude({0, 0}, {90, 50}), 3);
    EXPECT_EQ(reputationAttitude({0, -1}, {0, 0}), 1);
    EXPECT_EQ(reputationAttitude({0, -100}, {0, -1}), 3);
}
