/*
 * Handles the player's hands and worn things. wieldCommand lets the player choose a thing or bare
 * hands, and cmdWield then settles the hand and has fillSlot send the messages to the player.
 * switchCommand exchanges the hands, and takeOffCommand goes on taking things off until the player
 * cancels or nothing is left. Whenever the second hand may have got a new weapon, remarkOnOffHand
 * looks at it afterwards.
 */
#include "game/commands/wielding.h"

#include "game/commands/thing_menu.h"
#include "game/commands/turn.h"
#include "objects/grammar.h"
#include "objects/messages.h"
#include "objects/temp.h"
#include "world/field_of_view.h"
#include "world/map_view.h"

namespace {

// Each is the letter of its entry.
enum class Slot : char { both = '0', primary = '1', secondary = '2' };

Target slotEntry(Slot slot, const char* text) {
    // The slot's character is both the letter and the value of the entry: Slot::primary shows '1'
    // and stores that character's code, which askWhichSlot casts back to Slot::primary.
    return makePlaceholder({static_cast<char>(slot), Colour::grey}, text, static_cast<int>(slot));
}

std::optional<Slot> askWhichSlot(int pieces) {
    List<Target> slots;
    // A single piece cannot fill both hands, so it gets only the two entries below. Two pieces add
    // "Wield Both", and three or more add "Both Hands".
    if (pieces > 1) slots.add(slotEntry(Slot::both, pieces == 2 ? "Wield Both" : "Both Hands"));
    slots.add(slotEntry(Slot::primary, "Primary"));
    slots.add(slotEntry(Slot::secondary, "Secondary"));

    const Target chosen = ThingMenu("Which slot?", slots).pick();
    if (!chosen) return std::nullopt;
    return static_cast<Slot>(chosen->getVal(val_entryValue));
}

// Only the first hand takes weapons up, and passes them to the second.
void fillSlot(const Target& player, Slot slot, const Target& thing) {
    const auto switchSilently = [&] { player->perform(msg_switch, player); }; // any argument keeps it unannounced
    // For the second hand the order is switch, wield, switch: the old primary weapon steps aside
    // and then comes back. For both hands it is wield, switch, wield: the first piece moves over
    // and the second fills the first hand.
    if (slot == Slot::secondary) switchSilently();
    player->perform(msg_wield, thing);
    if (slot != Slot::primary) switchSilently();
    if (slot == Slot::both) player->perform(msg_wield, thing);
}

void remarkOnOffHand(const Turn& turn) {
    const Target weapon = turn.secondary();
    if (weapon && weapon->getVal(val_offHand)) addMessage(subjectName(weapon) + " feels comfortable in your off hand.");
}

List<Target> wieldableThings(const Turn& turn) {
    List<Target> entries;
    // Bare hands are offered only when there is a weapon to put away.
    if (turn.isArmed()) entries.add(makePlaceholder({'-', Colour::grey}, "bare hands"));
    entries.append(fitFor(turn, msg_wield, turn.pack()));
    return entries;
}

} // namespace

void wieldCommand(Turn& turn) {
    clearHint(Hint::wield);
    if (turn.pack().isEmpty() && !turn.isArmed()) return sayNothingCarried();
    ThingMenu menu("Wield", wieldableThings(turn));
    // The range is noted before the choice, because the wielding happens inside cmdWield and the
    // old value would be lost.
    const int rangeBefore = sightRange;
    if (const Target entry = menu.pick()) cmdWield(turn, entry);

    // The menu puts back the map as it was before the thing widened or narrowed the view.
    menu.close();
    if (sightRange != rangeBefore) Map::redrawView();
}

Command cmdWield(const Turn& turn, const Target& thing) {
    // A two-handed thing goes to the first hand without a question; otherwise the count decides
    // which slots are offered.
    const std::optional<Slot> slot = thing->getVal(val_twoHanded) ? Slot::primary : askWhichSlot(thing->getCount());
    if (!slot) return Command::escape;

    fillSlot(turn.subject, *slot, thing);
    if (slot != Slot::primary) remarkOnOffHand(turn);
    return Command::enter;
}

void switchCommand(Turn& turn) {
    if (turn.subject->canAct(msg_switch)) {
        turn.subject->act(msg_switch);
        remarkOnOffHand(turn);
    } else if (turn.isArmed()) {
        // Something is held but the switch was refused, which is a different case from empty hands
        // below.
        addMessage("You cannot switch weapons now.");
    } else {
        addMessage("You are not wielding anything.");
        showHint(Hint::wield);
    }
}

void takeOffCommand(Turn& turn) {
    ThingMenu menu("Take Off", [&] { return gearEntries(turn); });
    if (menu.isEmpty()) return sayNothingTo("take off");

    // Each round gathers the gear anew, so what came off is no longer listed. The costs add up
    // within the one turn: three things taken off spend three efforts.
    while (const Target thing = thingBehind(menu.pick())) {
        menu.close();
        turn.subject->perform(msg_takeOff, thing);
        turn.spend();
    }
}
