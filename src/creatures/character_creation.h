// The dialogue that begins a new game.
#pragma once

class Player;

// Asks for a name, a sex and a class, and makes the new player that character. False when "Quit" was chosen.
bool createCharacter(Player& player);
