// What a new character wears, wields and carries.
#pragma once

#include "creatures/character_class.h"
#include "objects/target.h"

void giveStartingKit(const Target& player, const CharacterClass& characterClass);
