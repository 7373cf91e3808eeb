/*
 * Handles firing and throwing, which end alike in aim: it has a target selected, performs the
 * attack on it and charges the turn if the attack was made. Before that, firing needs a weapon
 * that can shoot, reloading if necessary, and throwing needs a readied missile, chosen from a menu
 * if there is none. The missile is remembered by the player and not passed along, so it can still
 * be changed while the target is being selected.
 */
#include "game/commands/missiles.h"

#include "creatures/player.h"
#include "game/commands/targeting.h"
#include "game/commands/thing_menu.h"
#include "game/commands/turn.h"
#include "objects/grammar.h"
#include "objects/messages.h"
#include "objects/temp.h"
#include "screen/dialogs.h"

namespace {

constexpr int reloadEffort = 20;

// The command that began the attack is also the finishing key, so pressing it twice attacks the
// suggested target. Without a target nothing is performed and aim charges nothing.
void aim(Turn& turn, Message attack, const std::function<void()>& onTab = {}) {
    const CursorKeeper cursor;
    const Point3d here = turn.subject->getLocation();
    const Target target =
        selectTarget(here.toPoint(), {.finish = turn.command, .drawPath = true, .autoAim = true, .onTab = onTab});
    if (!target) return;
    // The player's own square can be selected as well, so it has to be confirmed, and the default
    // answer is no.
    if (target->getLocation() == here &&
        !askYesNo("Suicide", "Are you sure? [y/N]", boxStyles[WindowKind::warning], false)) {
        return;
    }
    if (turn.subject->perform(attack, target)) turn.spend();
}

// Either hand may be empty, so the weapon is tested before it is asked anything.
bool isReadyToFire(const Target& weapon) {
    return weapon && weapon->canAct(msg_shoot);
}

bool isGun(const Target& weapon) {
    return weapon && weapon->istype(tg_ranged);
}

void explainLackOfGun(const Turn& turn) {
    if (turn.primary() && turn.secondary()) {
        addMessage("Your weapons cannot fire.");
    } else if (turn.isArmed()) {
        addMessage("Your weapon cannot fire.");
    } else {
        addMessage("You are not wielding anything!");
    }
    if (takeHint(Hint::wield)) addMessage(keyHint(Command::wield, "to wield a firearm."));
}

// Reloads when that is all it takes, and otherwise says what is wrong.
bool prepareToFire(Turn& turn) {
    // One weapon that can shoot is enough, and then nothing is reloaded, even if the other hand
    // holds an empty gun.
    if (isReadyToFire(turn.primary()) || isReadyToFire(turn.secondary())) return true;
    if (!isGun(turn.primary()) && !isGun(turn.secondary())) {
        explainLackOfGun(turn);
        return false;
    }
    if (!turn.subject->act(msg_reload)) {
        addMessage("You need to reload.");
        showHint(Hint::load);
        return false;
    }
    // Charged before aiming, so the effort of reloading is spent even if the player then selects
    // no target.
    turn.spend(reloadEffort);
    return true;
}

// True when a missile was chosen.
bool cmdThrow(const Turn& turn) {
    List<Target> entries = quiverEntries(turn);
    entries.append(turn.pack());
    entries = fitFor(turn, msg_readyMissile, entries);
    if (entries.isEmpty()) {
        sayNothingTo("throw");
        return false;
    }
    Menu<Target> menu(entries, boxStyles[WindowKind::command], "Throw");
    if (!menu.choose()) return false;
    turn.subject->perform(msg_readyMissile, thingBehind(menu.selected()));
    return true;
}

// False when none is readied.
bool announceMissile() {
    const Target missile = Player::get()->readiedMissile();
    if (!missile) return false;
    addTransientMessage("Throwing " + nameWithArticle(missile, Article::indefinite) + ".");
    return true;
}

} // namespace

void fireCommand(Turn& turn) {
    if (prepareToFire(turn)) aim(turn, msg_shoot);
}

void throwCommand(Turn& turn) {
    // A missile readied earlier is used again without asking. Backing out of the menu ends the
    // command before any target is selected.
    if (!turn.subject->getVal(val_missileReady) && !cmdThrow(turn)) return;
    if (!announceMissile()) return;
    // Both messages are shown with the cursor's first report, which would otherwise wipe them unread.
    addMessage("Press '\\" + keyName(keyOf(Command::tab)) + "' to change.");
    // Runs on Tab inside selectTarget. If the menu is left without a choice, the earlier missile
    // stays readied and is announced again.
    aim(turn, msg_throw, [&] {
        cmdThrow(turn);
        announceMissile();
    });
}
