// The ground of a new level: rock below the surface, and on it the terrain of its cell, blending into its neighbours'.
#include "core/dice.h"
#include "core/directions.h"
#include "core/random.h"
#include "generation/forest.h"
#include "generation/ground.h"
#include "generation/level_building.h"
#include "generation/road.h"
#include "world/map.h"

namespace {

constexpr Image rockImage{'#', Colour::grey};
constexpr Dice copseDice{1, 12, 0};
constexpr int pipsPerCopse = 6;

// Beyond the edge of the map the terrain goes on as it is.
Terrain terrainToward(Point cell, Direction side) {
    const Point neighbour = cell + deltaOf(side);
    return Map::terrainAt(mapLimits.contains(neighbour) ? neighbour : cell);
}

// Each quadrant names the ground on its north, east, south and west sides. The two sides on the
// level's edge take the neighbour's ground and the two inner ones the cell's own, so the quadrants
// agree where they touch: quadrant 0, at the top left, gets north and west from outside.
void layFields(Level& level, Point cell) {
    const auto groundToward = [cell](Direction side) { return mapGlyphTable[terrainToward(cell, side)].ground; };
    const auto [image, own] = mapGlyphTable[Map::terrainAt(cell)];
    const Material north = groundToward(Direction::north);
    const Material east = groundToward(Direction::east);
    const Material south = groundToward(Direction::south);
    const Material west = groundToward(Direction::west);

    const Rectangle border = level.getBorderRect();
    buildFeature<FourField>({{image, border.quadrant(0), &level}, north, own, own, west});
    buildFeature<FourField>({{image, border.quadrant(1), &level}, north, east, own, own});
    buildFeature<FourField>({{image, border.quadrant(2), &level}, own, own, south, west});
    buildFeature<FourField>({{image, border.quadrant(3), &level}, own, east, south, own});
}

Point randomCopseReach() {
    constexpr Rectangle reaches{2, 1, 7, 4};
    const int y = reaches.top() + randInt(reaches.height());
    const int x = reaches.left() + randInt(reaches.width());
    return {x, y};
}

Rectangle randomCopse(Rectangle border) {
    const Point heart = randomPoint(border);
    const Point bottomRight = heart + randomCopseReach();
    const Point topLeft = heart - randomCopseReach();
    // The heart lies within the border and both corners reach away from it, so the clipped copse
    // still holds at least the heart.
    return border &= Rectangle(topLeft, bottomRight);
}

void plantForest(Level& level, Rectangle area) {
    buildFeature<Forest>({mapGlyphTable[Terrain::forest].image, area, &level});
}

void plantCopses(Level& level) {
    // Whole division makes copses scarce: a roll below 6 plants none, 6 to 11 plants one, and 12
    // plants two.
    for (int left = copseDice.roll() / pipsPerCopse; left > 0; --left) {
        plantForest(level, randomCopse(level.getBorderRect()));
    }
}

void layRiver(Level& level, Point cell) {
    SideSet sides;
    // A river cell at the edge of the map counts as its own neighbour there, so the river runs on
    // off the map. With no river on any side the set stays empty, and Road::build then lays no
    // water at all.
    for (Direction side : orthogonalDirections) sides.setDir(side, terrainToward(cell, side) == Terrain::river);
    buildFeature<Road>({{mapGlyphTable[Terrain::river].image, level.getBorderRect(), &level}, sides, Material::water});
}

} // namespace

void buildTerrain(Level& level) {
    const int depth = level.getMapCoord().z;
    ASSERT(depth <= 0);
    // Below the surface the cell's terrain plays no part; the rock is opened up later by the
    // level's requirements.
    if (depth < 0) {
        buildFeature<Solid>({{rockImage, level.getBorderRect(), &level}, Material::stone});
        return;
    }

    const Point cell = level.getMapCoord().toPoint();
    const Terrain terrain = Map::terrainAt(cell);
    // The fields cover the whole level, so they must come first; the river comes last, so that its
    // water lies over the copses.
    layFields(level, cell);
    if (terrain == Terrain::forest) {
        plantForest(level, level.getBorderRect());
    } else {
        plantCopses(level);
    }
    if (terrain == Terrain::river) layRiver(level, cell);
}
