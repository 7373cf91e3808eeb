// "Pick one of these": the menu that every command on things shows, and the entries that such menus share.
#pragma once

#include <functional>
#include <vector>

#include "objects/target.h"
#include "rules/message.h"
#include "screen/menu.h"

struct Turn;

// Its entries are gathered anew for every choice, because things merge, split and leave when they are acted on.
class ThingMenu {
public:
    ThingMenu(const String& title, std::function<List<Target>()> gather);
    ThingMenu(const String& title, const List<Target>& fixedEntries);

    bool isEmpty() const { return entries.isEmpty(); }

    // The chosen entry, which may be a label or a placeholder. Null when the player cancels or nothing is left.
    // The menu stays on the screen, and its selection keeps its place for the next choice.
    Target pick();

    void close() { menu.close(); }

private:
    // What an entry showed, or would show now: the entries are handles, so the things behind them change with them.
    struct Look {
        Image letter;
        String text;

        bool operator==(const Look&) const = default;
    };
    static std::vector<Look> looksOf(const List<Target>& entries);

    std::function<List<Target>()> gather;
    List<Target> entries;
    Menu<Target> menu;
    std::vector<Look> lastDrawn; // nothing before the first drawing
    bool windowRebuilt = false;
};

// Puts other entries under a menu. Its selection stays as far from the top as it was.
void refill(List<Target>& entries, List<Target> fresh);

// The wielded weapons, each labelled with its hand.
List<Target> wieldedEntries(const Turn& turn);

// The wielded weapons, and then what is worn.
List<Target> gearEntries(const Turn& turn);

// What the worn quivers hold, each labelled as ready.
List<Target> quiverEntries(const Turn& turn, const Target& leftOut = {});

// Those of the entries that the player can perform the message on.
List<Target> fitFor(const Turn& turn, Message message, List<Target> entries);

// What the player wields, wears and carries, in that order, as far as it accepts the message.
List<Target> chooseItem(const Turn& turn, Message message, const Target& argument = {});

bool carriesNothing(const Turn& turn);
void sayNothingCarried();
void sayNothingTo(const String& verb);
