/*
 * Clouds that spread over the map, thinning as they go. Entering a square registers the cloud with
 * the level and schedules a turn; on each turn it tries to send half of itself to a random square
 * nearby, then waits for the next. Leaving a square undoes both steps. Strength is halved at each
 * split, and a cloud with none left vanishes.
 */
#include "items/cloud.h"

#include "core/random.h"
#include "objects/event.h"
#include "screen/screen.h"
#include "world/field_of_view.h"
#include "world/level.h"

namespace {

constexpr int secondsPerTurn = 50;
constexpr int leastObstruction = 50;

// The square itself or one of its neighbours, never beyond the border.
Point3d randomSquareAround(Point3d centre, Rectangle border) {
    // Draws again until the square lies inside the border. In a corner four of the nine candidates
    // qualify, and the centre is always one of them if it is itself inside.
    for (;;) {
        const Point3d square = centre + Point3d{randInt(3) - 1, randInt(3) - 1, 0};
        if (border.contains(square.toPoint())) return square;
    }
}

} // namespace

Cloud::Cloud(const ItemRequest& request, Material material) : Item(request), material(material) {
    image.colour = materialTable[material].colour;
}

Cloud::Cloud(ObjectReader& in) : Item(in), material(loadMaterial(in)), strength(in.int32In(0, fullStrength)) {}

void Cloud::save(Writer& out) const {
    Item::save(out);
    out.enumerator(material);
    out.int32(strength);
}

Target Cloud::clone() {
    // Cloning splits the cloud instead of doubling it: strength is halved before the copy is made,
    // so 40 becomes 20 and 20, and an odd 5 becomes 2 and 2. Any caller of clone() weakens the
    // original.
    strength /= 2;
    return make<Cloud>(*this);
}

String Cloud::getName(NameForm form) const {
    const bool isGas = materialTable[material].phase == Phase::gas;
    return String("#cloud~ of ") + materialAdjective(material) + (isGas ? "" : " gas") + Item::getName(form);
}

bool Cloud::canPerform(Message message, const Target& other) const {
    switch (message) {
    case msg_portable:
    case msg_fightable:
    case msg_kickable: return false;
    case msg_describeHere: return true;
    default: return Item::canPerform(message, other);
    }
}

// The square itself sees to the map and the view when a cloud arrives or leaves.
bool Cloud::perform(Message message, Target other) {
    switch (message) {
    case msg_turn: return drift();
    case msg_die: return vanish();
    case msg_describeHere: return true;
    case msg_entered: settle(); break;
    case msg_leaving: lift(); break;
    default: break;
    }
    return Item::perform(message, other);
}

int Cloud::getVal(Query query) const {
    switch (query) {
    case val_walkThrough:
    case val_passable:
    case val_overlayColour: return 1;
    // Even a faint cloud hinders the view: strength 1 gives 50 and strength 40 gives 70, while 0
    // gives nothing.
    case val_obstruction: return strength > 0 ? leastObstruction + strength / 2 : 0;
    default: return Item::getVal(query);
    }
}

bool Cloud::liesOnSquare() const {
    // The parent may be null, or something other than a tile.
    const Target place = parent();
    return place && place->istype(tg_tile);
}

void Cloud::settle() {
    if (!liesOnSquare()) return;
    getLevel()->addCloud(handle());
    awaitTurn();
}

void Cloud::lift() {
    // The turn is cancelled wherever the cloud is, but it is taken off the level only if it lies
    // on a square, matching settle().
    unscheduleAction(handle(), msg_turn);
    if (liesOnSquare()) getLevel()->removeCloud(handle());
}

// It never has more than one turn pending.
void Cloud::awaitTurn() {
    unscheduleAction(handle(), msg_turn);
    scheduleAction(handle(), msg_turn, secondsPerTurn);
}

bool Cloud::vanish() {
    detach();
    // Clears whatever is still pending for the cloud, not just its turn.
    unscheduleAction(handle(), msg_any);
    return true;
}

bool Cloud::drift() {
    if (!liesOnSquare()) return true;
    const Point3d here = getLocation();
    const Target square = getLevel()->tileAt(randomSquareAround(here, getLevel()->getBorderRect()));
    // If the draw gives the cloud's own square, or one that will not take it, it keeps its full
    // strength and tries again next turn.
    if (square == parent() || !square->canPerform(msg_take, handle())) {
        awaitTurn();
        return true;
    }

    const RefreshPause pause;
    const Target offshoot = clone();
    // At strength 1 the halving leaves 0 on both sides, so the offshoot is never placed and this
    // cloud goes too.
    if (strength < 1) return vanish();
    square->perform(msg_take, offshoot);
    awaitTurn();
    refreshSightAt(here);
    return true;
}
