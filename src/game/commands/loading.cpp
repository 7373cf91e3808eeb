/*
 * Runs loading and unloading as one menu inside another. The outer loop has the player choose a
 * carried thing, and cmdLoad then offers what fits into one piece of it, or what that piece
 * contains. Time is charged by the outer loop, and only when cmdLoad answers that an entry was
 * chosen.
 */
#include "game/commands/loading.h"

#include "game/commands/pick_up.h"
#include "game/commands/piece_apart.h"
#include "game/commands/thing_menu.h"
#include "game/commands/turn.h"
#include "objects/messages.h"
#include "objects/temp.h"
#include "screen/dialogs.h"

namespace {

List<Target> thingsThatFit(const Turn& turn, const Target& receiver) {
    List<Target> entries = wieldedEntries(turn);
    entries.append(quiverEntries(turn, receiver));
    entries.append(turn.pack());
    entries.eraseIf([&](const Target& entry) { return !receiver->canPerform(msg_load, thingBehind(entry)); });
    return entries;
}

void sayNothingFits(const Target& receiver) {
    const char* complaint = receiver->istype(tg_ranged) ? "Out of ammunition." : "You have nothing appropriate.";
    showNotice("Error", complaint, boxStyles[WindowKind::warning]);
}

void loadOrUnloadSomething(Turn& turn, Message message, const String& verb) {
    clearHint(Hint::load);
    if (carriesNothing(turn)) return sayNothingCarried();
    ThingMenu menu(verb.titleCase(), [&] { return chooseItem(turn, message); });
    if (menu.isEmpty()) return sayNothingTo(verb);

    // Backing out of the inner dialogue costs nothing and comes back to this menu. Once anything
    // was chosen there, a single spend covers all that went in or out.
    while (const Target thing = thingBehind(menu.pick())) {
        if (cmdLoad(turn, thing, message) == Command::enter) return turn.spend();
    }
}

} // namespace

void loadCommand(Turn& turn) {
    loadOrUnloadSomething(turn, msg_load, "load");
}

void unloadCommand(Turn& turn) {
    loadOrUnloadSomething(turn, msg_unload, "unload");
}

Command cmdLoad(const Turn& turn, Target thing, Message message) {
    const CursorKeeper cursor;
    // Splits one piece off a stack, so that the rest of the stack is not changed with it. The
    // destructor puts it back, on every way out of the function.
    const PieceApart one(turn.subject, thing);
    const Target& holder = one.piece;
    const bool loading = message == msg_load;

    ThingMenu menu(loading ? "Load with" : "Contents",
                   [&] { return loading ? thingsThatFit(turn, holder) : holder->contents(); });
    if (menu.isEmpty()) sayNothingFits(holder);

    Command answer = Command::escape;
    while (const Target chosen = thingBehind(menu.pick())) {
        answer = Command::enter;
        if (loading) {
            holder->perform(msg_load, chosen);
        } else {
            cmdPutInto(turn, chosen, Taking::unloading);
        }
        // The menu is offered again for as long as the holder can still do the same.
        if (!holder->canAct(message)) break;
    }
    return answer;
}
