// The two message rows at the top of the screen, the queue that waits for them, and the history of what they showed.
#pragma once

#include "core/list.h"
#include "core/string.h"

inline constexpr int MAX_MESSAGE_HISTORY = 80;

// The message gets a capital first letter.
void queueMessage(const String& message, bool withoutHistory = false);

// Clears the rows and shows the whole queue on them, with a pause each time that they are full.
void showQueuedMessages();

// Waits for the space bar.
void morePrompt();

void clearMessages(); // drops the queue
void resetMessages(); // drops the history too

// Lets the player scroll through the history. False, and no window, when it is empty.
bool showHistoryWindow();

// Oldest first.
const List<String>& pendingMessages();
const List<String>& messageHistory();
