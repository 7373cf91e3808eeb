/*
 * Takes screen dumps with the text and HTML keys and compares the written files character by
 * character. The dump happens inside getKey(), which shows a notice, waits for a key and then
 * carries on reading for the game. Screen and cursor must be as before, and a dump that cannot be
 * written must say so.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include "support/memory_terminal.h"
#include "support/printers.h"
#include "support/temporary_directory.h"

namespace {

std::string repeated(const std::string& piece, int count) {
    std::string all;
    while (count-- > 0) all += piece;
    return all;
}

class ScreenDump : public testing::Test {
protected:
    // The key that takes the notice down is used up; the one after it is the game's.
    void dumpWith(int key, const char* notice) {
        terminal.press(key);
        // The check runs while the notice is up, between the dump key and the "x" that dismisses
        // it.
        terminal.then([=, this] { EXPECT_TRUE(terminal.shows(notice)) << terminal.text(); });
        terminal.type("xi");
        EXPECT_EQ(getKey(), 'i');
    }

    TemporaryDirectory directory;
    MemoryTerminal terminal;
};

TEST_F(ScreenDump, TextGoesToTheFirstFreeNumberAndLeavesTheScreenAsItWas) {
    // Number 2 is free: the HTML file has another extension, and 3.txt beyond the gap does not
    // count.
    for (const char* taken : {"shots/0.txt", "shots/1.txt", "shots/2.html", "shots/3.txt"}) putFile(taken, "old");
    writeAt(3, 2, "a b  ", Colour::grey);
    writeText("unseen", Colour::black);
    const std::string before = terminal.text();

    dumpWith(Key::f7, "[Text Screen Dump 2.txt]");
    // A line break comes before each of the 25 rows. Trailing blanks and black text are dropped.
    EXPECT_EQ(fileContents("shots/2.txt"), "\n\n  a b" + std::string(23, '\n'));
    EXPECT_EQ(terminal.text(), before);
    EXPECT_EQ(cursorPosition(), Point(14, 2));
    EXPECT_EQ(savedCursor(), Point(27, 12)) << "the start of the notice's row";
}

TEST_F(ScreenDump, HtmlEscapesItsCharactersAndChangesFontWithTheColour) {
    writeAt(1, 1, "a&", Colour::grey);
    writeText("<", Colour::red);
    writeAt(1, 2, ">", Colour::red);
    writeAt(3, 2, "b", Colour::red);

    dumpWith(Key::f8, "[HTML Screen Dump 0.html]");
    // The blank after '>' stays in the open font, yet "b" starts a new one of the same colour. The
    // last row is written out as 80 blanks.
    EXPECT_EQ(fileContents("shots/0.html"),
              "<html><head><title>Vormaline Screenshot</title></head><body style=\"background-color:#E6E6E6;\">"
              "<font size=\"+2\" color=\"black\">Vormaline</font><table><tr><td style=\"background-color:'black'\"><tt>"
              "\n<font color=\"#A0A0A0\">a&amp;</font><font color=\"#A04444\">&lt;<br />"
              "\n&gt;&nbsp;</font><font color=\"#A04444\">b<br />" +
                  repeated("\n<br />", 22) + "\n" + repeated("&nbsp;", 80) +
                  "<br /></font></tt></td></tr></table></body>");
    EXPECT_EQ(cursorPosition(), Point(4, 2));
    EXPECT_EQ(savedCursor(), Point(27, 12));
}

TEST_F(ScreenDump, TheNoticeSaysWhenNothingCouldBeWritten) {
    ASSERT_EQ(rmdir("shots"), 0);
    moveCursor(5, 7);
    dumpWith(Key::f7, "could not be written");
    // A failed dump must not create the directory either.
    EXPECT_NE(access("shots", F_OK), 0);
    EXPECT_EQ(cursorPosition(), Point(5, 7));
    EXPECT_EQ(savedCursor(), Point(11, 12));
}

} // namespace
