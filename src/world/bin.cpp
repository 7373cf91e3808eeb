/*
 * Keeps the bins in a list, in the order they were added, and beside it an index from map cell to
 * list entry. The two must change together: addBin enters a bin in both, and takeBin takes it out
 * of both. Saving and dropping empty the list through takeBin for that reason.
 */
#include "world/bin.h"

#include <list>
#include <map>
#include <tuple>

#include "objects/swap_files.h"
#include "world/map.h"

namespace Map {
namespace {

constexpr int emptyBinSize = 20;
constexpr int savedTileSize = 16;

struct CellOrder {
    bool operator()(Point3d a, Point3d b) const { return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z); }
};

// There is a bin for every level that was ever left, so they are found through an index.
std::list<Bin> bins;
// A list iterator stays valid while other bins are added or erased, so the index can hold one for
// as long as its bin is kept.
std::map<Point3d, std::list<Bin>::iterator, CellOrder> binOfCell;

} // namespace

Bin::Bin(Reader& in) : location(loadMapCell(in)) {
    loadTargets(in, features);
    for (int left = in.count(savedTileSize); left > 0; --left) {
        tiles.add({Target::loadNonNull(in), loadLocation(in)});
        in.require(cellOf(tiles.back().location) == location, "square in a bin");
    }
}

void Bin::save(Writer& out) const {
    out.point3d(location);
    saveTargets(out, features);
    out.int32(tiles.numData());
    for (const TilePoint3d& kept : tiles) {
        kept.tile.save(out);
        out.point3d(kept.location);
    }
}

void addBin(Bin bin) {
    const auto added = bins.insert(bins.end(), std::move(bin));
    ASSERT(binOfCell.emplace(added->location, added).second);
}

std::optional<Bin> takeBin(Point3d cell) {
    const auto entry = binOfCell.extract(cell);
    if (!entry) return std::nullopt;
    // The bin is moved out first, because the erase destroys the list entry. The extracted node
    // still holds the iterator that the erase needs.
    Bin bin = std::move(*entry.mapped());
    bins.erase(entry.mapped());
    return bin;
}

// The count is written before the loop, which empties the list as it saves.
void saveBins(Writer& out) {
    out.int32(static_cast<int>(bins.size()));
    while (!bins.empty()) takeBin(bins.front().location)->save(out);
}

void loadBins(Reader& in) {
    for (int left = in.count(emptyBinSize); left > 0; --left) {
        Bin bin(in);
        // Checked before addBin, which asserts that the cell is new to the index.
        in.require(!binOfCell.contains(bin.location), "second bin of a level");
        addBin(std::move(bin));
    }
}

void dropBins() {
    while (!bins.empty()) takeBin(bins.front().location);
}

} // namespace Map
