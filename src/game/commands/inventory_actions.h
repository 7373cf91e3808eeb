// What can be done with a thing on the inventory screen, and doing it.
#pragma once

#include "core/list.h"
#include "objects/target.h"
#include "screen/action.h"

struct Turn;

enum class Section { wielded, equipped, pack };

// In the order of the action menu; never empty.
List<Action> actionsFor(const Turn& turn, const Target& thing, Section section);

// False when the player backed out of the action's own dialogue.
bool carryOut(const Turn& turn, Message action, const Target& thing);
