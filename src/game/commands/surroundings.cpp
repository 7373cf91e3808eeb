/*
 * Finds and reports what is near the player. One recursive walk through a place and its contents
 * gathers whatever the player can perform a message on, and searching applies it to the squares
 * around before trying each find. The report on a square lets things that can describe themselves
 * do so, and lists the others together in one sentence.
 */
#include "game/commands/surroundings.h"

#include <cstdlib>

#include "items/categories.h"
#include "objects/grammar.h"
#include "objects/messages.h"
#include "world/level.h"

namespace {

bool describesItself(const Target& thing) {
    if (!thing->canAct(msg_describeHere)) return false;
    thing->act(msg_describeHere);
    return true;
}

} // namespace

Sorted<Target> collectCapable(const Target& player, Message message, const Target& where) {
    Sorted<Target> found;
    if (player->canPerform(message, where)) found.add(where);
    for (const Target& thing : where->contents()) {
        // Reaching inside must be allowed at each level, so a container that cannot be reached
        // into may be found itself but hides its contents.
        if (thing != player && where->canPerform(msg_reachInside, player)) {
            found.append(collectCapable(player, message, thing));
        }
    }
    return found;
}

void searchAround(const Target& player) {
    const Point3d centre = player->getLocation();
    const int radius = player->getVal(val_searchRadius);
    Level& level = *player->getLevel();

    Sorted<Target> hidden;
    for (const Point point : level.getBorderRect().points()) {
        // The area is a square, corners included: radius 2 gives 5 by 5 squares, less what lies
        // beyond the level's edge.
        if (std::abs(point.x - centre.x) > radius || std::abs(point.y - centre.y) > radius) continue;
        hidden.append(collectCapable(player, msg_search, level.tileAt({point, centre.z})));
    }
    // Done after all the squares were gathered, so nothing that a search changes can disturb the
    // walk through their contents.
    for (const Target& thing : hidden) player->perform(msg_search, thing);
}

void showFloorItems(const Target& place) {
    bool told = describesItself(place);
    bool canPickUp = false;
    Sorted<Target> others;
    for (const Target& thing : place->contents()) {
        if (thing->istype(tg_player)) continue;
        // Tested before the thing describes itself, so the hint also covers portable things that
        // the list leaves out.
        if (thing->canAct(msg_portable)) canPickUp = true;
        if (describesItself(thing)) {
            told = true;
        } else {
            others.add(thing);
        }
    }

    clearGrammar();
    if (!others.isEmpty())
        addMessage((told ? "You also see here " : "You see here ") + describeItemCategories(others) + ".");
    if (canPickUp) showHint(Hint::pickUp);
}
