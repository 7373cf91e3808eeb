/*
 * Builds a bare world of sand and lays squares on it from rows of symbols. The constructor plugs
 * laySand in as the builder of levels, and the destructor puts the former seams back and sets the
 * sight range to 0. Symbols are looked up in the legend, and both single squares and whole levels
 * go through setSquares. The two viewing methods centre the view first and then either mark
 * squares as seen or cast rays.
 */
#include "support/flat_world.h"

namespace {

struct Square {
    char symbol;
    Material ground;
    TileKind kind;
};

// clang-format off
constexpr Square legend[] = {
    {'.', Material::sand,  TileKind::ground},
    {'_', Material::wood,  TileKind::floor},
    {'~', Material::water, TileKind::river},
    {'T', Material::grass, TileKind::tree},
    {'Y', Material::grass, TileKind::cactus},
    {'#', Material::stone, TileKind::wall},
    {':', Material::iron,  TileKind::fence},
};
// clang-format on

constexpr int beyondTheWindow = 200;

// Any object will do as the feature that sets a square.
void setSquares(Level& level, Rectangle area, const Square& square) {
    const int depth = level.getMapCoord().z;
    TileOptions options{.ground = square.ground, .feature = level.tileAt({area.topLeft(), depth}), .kind = square.kind};
    for (const Point place : area.points()) {
        // One set of options serves the whole area; only the location changes from square to
        // square.
        options.location = {place, depth};
        level.setTile(options);
    }
}

} // namespace

FlatWorld::FlatWorld() {
    // Set before the world begins, so that levels built from then on are sand.
    worldSeams.buildLevel = laySand;
    Map::clear();
    Map::beginWorld();
}

FlatWorld::~FlatWorld() {
    // The copy was taken by the member's initializer, before the constructor's body changed the
    // seams.
    worldSeams = seamsBefore;
    sightRange = 0;
}

void FlatWorld::laySand(Level& level) {
    // The sand has to stay the first row of the legend.
    setSquares(level, level.getBorderRect(), legend[0]);
}

void FlatWorld::lay(std::initializer_list<std::string_view> rows, Point3d corner) {
    for (const std::string_view row : rows) {
        // Every row starts again at the corner's x. The third symbol of the second row lands at
        // the corner plus (2, 1), and a blank moves on without laying anything.
        Point3d location = corner;
        for (const char symbol : row) {
            if (symbol != ' ') laySquare(symbol, location);
            ++location.x;
        }
        ++corner.y;
    }
}

void FlatWorld::laySquare(char symbol, Point3d location) {
    for (const Square& square : legend) {
        if (square.symbol != symbol) continue;
        // Both corners are the same, which makes an area of one square.
        return setSquares(Map::levelAt(location), {location.toPoint(), location.toPoint()}, square);
    }
    fatal(String("no such square in a flat world: ") + symbol);
}

Target FlatWorld::put(Target thing, int x, int y, int z) {
    tile(x, y, z)->perform(msg_take, thing);
    return thing;
}

void FlatWorld::seeEverything(Point3d centre) {
    Map::centreView(centre);
    sightRange = beyondTheWindow;
    // Cells of the window beyond the edge of the map are left out.
    for (const Point cell : (Map::windowCells() &= mapLimits).points()) {
        Level& level = *Map::getLevelHandle({cell, centre.z}).getLevel();
        for (const Point square : level.getBorderRect().points()) level.markSeen({square, centre.z}, 1, 0);
    }
}

void FlatWorld::lookFrom(Point3d location, int range) {
    Map::centreView(location);
    sightRange = range;
    Map::computeFieldOfView(Map::getTile(location));
}
