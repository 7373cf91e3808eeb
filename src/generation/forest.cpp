/*
 * Grows plants over an area, densely in the middle and sparsely towards the edges, and sets traps
 * where nothing was to grow. What grows depends on the ground already there, so the ground has to
 * be laid before build runs.
 */
#include "generation/forest.h"

#include <cstdlib>

#include "core/random.h"
#include "world/trap.h"

namespace {

constexpr int greatForestSpan = 51; // width plus height
constexpr int greatForestRank = 2;
constexpr int fertilePercent = 16; // within this much of the area's size from its middle, everything grows
constexpr int cactusOdds = 8;
constexpr int bushOdds = 5;
constexpr int trapOdds = 100;

// With size 50, offset 25 gives randInt(0) and always passes, offset 5 gives randInt(40) and
// passes 16 times in 40, and offset 0 gives randInt(50), or 32 percent.
bool isFertile(int offset, int size) {
    return randInt(std::abs(offset - size / 2) * 100 / size) < fertilePercent;
}

std::optional<TileKind> plantFor(Material ground) {
    switch (ground) {
    case Material::sand: return randInt(cactusOdds) == 0 ? std::optional(TileKind::cactus) : std::nullopt;
    case Material::dirt: return randInt(bushOdds) == 0 ? std::optional(TileKind::bush) : std::nullopt;
    case Material::water: return std::nullopt;
    default: return TileKind::tree;
    }
}

} // namespace

int Forest::getVal(Query query) const {
    if (query == val_mapRank && area.width() + area.height() >= greatForestSpan) return greatForestRank;
    return FeatureKind::getVal(query);
}

void Forest::build(const Init& init) {
    const Site site = settleOn(*init.level);
    for (Point square : area.points()) {
        const bool fertileColumn = isFertile(square.x - area.left(), area.width());
        const bool fertileRow = isFertile(square.y - area.top(), area.height());
        // Both tests must pass, so a corner at 32 percent each way is fertile only about one time
        // in ten.
        if (fertileColumn && fertileRow) {
            const Material ground = site.groundAt(square);
            // The plant keeps the ground it stands on. A fertile square where nothing grows stays
            // bare and gets no trap.
            if (const auto plant = plantFor(ground)) site.lay(square, {*plant, ground, Material::wood});
        } else if (randInt(trapOdds) == 0) {
            site.put(square, makeTrap());
        }
    }
}
