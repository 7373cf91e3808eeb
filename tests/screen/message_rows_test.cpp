/*
 * Checks how queued messages are joined into the top two rows, when the player is made to wait,
 * and what the history retains. Queueing only collects; the rows change when the queue is shown,
 * and that call also takes the keys, so each test sets up its keys and callbacks beforehand.
 */
#include "screen/message_rows.h"

#include <gtest/gtest.h>

#include "screen/options.h"
#include "support/memory_terminal.h"
#include "support/printers.h"

namespace {

class MessageRows : public testing::Test {
protected:
    MemoryTerminal terminal;
};

TEST_F(MessageRows, ShortMessagesShareARowUntilTheNextShowing) {
    queueMessage("one.");
    queueMessage("<rtwo.>");
    queueMessage("<09\"three.\">", true);
    queueMessage(keyHint(Command::descend, "to go."));
    showQueuedMessages();
    // Messages get a capital, even behind a colour code or a quotation mark, and two blanks
    // between them. Four were queued, but the history holds three.
    EXPECT_EQ(terminal.row(1), "One.  Two.  \"Three.\"  Press '>' to go.");
    EXPECT_EQ(terminal.colourAt(7, 1), Colour::red);
    EXPECT_EQ(terminal.colourAt(30, 1), Colour::yellow);
    EXPECT_EQ(messageHistory().numData(), 3);

    showQueuedMessages();
    EXPECT_EQ(terminal.row(1), "");
}

TEST_F(MessageRows, AThirdRowWaitsForTheSpaceBar) {
    // Text under the prompt, to show that it is put back afterwards.
    writeAt(70, 3, "##########", Colour::green);
    for (const char letter : {'A', 'B', 'C'}) queueMessage(String(letter, 60));
    // None of these keys may dismiss the prompt; the callback after them still has to find it.
    terminal.type("\r\033x");
    terminal.then([&] {
        EXPECT_EQ(terminal.row(1), std::string(60, 'A'));
        EXPECT_EQ(terminal.row(2), std::string(60, 'B'));
        EXPECT_EQ(terminal.find("#--more--#"), Point(70, 3));
    });
    terminal.type(" ");
    showQueuedMessages();
    EXPECT_EQ(terminal.keysLeft(), 0);
    EXPECT_EQ(terminal.row(1), std::string(60, 'C'));
    EXPECT_EQ(terminal.row(2), "");
    EXPECT_TRUE(terminal.shows("##########"));
}

TEST_F(MessageRows, TheRowEndsAtColumn77AndAWrappedMessageGainsABlank) {
    // After 75 letters and two blanks the "I" still fits, in column 78; one letter more sends it
    // to the second row. Behind a wrapped message it follows three blanks instead of two.
    const std::tuple<String, std::string, std::string> cases[] = {
        {String('A', 75), std::string(75, 'A') + "  I", ""},
        {String('A', 76), std::string(76, 'A'), "I"},
        {String('A', 76) + " wrapped", std::string(76, 'A'), "wrapped   I"},
        {String('A', 82), std::string(79, 'A'), "AAA   I"},
    };
    for (const auto& [message, firstRow, secondRow] : cases) {
        queueMessage(message);
        queueMessage("I");
        showQueuedMessages();
        EXPECT_EQ(terminal.row(1), firstRow);
        EXPECT_EQ(terminal.row(2), secondRow);
    }
}

TEST_F(MessageRows, TheHistoryKeepsTheNewestAndOpensOnTheLast) {
    const ScopedMapClip clip;
    EXPECT_FALSE(showHistoryWindow());
    for (int number = 1; number <= 85; ++number) queueMessage(String("Message ") + number);
    clearMessages();
    EXPECT_TRUE(pendingMessages().isEmpty());
    // Of 85 messages the oldest five are gone, so 80 are kept.
    EXPECT_EQ(messageHistory().front().view(), "Message 6");

    // Neither key closes the window, and Down on the last message does not wrap round to the
    // first.
    terminal.press({Key::enter, Key::down});
    terminal.then([&] { EXPECT_EQ(terminal.find("[Message 85]").y, 21); });
    terminal.press(Key::escape);
    EXPECT_TRUE(showHistoryWindow());
    EXPECT_EQ(terminal.keysLeft(), 0);
    EXPECT_FALSE(terminal.shows("Message"));
}

} // namespace
