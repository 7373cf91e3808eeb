#include "game/commands/thing_menu.h"

#include "game/commands/turn.h"
#include "objects/messages.h"
#include "objects/temp.h"
#include "world/map.h"

ThingMenu::ThingMenu(const String& title, std::function<List<Target>()> gather)
    : gather(std::move(gather)), entries(this->gather()), menu(entries, boxStyles[WindowKind::command], title) {}

ThingMenu::ThingMenu(const String& title, const List<Target>& fixedEntries)
    : ThingMenu(title, [fixedEntries] { return fixedEntries; }) {}

namespace {

// Whether the menu would show the one list just as it shows the other.
bool looksAlike(const List<Target>& shown, const List<Target>& fresh) {
    if (shown.numData() != fresh.numData()) return false;
    auto other = fresh.begin();
    for (const Target& entry : shown) {
        if (entry.menuKey() != other->menuKey() || entry.menuText(screen_width) != other->menuText(screen_width)) {
            return false;
        }
        ++other;
    }
    return true;
}

} // namespace

// A thing can change its name where it stands, as a stack does when some of it goes: then every row is drawn anew.
Target ThingMenu::pick() {
    List<Target> fresh = gather();
    const bool changed = !looksAlike(entries, fresh);
    refill(entries, std::move(fresh));
    Map::refreshWindow(); // a pause in play is the time to unload distant levels
    if (changed && !entries.isEmpty()) menu.redraw();
    return menu.choose() ? menu.selected() : Target{};
}

void refill(List<Target>& entries, List<Target> fresh) {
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
