/*
 * Carries out deeds on something beside the player, underfoot, or on the player. Most commands
 * pass a Deed to askDirectionAndAct, which asks for a direction and goes on to actToward; descend
 * and ascend go there directly. actToward collects the things at that place that can take the
 * message, settles on one and performs the deed. Only its last line spends the turn, so backing
 * out at a question or menu costs nothing.
 */
#include "game/commands/direction_commands.h"

#include "game/commands/surroundings.h"
#include "game/commands/thing_menu.h"
#include "game/commands/turn.h"
#include "objects/messages.h"
#include "screen/action.h"
#include "screen/menu.h"
#include "world/map.h"

namespace {

// The verb serves as prompt, as menu title and within messages, so it must read well in each.
struct Deed {
    Message message;
    const char* verb;
};

// Null for a direction that leaves the world.
Target keyToTarget(const Target& player, Command direction) {
    const DirSet way = commandToDirection(direction);
    // Self and ground are sorted out before the offset is used, since they name no neighbouring
    // square.
    if (way.hasSelf()) return player;
    if (way.hasGround()) return player->getTarget(rel_parent);
    const Point3d location = player->getLocation() + Point3d(way.offset(), 0);
    return limits.contains(location) ? Map::getTile(location) : Target();
}

void reportNoCandidate(const Target& player, Deed deed, const Target& where) {
    // Only the sentence needs "chat to"; the prompt and the menu title keep the bare verb.
    const String verb = deed.message == msg_chat ? "chat to" : deed.verb;
    if (where == player) return sayNothingTo(verb);
    addMessage("You see nothing to " + verb + (where->getLocation() == player->getLocation() ? " here." : " there."));
}

void offerTrade(const Target& player, const Target& trader) {
    List<Action> actions = {{msg_chat}, {msg_settleAccount}};
    Menu<Action> menu(actions, boxStyles[WindowKind::command], "Trade");
    if (menu.choose()) player->perform(menu.selected().code, trader);
}

// Null when the menu is cancelled.
Target chooseAmong(List<Target>& candidates, Deed deed) {
    candidates.reset();
    Menu<Target> menu(candidates, boxStyles[WindowKind::command], String(deed.verb).titleCase());
    return menu.choose() ? menu.selected() : Target();
}

void actToward(Turn& turn, Deed deed, Command direction) {
    const Target& player = turn.subject;
    const Target where = keyToTarget(player, direction);
    if (!where) return addMessage("You wait for the blue screen of death.");

    List<Target> candidates = collectCapable(player, deed.message, where);
    // Added before the test for emptiness, so a rider can get down even when nothing else here can
    // be dismounted.
    if (const Target mount = player->getTarget(rel_mount); mount && deed.message == msg_dismount) candidates.add(mount);
    if (candidates.isEmpty()) return reportNoCandidate(player, deed, where);

    // A single thing at another place is taken without asking. When the player is the place, the
    // menu comes up even for one thing.
    const bool isObvious = candidates.numData() == 1 && where != player;
    const Target chosen = isObvious ? candidates.front() : chooseAmong(candidates, deed);
    if (!chosen) return;
    // Trade is offered only when the trader was the sole candidate; one picked from the menu is
    // simply chatted to.
    if (isObvious && deed.message == msg_chat && chosen->getVal(val_trader)) return offerTrade(player, chosen);
    player->perform(deed.message, chosen);
    turn.spend();
}

void askDirectionAndAct(Turn& turn, Deed deed) {
    if (takeHint(Hint::direction)) {
        addMessage("<?Use cursor keys to select a direction, '\\" + keyName(keyOf(Command::self)) +
                   "' for yourself or '\\" + keyName(keyOf(Command::descend)) + "' for the ground.>");
    }
    addTransientMessage(String(deed.verb) + ": Which direction?");
    // Brings the question out before the wait for a key.
    flushMessages();
    const Command direction = getDirectionCommand();
    if (direction != Command::escape) actToward(turn, deed, direction);
}

} // namespace

void openCommand(Turn& turn) {
    askDirectionAndAct(turn, {msg_open, "open"});
}

void closeCommand(Turn& turn) {
    askDirectionAndAct(turn, {msg_close, "close"});
}

void fightCommand(Turn& turn) {
    askDirectionAndAct(turn, {msg_fight, "fight"});
}

void kickCommand(Turn& turn) {
    askDirectionAndAct(turn, {msg_kick, "kick"});
}

void chatCommand(Turn& turn) {
    askDirectionAndAct(turn, {msg_chat, "chat"});
}

void disarmCommand(Turn& turn) {
    // Done before the question, so the hint is cleared even if the player then escapes.
    clearHint(Hint::disarm);
    askDirectionAndAct(turn, {msg_disarmTrap, "disarm"});
}

void descendCommand(Turn& turn) {
    actToward(turn, {msg_dismount, "descend"}, Command::descend);
}

void ascendCommand(Turn& turn) {
    // The direction is descend here too, because it stands for the ground: what can be mounted
    // lies underfoot.
    actToward(turn, {msg_mount, "ascend"}, Command::descend);
}
