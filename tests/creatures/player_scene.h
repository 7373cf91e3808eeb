// The fixture of the scenes with the player: a little world, and the few things that they all do in it.
#pragma once

#include "creatures/player.h"
#include "items/makers.h"
#include "objects/game_state.h"
#include "objects/messages.h"
#include "objects/quantity.h"
#include "objects/timeline.h"
#include "support/leak_check.h"
#include "support/little_world.h"
#include "support/test_player.h"

class PlayerScene : private LeakCheck, public LittleWorld {
protected:
    PlayerScene() { std::ranges::fill(helpHints.pending, false); }

    // Puts the player on the map, with nothing left to tell.
    void enter(Target character = makeBarePlayer(), int x = 5, int y = 5) {
        player = put(std::move(character), x, y);
        player->act(msg_drawStatus);
        takeMessages();
    }

    Target give(const Target& thing) const {
        player->perform(msg_take, thing);
        return thing;
    }

    static Target food(const char* name) { return rerollUntilNamed(makeFood(), name); }
    static Target melee(const char* name) { return rerollUntilNamed(makeMelee(), name); }
    static Target clothing(const char* name) { return rerollUntilNamed(makeClothing(), name); }

    // No armour stands up to it.
    static AttackRecord fatalBlow(Target attacker = {}) {
        return {.values = CombatValues::single(DamageType::cut, 100, Element::physical, 1000),
                .attacker = std::move(attacker),
                .weapon = {}};
    }

    // Everything that has been said, shown or not, joined by two blanks.
    static std::string history() {
        std::string joined;
        for (const String& message : messageHistory()) joined += (joined.empty() ? "" : "  ") + textOf(message);
        return joined;
    }

    static std::string textOf(const String& text) { return std::string(text.view()); }
    static std::string labelOf(const Target& thing) { return thing ? textOf(thing->getLabel()) : ""; }

    Target player;
};
