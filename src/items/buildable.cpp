/*
 * Keeps the experience, level and fitted machine part that weapons and clothing share. Experience
 * only grows, and the level follows it through a table of thresholds. The part and its design come
 * and go together: building sets both, remove() clears both, and loading refuses a record in which
 * they disagree.
 */
#include "items/buildable.h"

#include <algorithm>
#include <iterator>
#include <limits>

namespace {

// The total at which each level becomes the next.
constexpr int experienceThresholds[] = {100,  300,  600,  1000,  1500,  2100,  2800,  3600,  4500,  5500,
                                        6600, 7800, 9100, 10500, 12000, 13600, 15300, 17100, 19000, 23000};
// 20, one for each threshold; at that level there is no further entry to read.
constexpr int highestLevel = std::size(experienceThresholds);
constexpr int mostExperience = std::numeric_limits<std::int32_t>::max();

} // namespace

// The part is cloned too, so that two things never share one part.
Buildable::Buildable(const Buildable& other)
    : Item(other), experience(other.experience), level(other.level), design(other.design),
      parts(other.parts ? other.parts->clone() : Target()) {}

Buildable::Buildable(ObjectReader& in) : Item(in) {
    // Fields are read in the order save() writes them, each held to its range; a design of -1
    // stands for no part.
    experience = in.int32In(0, mostExperience);
    level = in.int8In(0, highestLevel);
    design = in.int8In(noDesign, std::size(advancedWeapons) - 1);
    parts = Target::load(in);
    in.require(parts.isNull() == (design == noDesign), "design");
}

void Buildable::save(Writer& out) const {
    Item::save(out);
    out.int32(experience);
    out.int8(static_cast<std::int8_t>(level));
    out.int8(static_cast<std::int8_t>(design));
    parts.save(out);
}

bool Buildable::canPerform(Message message, const Target& other) const {
    return message == msg_build || Item::canPerform(message, other);
}

bool Buildable::perform(Message message, Target other) {
    switch (message) {
    case msg_build: return runBuildDialogue(other);
    case msg_raiseLevel: return raiseLevel();
    default: return Item::perform(message, other);
    }
}

bool Buildable::raiseLevel() {
    // Experience jumps to the threshold just reached, so that it agrees with the new level: from
    // level 0 it becomes 100 and the level 1. At the highest level nothing changes, yet the
    // message still counts as handled.
    if (level < highestLevel) experience = experienceThresholds[level++];
    return true;
}

void Buildable::modify(int gainedExperience) {
    // A negative gain counts as nothing, and the sum stops at mostExperience instead of
    // overflowing. One gain can bring several levels: 50 plus 600 makes 650, which passes 100, 300
    // and 600 and lifts level 0 to 3.
    experience += std::clamp(gainedExperience, 0, mostExperience - experience);
    while (level < highestLevel && experience >= experienceThresholds[level]) ++level;
}

bool Buildable::stacksWith(const Target& other) const {
    if (!Item::stacksWith(other)) return false;
    const auto twin = other.as<Buildable>();
    // Anything with a part built in stays out of stacks, even beside one with the same design.
    return experience == twin->experience && level == twin->level && !parts && !twin->parts;
}

// However the part comes to leave, the design goes with it.
bool Buildable::remove(Target thing) {
    // Testing parts first keeps a null thing from matching an empty slot.
    if (!parts || thing != parts) return Item::remove(thing);
    parts = {};
    design = noDesign;
    return true;
}

std::vector<Target> Buildable::belongings() const {
    std::vector<Target> things = Item::belongings();
    // The part lies in no inventory, so it has to be added to the base's list here.
    if (parts) things.push_back(parts);
    return things;
}
