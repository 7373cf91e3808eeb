// Putting objects on the squares of a level, and taking them off.
#include <vector>

#include "core/random.h"
#include "objects/event.h"
#include "objects/target_list.h"
#include "world/field_of_view.h"
#include "world/level.h"

namespace {

bool soaksInto(const Target& object, Material ground) {
    return object->istype(tg_fluid) && object->getMaterial() == ground;
}

// A creature changes area by walking from one feature into another; a thing, by changing hands.
bool changesArea(const Target& object, const Target& feature) {
    if (!feature || !object->getVal(attrib_on_level)) return false;
    const Relation relation = object->istype(tg_creature) ? rel_feature : rel_container;
    return object->getTarget(relation) != (relation == rel_feature ? feature : feature->getTarget(relation));
}

// What has val_notStacking is left out, and an object that already has msg_swim pending does not
// get a second one.
void startSwimming(const Target& object) {
    if (object->getVal(val_notStacking) || isActionScheduled(object, msg_swim)) return;
    scheduleAction(object, msg_swim, atOnce);
}

} // namespace

bool Level::moveObject(Target dest, Target object) {
    ASSERT(dest);
    ASSERT(object);
    // The handlers called below may change the window. The level stays in memory meanwhile, since
    // activateWindow passes over one that is in use.
    const Use use(*this);
    const Point3d location = dest->getLocation();
    ASSERT(cells[indexOf(location)].tile == dest);

    const Material ground = recordAt(location).ground;
    // A fluid of the ground's own material is absorbed: it is not listed on the square, yet the
    // move counts as done.
    if (soaksInto(object, ground)) {
        object->detach();
        return true;
    }

    const Target feature = featureAt(location);
    // Asked before setParent, since afterwards the object would already answer with its new
    // surroundings.
    const bool entersArea = changesArea(object, feature);
    object->setParent(dest);
    if (!object) return false;
    if (object->parent() != dest || thingsAt(location).contains(object)) return true; // it has moved itself on
    if (isLiquid(ground)) startSwimming(object);

    if (entersArea) {
        // A keeper prices the pieces that were put down, so they join a stack only when he has seen them.
        addToSquare(location, object);
        announceArrival(location, object);
        if (object) feature->perform(msg_enteredArea, object);
        // When a handler has already taken the object off the square, this finds nothing and the
        // object is not put back.
        if (takeFromSquare(location, object)) mergeOrAdd(location, object);
    } else {
        mergeOrAdd(location, object);
        announceArrival(location, object);
    }

    // Sight comes first, because redrawAt picks between the live look and the remembered one by
    // what is in sight.
    refreshSightAt(location);
    redrawAt(location);
    return true;
}

bool Level::removeObject(Point3d location, Target object) {
    const Use use(*this);
    if (!takeFromSquare(location, object)) return false;
    refreshSightAt(location);
    redrawAt(location);
    return true;
}

// Squares are tested once, against the first object, before any is placed. Only an object that can
// act on msg_bump uses its square up; others may share one. With 3 suitable squares, 3 such
// objects fit and a fourth would fail the assertion.
void Level::findEmpty(List<Target>& objects) {
    if (objects.isEmpty()) return;
    const Use use(*this);

    std::vector<Point3d> empties;
    empties.reserve(squareCount);
    for (const Point square : borderRect.points()) {
        const Point3d location(square, mapCoord.z);
        if (canPerformAt(location, msg_checkLevel, objects.front())) empties.push_back(location);
    }

    while (!objects.isEmpty()) {
        ASSERT(!empties.empty());
        const auto chosen = empties.begin() + randInt(static_cast<int>(empties.size()));
        const Target object = objects.removeFirst();
        moveObject(tileAt(*chosen), object);
        if (object && object->canAct(msg_bump)) empties.erase(chosen);
    }
}

void Level::addToSquare(Point3d location, Target object) {
    auto& things = cells[indexOf(location)].inventory;
    if (!things) things = std::make_unique<Sorted<Target>>();
    things->add(std::move(object));
}

bool Level::takeFromSquare(Point3d location, const Target& object) {
    auto& things = cells[indexOf(location)].inventory;
    if (!things || !things->erase(object)) return false;
    // An emptied list is dropped, so that objectsAt gives null for a bare square.
    if (things->isEmpty()) things.reset();
    return true;
}

void Level::mergeOrAdd(Point3d location, Target object) {
    if (!mergeIntoAny(thingsAt(location), object)) addToSquare(location, std::move(object));
}

void Level::announceArrival(Point3d location, const Target& object) {
    for (const Target& thing : thingsAt(location)) {
        // The object is checked again for each thing, since an earlier handler may have made it
        // vanish.
        if (object && thing != object) thing->perform(msg_arrived, object);
    }
}
