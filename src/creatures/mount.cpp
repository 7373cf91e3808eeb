/*
 * Adapts a Beast for riding: it reports itself as mountable, refuses to be bumped into and has a
 * fixed riding difficulty. makeMount chooses the species, and a death may leave remains behind.
 */
#include "creatures/mount.h"

#include <algorithm>

#include "items/makers.h"

namespace {

constexpr int ridingDifficulty = 10;

// The bicycle and the mechanical bull are not listed, so they leave no remains.
constexpr Species speciesWithRemains[] = {
    Species::buffalo,   Species::cougar,    Species::rattlesnake, Species::wolf,        Species::coyote,
    Species::eagle,     Species::vulture,   Species::wolverine,   Species::gilaMonster, Species::scorpion,
    Species::porcupine, Species::armadillo, Species::rabbit,      Species::skunk,
};

} // namespace

String Mount::listName() const {
    return String(isAlive() ? "#" : "#broken ") + noun() + "~";
}

bool Mount::canPerform(Message message, const Target& other) const {
    switch (message) {
    case msg_mountable: return true;
    case msg_bump:
    case msg_describeHere: return false;
    default: return Beast::canPerform(message, other);
    }
}

bool Mount::perform(Message message, Target other) {
    return message != msg_bump && Beast::perform(message, other);
}

int Mount::getVal(Query query) const {
    // Mounts sort among the machine parts, and by species within them.
    if (query == val_sortKey) return tg_machinepart * sortKeysPerClass + static_cast<int>(species);
    return Beast::getVal(query);
}

Target Mount::getTarget(Relation relation) const {
    // The container is looked up as for a plain Item, bypassing Beast's answer.
    return relation == rel_container ? Item::getTarget(relation) : Beast::getTarget(relation);
}

int Mount::getSkill(Skill skill, SkillSum sum) const {
    return skill == Skill::piloting ? ridingDifficulty : Beast::getSkill(skill, sum);
}

void Mount::onDeath() {
    Beast::onDeath();
    // Remains need a place to lie, so a mount without a parent leaves none.
    if (parent() && std::ranges::count(speciesWithRemains, species) > 0) leaveBehind(makeRemains(species));
}

Target makeMount(const BeastRequest& request) {
    const Species kind = chooseSpecies(request, Species::bicycle, Species::mechanicalBull);
    return kind == crInvalid ? Target{} : make<Mount>(kind, request.sex);
}
