/*
 * Draws through the screen's free functions and checks the result in a MemoryTerminal. The picture
 * as it would be shown now (row, textIn) needs no flush, while the sent cells and the counters
 * tell what has reached the terminal, which takes a wait for a key or a refresh. The tests of
 * flickering colours replay the random generator from a seed to predict the shade. The palette
 * test needs no terminal and works on the table alone.
 */
#include "screen/screen.h"

#include <set>

#include <gtest/gtest.h>

#include "core/random.h"
#include "screen/palette.h"
#include "screen/screen_save.h"
#include "support/memory_terminal.h"
#include "support/printers.h"

namespace {

class Drawing : public testing::Test {
protected:
    MemoryTerminal terminal;
};

TEST_F(Drawing, ImagesKeepToTheClipAndToPrintableCharacters) {
    // The clip drops the x in row 2 and lets the y in row 3 through.
    const ScopedMapClip clip;
    putImage(5, 2, {'x', Colour::red});
    putImage(5, 3, {'y', Colour::red});
    // An unprintable character becomes a blank but keeps its colour and moves the cursor on, so
    // the text starts in column 7.
    putImageAtCursor({static_cast<char>(200), Colour::green});
    writeText("100%\033", Colour::grey);
    EXPECT_EQ(terminal.row(2), "");
    EXPECT_EQ(terminal.row(3), "    y 100%");
    EXPECT_EQ(getImageAt(6, 3), (Image{' ', Colour::green}));
}

TEST_F(Drawing, AClearedCellReadsAsABlackBlank) {
    writeAt(1, 4, "abcd", Colour::white);
    moveCursor(3, 4);
    clearToEol();
    EXPECT_EQ(terminal.row(4), "ab");
    EXPECT_EQ(getImageAt(3, 4), (Image{' ', Colour::black}));
    clearScreen();
    EXPECT_EQ(getImageAt(1, 4), (Image{' ', Colour::black}));
}

TEST_F(Drawing, TheCursorNeverLeavesTheScreen) {
    writeAt(79, 24, "abc", Colour::grey);
    // A move to a place off the screen is ignored: the d follows the c that had wrapped from row
    // 24 to row 25.
    writeAt(81, 0, "d", Colour::grey);
    EXPECT_EQ(terminal.row(25), "cd");
    writeAt(80, 25, "xyz", Colour::grey);
    EXPECT_EQ(cursorPosition(), Point(80, 25));
}

TEST_F(Drawing, AFlickeringColourTakesOneDrawAndReadsBackAsItsShade) {
    const std::pair<int, std::vector<int>> shadeByDraw[] = {
        {17, {14, 4, 3}}, {18, {9, 15, 11}}, {19, {9, 1}}, {20, {7, 8}}, {21, {13, 4, 3, 14, 2, 1, 5}}};
    for (const auto& [colour, shades] : shadeByDraw) {
        for (unsigned seed = 1; seed <= 30; ++seed) {
            seedRandom(seed);
            const int count = static_cast<int>(shades.size());
            // The order of the shades matters, since the draw is an index into them. Two shades
            // take a coin flip and longer lists a number below their length.
            const int expected = shades[count == 2 ? coinFlip() : randInt(count)];
            // The word after the predicted draw is kept. Meeting it again below proves that
            // drawing the cell used up just as much of the generator, and that reading it back
            // used nothing.
            const unsigned following = randomWord();
            seedRandom(seed);
            putImage(1, 1, {'~', static_cast<Colour>(colour)});
            EXPECT_EQ(static_cast<int>(getImageAt(1, 1).colour), expected);
            EXPECT_EQ(randomWord(), following);
        }
    }
}

TEST_F(Drawing, AWaitForAKeySendsTheChangedCellsInOneFlush) {
    terminal.type("abc");
    writeAt(1, 1, "wall", Colour::grey);
    getKey();
    for (const char* text : {"well", "hall"}) {
        const RefreshPause pause;
        writeAt(1, 1, text, Colour::grey);
    }
    getKey();
    EXPECT_EQ(terminal.flushCount(), 2);
    // The first wait sends the four letters of "wall". The second sends just the h, because "well"
    // was overwritten before a flush and the rest of "hall" is already there.
    EXPECT_EQ(terminal.cellsSent(), 4 + 1);
    EXPECT_EQ(terminal.sentCell(1, 1).glyph, 'h');

    writeAt(1, 1, "hall", Colour::grey);
    getKey();
    EXPECT_EQ(terminal.flushCount(), 2);
}

TEST_F(Drawing, RefreshShowsWithoutAKeyUnlessItIsSuspended) {
    putImage(1, 1, {'*', Colour::red});
    cursorOff();
    cursorOff();
    // Suspensions nest, so after two calls of cursorOff a single cursorOn still holds the refresh
    // back.
    cursorOn();
    refreshScreen();
    EXPECT_EQ(terminal.flushCount(), 0);
    cursorOn();
    refreshScreen();
    EXPECT_EQ(terminal.sentCell(1, 1).glyph, '*');
    EXPECT_EXIT(cursorOn(), testing::ExitedWithCode(1), "cursor_off >= 0");
}

TEST_F(Drawing, ASavedAreaScrollsAndLeavesBlanksBehind) {
    writeAt(1, 1, "abcd", Colour::grey);
    writeAt(1, 2, "efgh", Colour::grey);
    // Columns 1 to 3 move one to the right and one up. The e and f land in columns 2 and 3 of row
    // 1, the g falls off the edge, and d and h lie outside the area and stay.
    ScreenSave({1, 1, 3, 2}).scroll({1, -1});
    EXPECT_EQ(terminal.textIn({1, 1, 4, 2}), " efd\n"
                                             "   h\n");
}

TEST(Palette, EveryColourHasItsOwnNearEntryAmong256) {
    constexpr int cubeLevels[] = {0, 95, 135, 175, 215, 255};
    std::set<int> entries;
    for (const Shade& shade : SCREEN_PALETTE) {
        EXPECT_TRUE(entries.insert(shade.nearestOf256).second);
        // Entries 16 to 231 are a cube of 6 by 6 by 6 colours, and from 232 on come greys. Entry
        // 196 gives 180 / 36 = 5, so red 255, and 0 for green and blue; entry 244 gives 8 + 10 *
        // 12 = 128 for all three.
        const auto level = [&](int weight) {
            const int entry = shade.nearestOf256;
            return entry >= 232 ? 8 + 10 * (entry - 232) : cubeLevels[(entry - 16) / weight % 6];
        };
        EXPECT_NEAR(level(36), shade.red, 32);
        EXPECT_NEAR(level(6), shade.green, 32);
        EXPECT_NEAR(level(1), shade.blue, 32);
    }
}

} // namespace
