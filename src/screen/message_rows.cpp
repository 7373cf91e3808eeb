/*
 * Queues messages and later writes them onto rows 1 and 2, keeping a history beside the queue.
 * Showing takes the messages off the queue one by one, and the cursor itself records how full the
 * rows are: on row 3, the next text must first wait for the space bar. The history is trimmed when
 * the queue is shown or dropped, so it may exceed its limit in between.
 */
#include "screen/message_rows.h"

#include "screen/keys.h"
#include "screen/markup.h"
#include "screen/menu.h"
#include "screen/options.h"
#include "screen/screen.h"
#include "screen/screen_save.h"

namespace {

constexpr int lastMessageRow = 2;
constexpr int crowdedColumn = 77; // a message that ends here or later is the last of its row
constexpr Rectangle morePromptArea{71, 3, 79, 3};

List<String> queue;
List<String> history;

void clearMessageRows() {
    // From the bottom up, so that the cursor ends at (1, 1), where the next message starts.
    for (int y = lastMessageRow; y >= 1; --y) {
        moveCursor(1, y);
        clearToEol();
    }
}

void toNextRow() {
    moveCursor(1, cursorY() + 1);
}

void pauseWhenRowsAreFull() {
    if (cursorY() <= lastMessageRow) return;
    morePrompt();
    clearMessageRows();
}

void showMessage(const String& message) {
    pauseWhenRowsAreFull();
    for (String rest = writeMarkup(message); !rest.isEmpty(); rest = writeMarkup(rest)) {
        if (cursorX() > 1) toNextRow();
        pauseWhenRowsAreFull();
    }
    // A message that ends with the cursor at column 76 is followed by two blanks, and the next one
    // starts at 78. From 77 on the cursor goes down instead; leaving row 2 this way prompts only
    // when another message follows.
    if (cursorX() < crowdedColumn) {
        writeText("  ", Colour::grey);
    } else {
        toNextRow();
    }
}

void trimHistory() {
    while (history.numData() > MAX_MESSAGE_HISTORY) history.removeFirst();
}

} // namespace

void queueMessage(const String& message, bool withoutHistory) {
    queue.add(capitaliseMarkup(message));
    if (!withoutHistory) history.add(queue.back());
}

void showQueuedMessages() {
    clearMessageRows();
    while (!queue.isEmpty()) showMessage(queue.removeFirst());
    trimHistory();
}

void morePrompt() {
    const ScreenSave beneath(morePromptArea);
    writeAt(morePromptArea.left(), morePromptArea.top(), "--more--", Colour::grey);
    while (getCommand() != Command::space) {
    }
}

void clearMessages() {
    queue.clear();
    trimHistory();
}

void resetMessages() {
    queue.clear();
    history.clear();
}

bool showHistoryWindow() {
    if (history.isEmpty()) return false;
    List<MenuString> lines;
    for (const String& message : history) lines.add({message});
    lines.toEnd();

    Menu<MenuString> menu(lines, boxStyles[WindowKind::message], "Messages");
    menu.letters = false;
    menu.wrap = false;
    while (menu.choose()) {
    } // there is nothing to choose: only cancelling closes it
    return true;
}

const List<String>& pendingMessages() {
    return queue;
}

const List<String>& messageHistory() {
    return history;
}
