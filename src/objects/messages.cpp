/*
 * Puts messages into the queue and keeps the grammar in step with them. Queuing a message ends a
 * sentence, so the next one may refer back to it with pronouns. Flushing shows the queue and
 * clears the grammar, so pronouns do not reach across a flush. Hints take their words from
 * keyHints and go out as ordinary messages.
 */
#include "objects/messages.h"

#include <algorithm>

#include "objects/grammar.h"
#include "screen/screen.h"

namespace {

struct KeyHint {
    Hint hint;
    Command command;
    const char* purpose;
};

// clang-format off
constexpr KeyHint keyHints[] = {
    {Hint::map,       Command::map,        "to view the territory map."},
    {Hint::rest,      Command::rest,       "to rest and recuperate."},
    {Hint::search,    Command::search,     "to search actively for hidden doors and traps."},
    {Hint::disarm,    Command::disarmTrap, "to disarm traps."},
    {Hint::load,      Command::load,       "to load your weapons."},
    {Hint::wield,     Command::wield,      "to wield items as weapons."},
    {Hint::pickUp,    Command::pickUp,     "to pick up items."},
    {Hint::inventory, Command::inventory,  "to view your inventory."},
    {Hint::chat,      Command::chat,       "to chat to people and animals."},
    {Hint::settle,    Command::chat,       "to settle your account."},
    {Hint::help,      Command::help,       "for help."},
};
// clang-format on

} // namespace

void addMessage(const String& message) {
    queueMessage(message, false);
    endSentence();
}

void addTransientMessage(const String& message) {
    queueMessage(message, true);
    endSentence();
}

void flushMessages() {
    showQueuedMessages();
    clearGrammar();
}

void flushMessagesKeepingCursor() {
    // A named local, since an unnamed temporary would be gone before the flush.
    const CursorKeeper cursor;
    flushMessages();
}

void showMessageHistory() {
    if (!showHistoryWindow()) addMessage("No messages to display.");
}

void showHint(Hint hint) {
    // Looked up by hint, not by command, because chat and settle share Command::chat. A hint
    // without a row trips the ASSERT.
    const auto* row = std::ranges::find(keyHints, hint, &KeyHint::hint);
    ASSERT(row != std::end(keyHints));
    if (takeHint(hint)) addMessage(keyHint(row->command, row->purpose));
}
