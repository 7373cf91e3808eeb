/*
 * Opens frames, panes, popups, questions and entry boxes over a marked screen, feeds them scripted
 * keys, and compares the picture and the cursors with what is expected. A box that is local to a
 * test closes when the test's body ends, which is before TearDown compares the screen with its
 * first state. That comparison covers the glyphs and not their colours.
 */
#include <gtest/gtest.h>

#include "screen/dialogs.h"
#include "screen/entry_box.h"
#include "screen/pane.h"
#include "support/memory_terminal.h"
#include "support/printers.h"

namespace {

// Every window opens over a screen full of marks, and has to leave it that way.
class Windows : public testing::Test {
protected:
    // The terminal is a member and so is attached before this body draws on it.
    Windows() {
        for (const Point cell : wholeScreen.points()) putImage(cell.x, cell.y, {'#', Colour::green});
        background = terminal.text();
    }
    void TearDown() override { EXPECT_EQ(terminal.text(), background); }

    MemoryTerminal terminal;
    std::string background;
};

TEST_F(Windows, AFrameIsCentredThenPushedInsideAndCut) {
    // A frame adds two columns and one row on each side of its content: 35 by 5 becomes 39 by 7,
    // here with (40, 12) in the middle.
    EXPECT_EQ(frameAround({40, 12}, 35, 5, mapView), Rectangle(21, 9, 59, 15));
    // Content of 10 by 2 needs 14 by 4. Centred here it would stick out at the left and the top,
    // so it is moved without shrinking.
    EXPECT_EQ(frameAround({2, 3}, 10, 2, mapView), Rectangle(1, 3, 14, 6));
    EXPECT_EQ(frameAround({80, 22}, 10, 2, mapView), Rectangle(67, 19, 80, 22));
    EXPECT_EQ(frameAround({40, 12}, 90, 30, mapView), mapView);
}

TEST_F(Windows, APaneWrapsItsAreasAndCutsWhatDoesNotFit) {
    Pane pane(BoxStyle::popUp, "Note");
    // Two rows hold "one two" and "three four"; the last two words find no row and are cut.
    pane.addTextArea({1, 0, 12, 1}, "one two three four five six");
    TextArea& footer = pane.addTextArea({0, 2, 11, 2}, "a long line");
    pane.draw();
    // The colour mark-up takes no room on the screen, and the shorter text has to blank out what
    // is left of the longer one.
    footer.setText("<rend>");
    pane.draw();
    EXPECT_EQ(terminal.textIn(pane.rect()), ".-(Note)-----.\n"
                                            "| one two    |\n"
                                            "| three four |\n"
                                            "|end         |\n"
                                            "`------------'\n");
    EXPECT_EQ(getTextClip(), wholeScreen);
}

TEST_F(Windows, ABoxThatMovesRepairsItsOldPlaceAndClosingPutsTheCursorsBack) {
    moveCursor(7, 8);
    Pane pane(BoxStyle::main, "Here");
    pane.draw();
    pane.setAnchor({10, 5});
    pane.draw();
    // The first draw lay across row 12, so unbroken marks show that the move repaired it.
    EXPECT_EQ(terminal.row(12), std::string(screen_width, '#'));
    EXPECT_EQ(terminal.find("[Here]"), Point(7, 4));
    setSavedCursor({1, 1});
    // Closing restores the drawing cursor to where it stood before the first draw, and the saved
    // cursor over the value that was set while the pane was open.
    pane.close();
    EXPECT_EQ(cursorPosition(), Point(7, 8));
    EXPECT_EQ(savedCursor(), Point(40, 12));
}

TEST_F(Windows, AFixedBoxCutsItsTitleAndDimsWhenInactive) {
    Pane pane(BoxStyle::inventory);
    pane.setFixedRect({1, 1, 12, 3});
    pane.setTitle("Wielded");
    pane.draw();
    // Of the 12 columns, six go to the border and brackets, which leaves six for the title: four
    // letters and two dots. The mark in column 13 shows that the box ends in time.
    EXPECT_EQ(terminal.textIn({1, 1, 13, 1}), "--(Wiel..)--#\n");
    EXPECT_EQ(terminal.colourAt(4, 1), Colour::white);
    pane.setActive(false);
    pane.draw();
    EXPECT_EQ(terminal.colourAt(3, 1), Colour::grey);
    EXPECT_EQ(terminal.colourAt(4, 1), Colour::grey);
}

TEST_F(Windows, APopupStaysAboveTheStatusLineAndLeavesNoTraceOutsideTheMap) {
    // The clip outlives the box, as locals go in reverse order, so the box has to repair the rows
    // outside the map while the clip still holds.
    const ScopedMapClip clip;
    setSavedCursor({2, 24});
    PopupBox box("Warning", "<r>", BoxStyle::error);
    box.draw();
    // Mark-up in a popup's message is shown as it stands.
    EXPECT_EQ(terminal.textIn({1, 22, 14, 25}), "..:Warning:..#\n"
                                                ": <r>       :#\n"
                                                ":...........:#\n"
                                                "##############\n");
    EXPECT_EQ(savedCursor(), Point(2, 23));
    box.setText(String('x', 100));
    box.draw();
    // A row of 80 columns less two for the border and two for blanks leaves 76 for the text, and
    // the other 24 letters are cut.
    EXPECT_EQ(terminal.row(23), ": " + std::string(76, 'x') + " :");
}

TEST_F(Windows, AQuestionTakesOnlyItsOwnKeys) {
    struct Case {
        const char* keys;
        bool defaultAnswer, answer;
    };
    // Other keys are passed over, as the q is here. Escape means no even where the default is yes,
    // while Enter and the space bar take the default.
    for (const Case c :
         {Case{"qy", false, true}, Case{"Y", false, true}, Case{"n", true, false}, Case{"N", true, false},
          Case{"\033", true, false}, Case{"\r", true, true}, Case{"\r", false, false}, Case{" ", true, true}}) {
        terminal.type(c.keys);
        EXPECT_EQ(askYesNo("Title", "Sure?", BoxStyle::error, c.defaultAnswer), c.answer) << c.keys;
        EXPECT_EQ(terminal.keysLeft(), 0);
    }
}

TEST_F(Windows, AnEntryBoxEditsItsSuggestion) {
    // The first character typed replaces the suggestion, but a backspace keeps it for editing, so
    // "\bX" turns RANDOM into RANDOX. Characters that the mode does not take are skipped, %
    // becomes a slash, and a backspace in an empty field does nothing.
    struct Case {
        InputMode mode;
        const char *keys, *value;
    };
    // clang-format off
    const Case cases[] = {
        {InputMode::textAndDigits, "\033\t\xe9",    "RANDOM"},
        {InputMode::textAndDigits, "a 1%",          "a 1/"},
        {InputMode::textAndDigits, "\bX",           "RANDOX"},
        {InputMode::textAndDigits, "123456789",     "12345678"},
        {InputMode::textAndDigits, "<\b\b<r<r<r<r<r", "<r<r<r<r"},
        {InputMode::text,          "a1.",           "a."},
        {InputMode::digits,        "a 4/%2",        "4/2"},
    };
    // clang-format on
    for (const Case& c : cases) {
        // The limit of 8 characters cuts "123456789" to "12345678", and mark-up characters count
        // like others.
        EntryBox box("Title", "Name?", 8, c.mode, BoxStyle::main);
        box.setValue("RANDOM");
        terminal.type(c.keys);
        // The left arrow must neither change the value nor end the editing.
        terminal.press({Key::left, Key::enter});
        EXPECT_EQ(box.edit().view(), c.value);
    }
}

TEST_F(Windows, AnEntryFieldShowsItsRoomOnEitherSide) {
    EntryBox box("Drop", "How many?", 3, InputMode::digits, BoxStyle::error);
    box.setValue("7");
    box.draw();
    // The match starts at the border; 12 columns on lies the first place of the field.
    const Point field = terminal.find(": How many? 7__ :") + Point(12, 0);
    EXPECT_EQ(cursorPosition(), field + Point(1, 0));
    EXPECT_EQ(terminal.colourAt(field.x, field.y), Colour::red);

    box.setCursorMode(CursorMode::rightAligned);
    terminal.type("12\r");
    box.edit();
    EXPECT_TRUE(terminal.shows(": How many? _12 :"));
    // Right-aligned, the cursor rests on the last digit and not behind it.
    EXPECT_EQ(cursorPosition(), field + Point(2, 0));
    EXPECT_EQ(terminal.colourAt(field.x + 2, field.y), Colour::yellow);
}

} // namespace
