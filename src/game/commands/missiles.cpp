#include "game/commands/missiles.h"

#include "creatures/player.h"
#include "game/commands/targeting.h"
#include "game/commands/turn.h"
#include "objects/grammar.h"
#include "objects/messages.h"
#include "objects/temp.h"
#include "screen/dialogs.h"
#include "screen/menu.h"

namespace {

constexpr int reloadEffort = 20;

void aim(Turn& turn, Message attack, void (*onTab)() = nullptr) {
    const CursorKeeper cursor;
    const Point3d here = turn.subject->getLocation();
    const Target target =
        selectTarget(here.toPoint(), {.finish = turn.command, .drawPath = true, .autoAim = true, .onTab = onTab});
    if (!target) return;
    if (target->getLocation() == here &&
        !askYesNo("Suicide", "Are you sure? [y/N]", boxStyles[WindowKind::warning], false)) {
        return;
    }
    if (turn.subject->perform(attack, target)) turn.spend();
}

bool isReadyToFire(const Target& weapon) {
    return weapon && weapon->canAct(msg_shoot);
}

bool isGun(const Target& weapon) {
    return weapon && weapon->istype(tg_ranged);
}

void explainLackOfGun(const Turn& turn) {
    if (turn.primary() && turn.secondary()) {
        addMessage("Your weapons cannot fire.");
    } else if (turn.primary() || turn.secondary()) {
        addMessage("Your weapon cannot fire.");
    } else {
        addMessage("You are not wielding anything!");
    }
    if (takeHint(Hint::wield)) addMessage(keyHint(Command::wield, "to wield a firearm."));
}

// Reloads when that is all it takes, and otherwise says what is wrong.
bool prepareToFire(Turn& turn) {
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
    turn.spend(reloadEffort);
    return true;
}

List<Target> throwableThings() {
    const auto player = Player::get();
    List<Target> entries;
    for (const Target& worn : player->wornThings()) {
        if (!worn->istype(tg_quiver)) continue;
        for (const Target& thing : worn->contents()) {
            if (player->canPerform(msg_readyMissile, thing)) entries.add(makeLabelled(thing, " (ready)"));
        }
    }
    for (const Target& thing : player->contents()) {
        if (player->canPerform(msg_readyMissile, thing)) entries.add(thing);
    }
    return entries;
}

// True when a missile was chosen.
bool cmdThrow() {
    List<Target> entries = throwableThings();
    if (entries.isEmpty()) {
        addMessage("You have nothing to throw.");
        return false;
    }
    Menu<Target> menu(entries, boxStyles[WindowKind::command], "Throw");
    if (!menu.choose()) return false;
    thePlayer->perform(msg_readyMissile, thingBehind(menu.selected()));
    return true;
}

// False when none is readied.
bool announceMissile() {
    const Target missile = Player::get()->readiedMissile();
    if (!missile) return false;
    addTransientMessage("Throwing " + nameWithArticle(missile, Article::indefinite) + ".");
    return true;
}

void changeMissile() {
    cmdThrow();
    announceMissile();
}

} // namespace

void fireCommand(Turn& turn) {
    if (prepareToFire(turn)) aim(turn, msg_shoot);
}

void throwCommand(Turn& turn) {
    if (!turn.subject->getVal(val_missileReady) && !cmdThrow()) return;
    if (!announceMissile()) return;
    // Both messages are shown with the cursor's first report, which would otherwise wipe them unread.
    addMessage("Press '\\" + keyName(keyOf(Command::tab)) + "' to change.");
    aim(turn, msg_throw, changeMissile);
}
