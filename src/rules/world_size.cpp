/*
 * Tests points against the bounds of the world, in tiles or in map cells, and applies the same
 * test to points that are read in. The loaders differ only in the rectangle, the label and whether
 * OFF_MAP passes too.
 */
#include "rules/world_size.h"

#include "core/reader.h"

namespace {

enum class OffMap { refused, allowed };

bool isInside(Rectangle area, Point3d place) {
    // Both ends count as inside: 0 and -128 pass, 1 and -129 do not.
    return area.contains(place) && place.z <= 0 && place.z >= lowest_depth;
}

Point3d loadInside(Reader& in, Rectangle area, OffMap offMap, const char* what) {
    const Point3d place = in.point3d();
    in.require(isInside(area, place) || (offMap == OffMap::allowed && place == OFF_MAP), what);
    return place;
}

} // namespace

bool isWorldLocation(Point3d location) {
    return isInside(limits, location);
}

bool isMapCell(Point3d cell) {
    return isInside(mapLimits, cell);
}

Point3d loadLocation(Reader& in) {
    return loadInside(in, limits, OffMap::refused, "location");
}

Point3d loadLocationOrOffMap(Reader& in) {
    return loadInside(in, limits, OffMap::allowed, "location");
}

Point3d loadMapCell(Reader& in) {
    return loadInside(in, mapLimits, OffMap::refused, "map cell");
}

Point3d loadMapCellOrOffMap(Reader& in) {
    return loadInside(in, mapLimits, OffMap::allowed, "map cell");
}
