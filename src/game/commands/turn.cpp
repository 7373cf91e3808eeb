/*
 * Sets up a Turn from the player and answers what the player wields and wears, asking the Creature
 * anew at each call.
 */
#include "game/commands/turn.h"

#include "creatures/creature.h"

namespace {

Target squareOf(const Target& player) {
    const Target par = player->getTarget(rel_parent);
    ASSERT(!!par);
    // In a trap the player's parent is the trap, so the square is one parent further up.
    return par->istype(tg_trap) ? par->getTarget(rel_parent) : par;
}

} // namespace

// The square is found through subject, which must therefore stay declared before place. Since dest
// starts at the player's own location, it names a valid point even if no command sets it.
Turn::Turn(Target controller, Target player)
    : actor(std::move(controller)), subject(std::move(player)), place(squareOf(subject)), dest(subject->getLocation()) {
}

const List<Target>& Turn::equipped() const {
    return subject.as<Creature>()->wornThings();
}

Target Turn::primary() const {
    return subject.as<Creature>()->primaryWeapon();
}

Target Turn::secondary() const {
    return subject.as<Creature>()->secondaryWeapon();
}
