// Where the objects of an unloaded level wait until it is loaded again or the map is saved.
#pragma once

#include <optional>

#include "core/list.h"
#include "core/point.h"
#include "objects/target.h"

class Reader;
class Writer;

namespace Map {

struct Bin {
    struct TilePoint3d {
        Target tile; // carries what lies on its square in its own inventory
        Point3d location;
    };

    explicit Bin(Point3d location) : location(location) {}
    explicit Bin(Reader& in);
    void save(Writer& out) const;

    Point3d location; // the level's map cell
    List<Target> features;
    List<TilePoint3d> tiles;
};

void addBin(Bin bin);
std::optional<Bin> takeBin(Point3d cell);

// All bins, the oldest first. Saving lets them go, and loading reads none of their objects back.
void saveBins(Writer& out);
void loadBins(Reader& in);
void dropBins();

} // namespace Map
