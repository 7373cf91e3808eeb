// Looking over what has been built, and the fixture on which it is built.
#pragma once

#include <string>
#include <vector>

#include "core/random.h"
#include "generation/world_registry.h"
#include "support/game_test.h"
#include "world/map.h"

class Survey : public GameTest {
protected:
    static Level& levelOf(Point3d cell) { return *Map::getLevelHandle(cell).getLevel(); }

    // Forgets the world, if there is one, and generates that of the seed.
    static void generateWorld(std::uint32_t seed);

    // Puts these plans in the place of the game's.
    static void usePlans(const std::string& text);

    // Builds every level of the sewers at that depth, in random order, and answers their cells.
    static std::vector<Point3d> buildSewerLayer(int depth);
};

// One character for each square: the glyph of the first thing there, else that of its kind. Rows end in a newline.
std::string picture(Level& level, Rectangle area);
std::string picture(Level& level);

std::vector<Target> thingsIn(Level& level, Rectangle area, TypeTag tag);
std::vector<Target> thingsOn(Level& level, TypeTag tag);
std::vector<Target> featuresOf(const Level& level, TypeTag tag);
int countSquares(const Level& level, TileKind kind);
bool isPassable(Point3d location);
int countOpenRegions(const Level& level);

// Every flight stands on dry, open ground, and so does one that leads back from the level beyond it.
void expectSoundStairs(Level& level);
