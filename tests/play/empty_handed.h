// The fixture for the commands on things: a player with nothing at all, on bare sand, and things made by name.
#pragma once

#include <string>

#include "creatures/player.h"
#include "items/bottle.h"
#include "items/makers.h"
#include "objects/quantity.h"
#include "support/whole_game.h"

class EmptyHanded : public WholeGame {
protected:
    // The order matters: the base prepares the test, then the world is made, and only then is
    // there a player to strip.
    void SetUp() override {
        WholeGame::SetUp();
        startOnSand();
        stripPlayer();
    }

    // The audit of the world wants more than one piece in a stack, so a single thing is better
    // left unwrapped.
    static Target stackOf(int count, Target thing) { return make<Quantity>(thing, count); }
    static Target apple() { return rerollUntilNamed(makeFood(), "an apple"); }
    static Target sabre() { return rerollUntilNamed(makeMelee(), "a sabre"); }
    static Target stiletto() { return rerollUntilNamed(makeMelee(), "a stiletto"); }
    static Target axe() { return rerollUntilNamed(makeMelee(), "an axe"); }
    static Target revolver() { return rerollUntilNamed(makeRanged(), "a light revolver"); }
    static Target bullets(int count) { return stackOf(count, rerollUntilNamed(makeAmmo(), "a light pistol bullet")); }
    static Target hat() { return rerollUntilNamed(makeClothing(), "a top hat"); }
    static Target boots() { return rerollUntilNamed(makeClothing(), "a pair of boots"); }
    static Target bandolier() { return rerollUntilNamed(makeQuiver(), "a bandolier"); }
    static Target vial() { return make<Bottle>(ItemRequest{}, Material::glass); }
    static Target scope(int kind) {
        // One device is mutated until its kind comes up, so a kind that no mutation yields would
        // loop for ever.
        const Target device = makeScope();
        while (device->getVal(val_kind) != kind) device->act(msg_mutate);
        return device;
    }

    // Returns the container, so that calls can be nested or passed straight to give() or put().
    static Target containing(Target container, Target content) {
        container->perform(msg_take, content);
        return container;
    }

    // The message is msg_wield or msg_wear.
    static Target equip(Message how, Target thing) {
        // The thing is given before it is wielded or worn, and the messages of doing so are
        // dropped, so a test reads only what its own commands say.
        thePlayer->perform(how, give(thing));
        takeMessages();
        return thing;
    }

    // Labels, with " | " between them.
    static std::string pack() { return labelsOf(thePlayer->contents()); }
    static std::string worn() { return labelsOf(Player::get()->wornThings()); }
    // The main hand comes first. A sabre there and nothing in the other reads "a sabre | -".
    static std::string hands() { return labelsOf({Player::get()->primaryWeapon(), Player::get()->secondaryWeapon()}); }
    static std::string ground() {
        List<Target> things = square()->contents();
        // The player stands on the same square and would otherwise be listed with the things.
        things.erase(thePlayer);
        return labelsOf(things);
    }

    // An empty list gives an empty string, while a null entry gives "-" and so keeps its place.
    static std::string labelsOf(const List<Target>& things) {
        std::string labels;
        for (const Target& thing : things) {
            labels += labels.empty() ? "" : " | ";
            labels += thing ? thing->getLabel().c_str() : "-";
        }
        return labels;
    }
};

// Macros, so that a failure is reported at the line of the test, together with the whole screen.
#define EXPECT_SHOWN(words) EXPECT_TRUE(terminal.shows(words)) << terminal.text()
#define EXPECT_NOT_SHOWN(words) EXPECT_FALSE(terminal.shows(words)) << terminal.text()
