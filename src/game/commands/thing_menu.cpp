/*
 * Runs the menus from which the player picks a thing, and builds the lists of entries that go into
 * them. A ThingMenu keeps the function that gathers its entries; each pick gathers them again,
 * compares what they show now with what was last drawn, and then lets the player choose. The free
 * functions build such lists from a Turn's gear, pack and quivers, or strike out what does not fit
 * a message. An entry can be a label around a thing, so the filters ask thingBehind for the real
 * one.
 */
#include "game/commands/thing_menu.h"

#include "game/commands/turn.h"
#include "objects/messages.h"
#include "objects/temp.h"
#include "world/map.h"

// Gathers once already, so that isEmpty can answer before the first pick. The parameter has been
// moved from by then, hence this->gather. Members are initialised in the order of their
// declaration: gather must stay before entries, and entries before menu.
ThingMenu::ThingMenu(const String& title, std::function<List<Target>()> gather)
    : gather(std::move(gather)), entries(this->gather()), menu(entries, boxStyles[WindowKind::command], title) {}

ThingMenu::ThingMenu(const String& title, const List<Target>& fixedEntries)
    : ThingMenu(title, [fixedEntries] { return fixedEntries; }) {}

std::vector<ThingMenu::Look> ThingMenu::looksOf(const List<Target>& entries) {
    std::vector<Look> looks;
    for (const Target& entry : entries) looks.push_back({entry.menuKey(), entry.menuText(screen_width)});
    return looks;
}

// A thing can change its name or its letter where it stands, as a stack does when some of it goes: then every row is
// drawn anew. Otherwise only what the selection changed is drawn.
Target ThingMenu::pick() {
    refill(entries, gather());
    if (entries.isEmpty()) return {};
    std::vector<Look> looks = looksOf(entries);
    // Before the first pick lastDrawn is empty while the entries are not, so the first drawing
    // always takes the full redraw.
    if (looks != lastDrawn) {
        menu.redraw();
    } else {
        menu.draw();
    }
    lastDrawn = std::move(looks);
    if (!windowRebuilt) {
        Map::refreshWindow(); // a pause in play is the time to unload distant levels
        windowRebuilt = true;
    }
    return menu.choose() ? menu.selected() : Target{};
}

void refill(List<Target>& entries, List<Target> fresh) {
    // The place of the selection has to be copied before the assignment, which replaces the old
    // list and its position with it.
    fresh.moveTo(entries.position());
    entries = std::move(fresh);
}

List<Target> wieldedEntries(const Turn& turn) {
    List<Target> entries;
    if (turn.primary()) entries.add(makeLabelled(turn.primary(), " (primary weapon)"));
    if (turn.secondary()) entries.add(makeLabelled(turn.secondary(), " (secondary weapon)"));
    return entries;
}

List<Target> gearEntries(const Turn& turn) {
    List<Target> entries = wieldedEntries(turn);
    entries.append(turn.equipped());
    return entries;
}

List<Target> quiverEntries(const Turn& turn, const Target& leftOut) {
    List<Target> entries;
    for (const Target& worn : turn.equipped()) {
        if (worn == leftOut || !worn->istype(tg_quiver)) continue;
        for (const Target& missile : worn->contents()) entries.add(makeLabelled(missile, " (ready)"));
    }
    return entries;
}

List<Target> fitFor(const Turn& turn, Message message, List<Target> entries) {
    // Here the player is asked, with the thing as the argument; chooseItem turns this round and
    // asks the thing.
    entries.eraseIf([&](const Target& entry) { return !turn.subject->canPerform(message, thingBehind(entry)); });
    return entries;
}

List<Target> chooseItem(const Turn& turn, Message message, const Target& argument) {
    List<Target> entries = gearEntries(turn);
    entries.append(turn.pack());
    entries.eraseIf([&](const Target& entry) { return !thingBehind(entry)->canPerform(message, argument); });
    return entries;
}

bool carriesNothing(const Turn& turn) {
    return !turn.isArmed() && turn.equipped().isEmpty() && turn.pack().isEmpty();
}

void sayNothingCarried() {
    addMessage("You are not carrying anything.");
}

void sayNothingTo(const String& verb) {
    addMessage("You have nothing to " + verb + ".");
}
