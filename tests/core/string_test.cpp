/*
 * Checks a text type whose copies share their characters until one is changed, and whose width on
 * screen leaves out the markup stored in it. Pointers from c_str() show whether characters are
 * shared, and allocation counts show that empty texts hold no memory.
 */
#include "core/string.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

#include "core/allocation.h"
#include "support/printers.h"

TEST(String, EveryKindOfNothingIsEmptyAndHoldsNoMemory) {
    const auto before = allocationCounts().outstanding();
    const String texts[] = {String(),       String(static_cast<const char*>(nullptr)),
                            String(""),     String('\0'),
                            String('x', 0), String('x', -5),
                            String() + "",  String("ab").truncate(0)};
    EXPECT_EQ(allocationCounts().outstanding(), before);
    for (const String& text : texts) {
        EXPECT_TRUE(text.isEmpty());
        EXPECT_STREQ(text.c_str(), "");
    }
}

TEST(String, NumbersJoinInDecimalAndCharactersAsThemselves) {
    // The int8_t of 65 joins as a number and not as a letter, and the plain 0 as a digit and not
    // as a null pointer.
    EXPECT_EQ("a" + String(-7) + 'b' + std::int8_t{65} + 4000000000U + 0 + "c", "a-7b6540000000000c");
    EXPECT_EQ(String(LONG_MIN).view(), std::to_string(LONG_MIN));
    EXPECT_EQ(String("x").append(1).append('y').append("z").append(String("!")), "x1yz!");
    // A request for 300 characters is cut to 255.
    EXPECT_EQ(String('x', 300).view(), std::string(255, 'x'));
}

TEST(String, CopiesShareTheirCharactersUntilOneChanges) {
    const String original = "lamp";
    String written = original;
    String appended = original;
    EXPECT_EQ(written.c_str(), original.c_str());

    // Both sides index the same shared text, and the += below reads the text that it changes, so
    // neither may lose its source while it gets characters of its own.
    written[0] = written[3];
    appended += appended;
    EXPECT_EQ(original, "lamp");
    EXPECT_EQ(written, "pamp");
    EXPECT_EQ(appended, "lamplamp");

    const char* unshared = written.c_str();
    written[1] = 'u';
    EXPECT_EQ(written.c_str(), unshared);
    EXPECT_EXIT(written[4] = 's', testing::ExitedWithCode(1), "Assertion failed");
}

TEST(String, VisibleLengthLeavesOutTheMarkup) {
    // An opening bracket hides itself and one letter or two digits, so "<rred>" shows 3 cells. At
    // the end of a text it still takes off two: "ab<" gives 3 - 2 = 1, and a lone "<" stops at 0.
    const std::pair<String, int> cases[] = {{"ab<12cd>ef", 6}, {"<rred>", 3}, {"a>", 1},
                                            {"ab<", 1},        {"<", 0},      {"\\<r\\>\\\\", 4}};
    for (const auto& [text, cells] : cases) EXPECT_EQ(text.visibleLength(), cells) << text.view();
}

TEST(String, IsCutToAWidthOnScreen) {
    // Where a text is too wide, abbreviate() spends the last two of 5 cells on dots and keeps
    // three letters. Markup uses up no cells in either cut.
    const struct {
        const char* text;
        int cells;
        const char* truncated;
        const char* abbreviated;
    } cases[] = {
        {"abcdefgh", 5, "abcde", "abc.."},
        {"abcdefgh", -1, "", ".."},
        {"ab", 3, "ab", "ab"},
        {"ab", 1, "a", "."},
        {"a", 0, "", "!"},
        {"<r>", 0, "<r>", "<r>"},
        {"<rab>cdef", 5, "<rab>cde", "<rab>c.."},
        {"<rred>", 4, "<rred>", "<rred>"}, // wider than it shows, narrower than it is stored
    };
    for (const auto& [text, cells, truncated, abbreviated] : cases) {
        EXPECT_EQ(String(text).truncate(cells), truncated);
        EXPECT_EQ(String(text).abbreviate(cells), abbreviated);
    }
}

TEST(String, ChangesOfCaseLeaveTheOriginalAlone) {
    const String text = "the OLD\tmill";
    EXPECT_EQ(text.upper(), "THE OLD\tMILL");
    EXPECT_EQ(text.lower(), "the old\tmill");
    EXPECT_EQ(text.titleCase(), "The Old\tMill");
    EXPECT_EQ(text.sentence(), "The OLD\tmill.");
    EXPECT_EQ(text, "the OLD\tmill");
    EXPECT_EQ(String("why?").sentence(), "Why?");
    EXPECT_EQ(String().upper().titleCase().sentence(), "");
}

TEST(String, DigitsGiveANumberThatNeverWrapsAround) {
    EXPECT_EQ(String("042").toInt(), 42);
    EXPECT_EQ(String().toInt(), 0);
    EXPECT_EQ(String('9', 30).toInt(), INT_MAX);
}

TEST(String, OrdinalsKnowTheTeens) {
    String all;
    // 11 to 13 and 111 take th in spite of their last digit, and so does -1.
    for (long number : {1, 2, 3, 4, 11, 12, 13, 21, 22, 101, 111, 0, -1}) all += ordinal(number) + " ";
    EXPECT_EQ(all, "1st 2nd 3rd 4th 11th 12th 13th 21st 22nd 101st 111th 0th -1th ");
}
