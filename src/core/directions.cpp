/*
 * Counts, lists and stores the members of both kinds of set. The order of the header's arrays
 * decides which direction is found first.
 */
#include "core/directions.h"

#include <bit>

#include "core/writer.h"

namespace {

// No direction in the arrays passed here has the delta (0, 0), so that answer always means none
// was found.
Point firstDelta(const auto& set, const auto& directions) {
    for (Direction direction : directions) {
        if (set.hasDir(direction)) return deltaOf(direction);
    }
    return {};
}

int countAmong(DirSet set, const auto& directions) {
    int found = 0;
    for (Direction direction : directions) found += set.hasDir(direction);
    return found;
}

} // namespace

// Ground and self count too: a set made from north and centre has 3.
int DirSet::count() const {
    return std::popcount(static_cast<unsigned>(bits & allFlags));
}

int DirSet::countOrthogonal() const {
    return countAmong(*this, orthogonalDirections);
}

int DirSet::countDiagonal() const {
    return countAmong(*this, compassDirections) - countOrthogonal();
}

Point DirSet::offset() const {
    return firstDelta(*this, compassDirections);
}

List<Point> DirSet::points() const {
    List<Point> deltas;
    for (Direction direction : compassDirections) {
        if (hasDir(direction)) deltas.add(deltaOf(direction));
    }
    return deltas;
}

void DirSet::save(Writer& out) const {
    out.uint16(bits);
}

// Bits above the ten flags are kept, but counting and comparing mask them off.
void DirSet::load(Reader& in) {
    bits = in.uint16();
}

// Counts flags, not directions: northWest alone gives 2.
int SideSet::count() const {
    return std::popcount(static_cast<unsigned>(bits & allFlags));
}

Point SideSet::offset() const {
    return firstDelta(*this, orthogonalDirections);
}

void SideSet::save(Writer& out) const {
    out.uint8(bits);
}

void SideSet::load(Reader& in) {
    bits = in.uint8();
}
