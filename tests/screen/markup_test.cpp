/*
 * Checks the writer of coloured text, which fills one row of the clip and returns what did not fit
 * as markup for the next row. The table tests compare text, colours and remainder exactly; the
 * random test feeds each remainder back in until nothing is left.
 */
#include "screen/markup.h"

#include <gtest/gtest.h>

#include "core/random.h"
#include "support/memory_terminal.h"

namespace {

class Markup : public testing::Test {
protected:
    // One hexadecimal digit for each cell of the first row, up to the cursor.
    std::string colours() const {
        std::string digits;
        for (int x = 1; x < cursorX(); ++x) digits += "0123456789abcdef"[static_cast<int>(terminal.colourAt(x, 1))];
        return digits;
    }

    MemoryTerminal terminal;
};

TEST_F(Markup, WritesOneRowAndAnswersTheRest) {
    // The text stops at 11 characters, one short of the clip. A remainder reopens the colours in
    // force and ends in a blank: breaking inside <r...> gives "<07<04elephant> b ". A word too
    // long for any row is split where the row ends, as in the last case. The colours count a blank
    // written before the break, which the shown text lacks.
    struct Case {
        const char *text, *shown, *colours, *rest;
    };
    // clang-format off
    const Case cases[] = { // the clip is 12 wide
        {"<rred> plain",         "red plain",   "444777777",   ""},
        {"<?a<09b>c>d",          "abcd",        "e9e7",        ""},
        {"<ga  b>",              "a  b",        "2772",        ""},
        {"a\tb>c",               "a bc",        "7777",        ""},
        {"\\<r\\>\\\\",          "<r>\\",       "7777",        ""},
        {"hello world",          "hello world", "77777777777", ""},
        {"hello world again",    "hello world", "77777777777", "<07again "},
        {"hello worlds",         "hello",       "777777",      "<07worlds "},
        {"hello worlds>!",       "hello",       "777777",      "<07worlds! "},
        {"a <rbig elephant> b",  "a big",       "774447",      "<07<04elephant> b "},
        {"escaped \\<red\\>",    "escaped",     "77777777",    "<07\\<red\\> "},
        {"a<x <1 <",             "a<x <1 <",    "77777777",    ""},
        {"ends in\\",            "ends in",     "7777777",     ""},
        {"a <r0123\\<56789AB>",  "a 0123<5678", "77444444444", "<07<049AB> "},
    };
    // clang-format on
    const ScopedTextClip clip({1, 1, 12, 1});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        clearScreen();
        EXPECT_EQ(writeMarkup(c.text).view(), c.rest);
        EXPECT_EQ(terminal.row(1), c.shown);
        EXPECT_EQ(colours(), c.colours);
    }
}

TEST_F(Markup, AGivenColourOverridesTheCodes) {
    writeMarkup("<rab>c", Colour::pink);
    EXPECT_EQ(terminal.row(1), "abc");
    EXPECT_EQ(colours(), "ccc");
}

// What is left on the screen, without blanks, after wrapping the text into a narrow column.
std::string wrapped(String text) {
    clearScreen();
    const ScopedTextClip clip({3, 1, 9, screen_height});
    std::string shown;
    // Bounded by the screen height, so a remainder that never shrinks fails the check below
    // instead of looping for ever.
    for (int y = 1; y <= screen_height && !text.isEmpty(); ++y) {
        moveCursor(3, y);
        text = writeMarkup(text);
        // Two blank columns at the left plus six of text; the clip's last column stays free.
        EXPECT_LE(rowText(y).length(), 8);
        shown += rowText(y).view();
    }
    EXPECT_EQ(text.view(), "");
    std::erase(shown, ' ');
    return shown;
}

TEST_F(Markup, AnyTextComesToAnEndAndAnEscapedOneShowsInFull) {
    seedRandom(1);
    for (int round = 0; round < 500; ++round) {
        std::string text;
        while (text.size() < 20) text += randomElement({'<', '>', '\\', ' ', 'r', 'x', '1'});
        SCOPED_TRACE(text);
        // Raw text may contain codes, so nothing is asked of it except that it comes to an end.
        wrapped(text.c_str());
        const std::string shown = wrapped(escapeMarkup(text.c_str()));
        // Wrapping moves and drops blanks, so they are left out on both sides.
        std::erase(text, ' ');
        ASSERT_EQ(shown, text);
    }
}

} // namespace
