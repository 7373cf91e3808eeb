/*
 * A Tile adds no more than a location to its base, and passes questions and actions on to the
 * level there. Calls through getLevel build or load that level when it is not in memory, whereas
 * isVisible and redraw ask for a loaded one and make do without. Things are moved in and out by
 * the level's moveObject and removeObject.
 */
#include "world/tile.h"

#include "core/writer.h"
#include "world/map.h"

Tile::Tile(ObjectReader& in) : RawTarget(in), location(loadLocation(in)) {}

void Tile::save(Writer& out) const {
    RawTarget::save(out);
    out.point3d(location);
}

// Looked up anew each time, which is quick, so that no Tile can outlive a pointer to its level.
Level* Tile::getLevel() const {
    return &Map::levelAt(location);
}

Image Tile::getImage() const {
    return getLevel()->imageAt(location);
}

String Tile::getName(NameForm form) const {
    return getLevel()->nameAt(location, form);
}

Target Tile::clone() {
    return make<Tile>(location);
}

bool Tile::canPerform(Message message, const Target& other) const {
    // Visibility is answered before getLevel is reached, so that asking for it does not load the
    // level.
    return message == msg_isVisible ? isVisible() : getLevel()->canPerformAt(location, message, other);
}

bool Tile::perform(Message message, Target other) {
    switch (message) {
    // Seen from the tile: msg_drop lets the thing go from here, and msg_take puts it here.
    case msg_drop: return remove(std::move(other));
    case msg_take: return insert(std::move(other));
    default: return getLevel()->performAt(location, message, std::move(other));
    }
}

int Tile::getVal(Query query) const {
    switch (query) {
    case attrib_on_level: return 1;
    case val_visible: return isVisible();
    default: return getLevel()->getValAt(location, query);
    }
}

// Nothing on an unloaded level is in sight, so the question is no reason to wake one.
bool Tile::isVisible() const {
    const Level* level = Map::loadedLevelAt(location);
    return level && level->isVisibleAt(location);
}

Target Tile::getTarget(Relation relation) const {
    switch (relation) {
    case rel_parent:
    case rel_feature:
    case rel_occupant: return getLevel()->getTargetAt(location, relation);
    case rel_owner:
    case rel_container: {
        // Both relations lead to the owner of the feature that stands here, and to nothing when
        // there is none.
        const Target feature = getLevel()->featureAt(location);
        return feature ? feature->getTarget(rel_owner) : Target();
    }
    default: return RawTarget::getTarget(relation);
    }
}

Message Tile::getBumpMessage() const {
    return getLevel()->bumpMessageAt(location);
}

void Tile::takeDamage(const AttackRecord& attack) {
    getLevel()->takeDamageAt(location, attack);
}

void Tile::redraw() {
    if (Level* level = Map::loadedLevelAt(location)) level->redrawAt(location);
}

void Tile::setOverlay(int step, int squaredDistance) {
    getLevel()->markSeen(location, step, squaredDistance);
}

void Tile::clearOverlay() {
    getLevel()->markUnseen(location);
}

Sorted<Target>* Tile::getInventory() const {
    return getLevel()->objectsAt(location);
}

bool Tile::insert(Target thing) {
    return getLevel()->moveObject(handle(), std::move(thing));
}

bool Tile::remove(Target thing) {
    // Reached at once when the thing is null or has another parent, and on the second time round
    // after detach. The test on the parent is what ends that round trip.
    if (!thing || thing->parent() != handle()) return getLevel()->removeObject(location, std::move(thing));
    thing->detach(); // comes back here once the thing has let go of its parent
    return true;
}
