/*
 * Builds a bare player first, and for a test player adds sex and class, then clears the messages
 * and grammar state so that tests start fresh.
 */
#include "support/test_player.h"

#include "objects/grammar.h"
#include "screen/message_rows.h"

Target makeBarePlayer(const String& name) {
    const Target player = make<Player>();
    player.as<Player>()->setName(name);
    player.as<Player>()->begin({});
    return player;
}

Target makeTestPlayer(ClassId characterClass, const String& name) {
    const Target player = makeBarePlayer(name);
    player.as<Player>()->becomeCharacter(Sex::male, classTable[characterClass]);
    resetMessages();
    clearGrammar();
    return player;
}
