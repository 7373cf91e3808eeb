/*
 * Sets up worlds and plans for the tests and reads finished levels back as text, counts and lists
 * of things. The readers walk the squares of a rectangle in map-wide coordinates and take the
 * depth from the level. isPassable underlies both the count of open regions and the check on
 * stairs.
 */
#include "survey.h"

#include <algorithm>
#include <filesystem>

#include "generation/plans_file.h"
#include "generation/world_generation.h"
#include "world/regions.h"

void Survey::generateWorld(std::uint32_t seed) {
    // The registry must be emptied before Map::generate, which exits if sewers.feature is still
    // set. The seed is set right before generating, so the world depends on no number drawn
    // earlier.
    WorldRegistry::reset();
    freeAllObjects();
    seedRandom(seed);
    Map::generate();
}

void Survey::usePlans(const std::string& text) {
    // Removing a link first keeps the write below from going through it into the directory it
    // points to.
    if (std::filesystem::is_symlink("info")) std::filesystem::remove("info");
    std::filesystem::create_directory("info");
    putFile("info/feature.txt", text);
    clearFeatureFile();
    loadFeatureFile();
}

std::vector<Point3d> Survey::buildSewerLayer(int depth) {
    std::vector<Point3d> cells;
    // The cells are copied out first because building a level changes pendingCells. Inserting each
    // at a random place from 0 to the current size shuffles them.
    for (Point3d cell : WorldRegistry::sewers.pendingCells) {
        if (cell.z == depth) cells.insert(cells.begin() + randInt(static_cast<int>(cells.size()) + 1), cell);
    }
    for (Point3d cell : cells) levelOf(cell);
    return cells;
}

std::string picture(Level& level, Rectangle area) {
    std::string text;
    for (Point square : area.points()) {
        const Point3d location{square, level.getMapCoord().z};
        const List<Target>* things = level.objectsAt(location);
        text += things ? things->front()->getImage().glyph : tileKindTable[level.recordAt(location).kind].glyph;
        if (square.x == area.right()) text += '\n';
    }
    return text;
}

std::string picture(Level& level) {
    return picture(level, level.getBorderRect());
}

std::vector<Target> thingsIn(Level& level, Rectangle area, TypeTag tag) {
    std::vector<Target> found;
    for (Point square : area.points()) {
        const List<Target>* things = level.objectsAt({square, level.getMapCoord().z});
        if (!things) continue;
        for (const Target& thing : *things) {
            if (thing->istype(tag)) found.push_back(thing);
            // Something caught in a trap is held in the trap's contents, so it is looked up
            // separately; the first one there is counted.
            const bool caught = thing->istype(tg_trap) && !thing->contents().isEmpty();
            if (caught && thing->contents().front()->istype(tag)) found.push_back(thing->contents().front());
        }
    }
    return found;
}

std::vector<Target> thingsOn(Level& level, TypeTag tag) {
    return thingsIn(level, level.getBorderRect(), tag);
}

std::vector<Target> featuresOf(const Level& level, TypeTag tag) {
    std::vector<Target> found(level.features().begin(), level.features().end());
    std::erase_if(found, [tag](const Target& feature) { return !feature->istype(tag); });
    return found;
}

int countSquares(const Level& level, TileKind kind) {
    int count = 0;
    for (Point square : level.getBorderRect().points()) {
        count += level.recordAt({square, level.getMapCoord().z}).kind == kind;
    }
    return count;
}

bool isPassable(Point3d location) {
    // Judges the ground alone, so a thing standing there makes no difference.
    return !tileKindTable[Map::levelAt(location).recordAt(location).kind].blocking;
}

int countOpenRegions(const Level& level) {
    const int depth = level.getMapCoord().z;
    RegionTest regions(level.getBorderRect(), [depth](Point square) { return isPassable({square, depth}); });
    EXPECT_TRUE(regions.label());
    return regions.numRegions();
}

void expectSoundStairs(Level& level) {
    for (const Target& stairs : thingsOn(level, tg_stairs)) {
        const Point3d here = stairs->getLocation();
        const Point3d there{here.toPoint(), stairs->getVal(val_stairsDepth)};
        SCOPED_TRACE(testing::PrintToString(here));
        for (Point3d end : {here, there}) {
            EXPECT_TRUE(isPassable(end));
            EXPECT_FALSE(Map::levelAt(end).getValAt(end, val_liquidGround));
        }
        const auto leadsBack = [&](const Target& other) { return other->getVal(val_stairsDepth) == here.z; };
        const Rectangle square{there.toPoint(), there.toPoint()};
        // Exactly one flight at the same x and y on the other level must lead back here; flights
        // on that square to another depth are not counted.
        EXPECT_EQ(std::ranges::count_if(thingsIn(Map::levelAt(there), square, tg_stairs), leadsBack), 1);
    }
}
