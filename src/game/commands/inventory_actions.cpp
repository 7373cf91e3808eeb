/*
 * Lists what can be done with a thing in the inventory and carries out the choice. actionsFor
 * fills the list in the order of the menu, judging by the section the thing is in and by asking
 * the player or the thing. carryOut gives a case to the actions that need more than a message, and
 * performs the others on the player.
 */
#include "game/commands/inventory_actions.h"

#include "game/commands/loading.h"
#include "game/commands/turn.h"
#include "game/commands/use_items.h"
#include "game/commands/wielding.h"
#include "objects/raw_target.h"
#include "screen/options.h"
#include "screen/popup_box.h"

namespace {

void cmdAdjust(const Target& thing) {
    constexpr char noLetter = 0;
    PopupBox box("Adjust", "New letter?", boxStyles[WindowKind::question]);
    box.draw();
    for (int key = box.waitKey(); key != Key::escape; key = box.waitKey()) {
        // Space takes the letter away. Keys that cannot be printed are passed over, and escape
        // leaves the old letter.
        if (Key::isPrintable(key)) return thing->setMenuKey(key == Key::space ? noLetter : static_cast<char>(key));
    }
}

} // namespace

List<Action> actionsFor(const Turn& turn, const Target& thing, Section section) {
    List<Action> actions;
    const auto offerIf = [&](Message action, bool applies) {
        if (applies) actions.add({action});
    };
    const auto offerIfPlayerCan = [&](Message action, bool applies = true) {
        // The player is asked only if the section allows the action at all.
        offerIf(action, applies && turn.subject->canPerform(action, thing));
    };
    const auto offerIfThingCan = [&](Message action) { offerIf(action, thing->canAct(action)); };
    const bool packed = section == Section::pack;
    const bool weapon = thing->istype(tg_weapon);

    offerIf(msg_wield, packed && weapon);
    for (const Message use : {msg_eat, msg_quaff, msg_read, msg_apply}) offerIfPlayerCan(use);
    offerIfThingCan(msg_load);
    offerIfThingCan(msg_unload);
    offerIfPlayerCan(msg_wear, section != Section::equipped);
    offerIf(msg_takeOff, !packed);
    offerIfThingCan(msg_build);
    offerIf(msg_switch, section == Section::wielded && turn.subject->canAct(msg_switch));
    offerIfPlayerCan(msg_drop);
    // Weapons were offered this at the top without asking the player; the two conditions exclude
    // each other, so it is never listed twice.
    offerIfPlayerCan(msg_wield, packed && !weapon);
    offerIfPlayerCan(msg_open);
    offerIfPlayerCan(msg_disarmTrap);
    // Offered without a condition, so the list is never empty.
    actions.add({msg_adjust});
    return actions;
}

// Loading, unloading and wielding give true only if their command came back with enter; the other
// actions count as done.
bool carryOut(const Turn& turn, Message action, const Target& thing) {
    switch (action) {
    case msg_load:
    case msg_unload: return cmdLoad(turn, thing, action) == Command::enter;
    case msg_wield: return cmdWield(turn, thing) == Command::enter;
    case msg_adjust: cmdAdjust(thing); return true;
    case msg_build: buildOn(turn, thing); return true;
    default: turn.subject->perform(action, thing); return true;
    }
}
