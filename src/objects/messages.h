// Telling the player: messages wait in a queue until they are flushed to the two rows at the top of the screen.
#pragma once

#include "core/string.h"
#include "screen/keys.h"
#include "screen/message_rows.h"
#include "screen/options.h"

void addMessage(const String& message);

// For prompts and refusals, which the history does not keep.
void addTransientMessage(const String& message);

void flushMessages();

// For use under an open menu: the cursor stays where it is.
void flushMessagesKeepingCursor();

void showMessageHistory();

// Queues a one-time hint in its usual words, unless it has been shown. Hints whose words depend on the occasion
// (ascend, descend, fluids, direction, and wield for a firearm) are put together by their callers, with takeHint and
// keyHint.
void showHint(Hint hint);
