// A player for tests, made without the dialogue's keys.
#pragma once

#include "creatures/player.h"

// A man of that class with its kit, who is thePlayer and will grow hungry. He stands nowhere yet and has no
// controller; the messages of his outfitting are dropped.
Target makeTestPlayer(ClassId characterClass = ClassId::gunslinger, const String& name = "Ike");

// The same with empty hands and pockets, no class, and every attribute at 5.
Target makeBarePlayer(const String& name = "Ike");
