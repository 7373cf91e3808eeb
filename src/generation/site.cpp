/*
 * Turns what a feature asks for into tiles and things, all at the level's own depth. Both forms of
 * lay end in the same checks, which may leave a square as it was, so that callers can lay whole
 * areas without first looking for stairs or creatures. Stairs are made in pairs: one end is put
 * here at once, and the other is left as a requirement with the neighbouring level.
 */
#include "generation/site.h"

#include <algorithm>

#include "objects/messages.h"
#include "world/map.h"
#include "world/regions.h"
#include "world/stairs.h"

void Site::lay(Point square, Surface surface) const {
    // The test itself detaches what lies on the square, so it is reached only for blocking kinds;
    // floor and ground leave the things there alone.
    if (tileKindTable[surface.kind].blocking && !clearForWall(square)) return;
    if (materialTable[surface.ground].phase == Phase::liquid && ask(square, val_stairs)) return;
    TileOptions options{.ground = surface.ground,
                        .fill = surface.fill,
                        .location = {square, depth()},
                        .feature = builder,
                        .kind = surface.kind};
    level.setTile(options);
}

void Site::lay(Rectangle area, Surface surface) const {
    for (Point square : area.points()) lay(square, surface);
}

bool Site::clearForWall(Point square) const {
    if (!hasThings(square)) return true;
    const Target tile = level.tileAt({square, depth()});
    const auto mustStayReachable = [](const Target& thing) {
        return thing->istype(tg_stairs) || thing->istype(tg_creature);
    };
    // Everything is checked before anything is detached, so a square that is refused keeps all it
    // held.
    if (std::ranges::any_of(tile->contents(), mustStayReachable)) return false;
    for (const Target& thing : tile->contents()) thing->detach();
    return true;
}

void Site::put(Point square, Target thing) const {
    level.tileAt({square, depth()})->perform(msg_take, std::move(thing));
}

void Site::putStairs(Point square, Flight flight) const {
    if (!staysInWorld(level.getMapCoord(), flight)) return;
    // Flight counts as -1 or 1: a flight down from depth -2 leads to -3.
    put(square, makeStairs(depth() + static_cast<int>(flight)));
    requireOtherEnd(level.getMapCoord(), square, flight);
}

List<Point> Site::findStairs(Rectangle area) const {
    List<Point> found;
    for (Point square : area.points()) {
        if (ask(square, val_stairs)) found.add(square);
    }
    return found;
}

void Site::joinRegions(bool (Site::*isOpen)(Point) const, const char* failure) const {
    RegionTest regions(border(), [&](Point square) { return (this->*isOpen)(square); });
    if (!regions.label()) return addMessage(failure);
    while (regions.numRegions() > 1) {
        const List<Point> way = regions.connect(0);
        if (way.isEmpty()) return addMessage(failure);
        // Going through lay keeps the builder and depth right for dug squares too.
        for (Point square : way) lay(square, groundOf(Material::stone));
    }
}

bool staysInWorld(Point3d cell, Flight flight) {
    return isMapCell(cell.addz(static_cast<int>(flight)));
}

void requireOtherEnd(Point3d cell, Point square, Flight flight) {
    const Req::Kind otherEnd = flight == Flight::down ? Req::Kind::stairsUp : Req::Kind::stairsDown;
    Map::getLevelHandle(cell.addz(static_cast<int>(flight))).addRequirement(Req(otherEnd, square, Material::stone));
}
