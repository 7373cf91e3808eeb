// Putting things into guns and containers, and taking them out again.
#pragma once

#include "objects/target.h"
#include "rules/message.h"
#include "screen/keys.h"

struct Turn;

void loadCommand(Turn& turn);
void unloadCommand(Turn& turn);

// The dialogue for one piece of the thing; the message is msg_load or msg_unload. Answers Command::enter when an entry
// was chosen, else Command::escape.
Command cmdLoad(const Turn& turn, Target thing, Message message);
