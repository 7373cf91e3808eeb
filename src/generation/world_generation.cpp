/*
 * Gives each map cell its terrain and founds the sewers and towns without building a level. The
 * sewers start from the registry's state, and towns are requirements on the levels of their cells.
 */
#include "generation/world_generation.h"

#include <vector>

#include "core/random.h"
#include "generation/landscape.h"
#include "generation/sewers.h"
#include "generation/world_registry.h"
#include "world/map.h"

namespace {

constexpr Point3d startCell{map_width / 2, map_height / 2, 0};
constexpr Image sewersImage{'=', Colour::darkGrey};
constexpr int townCount = 50;

void foundSewers() {
    SewerState& sewers = WorldRegistry::sewers;
    // A feature left from an earlier world would be replaced unnoticed, so the lists must have
    // been reset.
    ASSERT(!sewers.feature);
    sewers.feature = make<Sewers>(FeatureInit{sewersImage});
    sewers.entrance = startCell;
    sewers.feature.as<Sewers>()->registerLevel();
}

void foundTowns(const Landscape& landscape) {
    std::vector<Point> sites;
    for (Point cell : mapLimits.points()) {
        // The start cell is left out because the sewers have their entrance there.
        if (landscape[cell] == Terrain::desert && cell != startCell.toPoint()) sites.push_back(cell);
    }
    for (int town = 0; town < townCount; ++town) {
        ASSERT(!sites.empty());
        const auto site = sites.begin() + randInt(static_cast<int>(sites.size()));
        Map::getLevelHandle({*site, 0}).addRequirement(Req(Req::Kind::town, Material::stone));
        // Taking the cell out keeps two towns from sharing it.
        sites.erase(site);
    }
}

} // namespace

void Map::generate() {
    beginWorld();
    const Landscape landscape;
    for (Point cell : mapLimits.points()) setTerrain(cell, landscape[cell]);
    foundSewers();
    foundTowns(landscape);
    start_point = cellOrigin(startCell);
}
