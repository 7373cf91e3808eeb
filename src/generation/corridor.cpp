/*
 * Digs a passage as two straight legs that meet at a bend. Each leg is dug on its own, so one that
 * stops early does not prevent the other.
 */
#include "generation/corridor.h"

#include "core/random.h"
#include "world/path.h"

Corridor::Corridor(const Init& init) : FeatureKind(init), end(init.end), material(init.material) {
    area = {init.start, init.end};
}

// Reads in the order in which save writes: base, end, material.
Corridor::Corridor(ObjectReader& in) : FeatureKind(in), end(in.point()), material(loadMaterial(in)) {
    in.require(limits.contains(end), "end of a corridor");
}

void Corridor::save(Writer& out) const {
    Feature::save(out);
    out.point(end);
    out.enumerator(material);
}

String Corridor::getName(NameForm /*form*/) const {
    return String("#") + materialTable[material].name + " corridor~";
}

void Corridor::build(const Init& init) {
    const Point start = init.start;
    // From (2, 3) to (8, 7) the bend is (2, 7) or (8, 3). Where start and end share a row or
    // column, the leg across it is skipped.
    const Point bend = coinFlip() ? Point(start.x, end.y) : Point(end.x, start.y);
    if (area.width() > 1) digLeg(init, {start.x, bend.y}, {end.x, bend.y});
    if (area.height() > 1) digLeg(init, {bend.x, start.y}, {bend.x, end.y});
}

void Corridor::digLeg(const Init& init, Point from, Point to) const {
    const Site site(*init.level, handle());
    const Surface dug = groundOf(material);
    Path path({from, site.depth()}, {to, site.depth()});
    path.plot();

    bool stopped = false;
    for (Point3d cell : path.cells()) {
        const bool open = site.isPassable(cell.toPoint());
        stopped = open && init.stopAtOpen;
        if (stopped) break;
        if (!open) site.lay(cell.toPoint(), dug);
    }
    if (!init.digEnds) return;
    site.lay(from, dug);
    // A leg that stopped never reached its far end, so only the near one is laid.
    if (!stopped) site.lay(to, dug);
}
