/*
 * Keeps the world as a grid of cells, each with a stack of level handles sorted by depth, and
 * decides which levels stay in memory. A location leads to a handle, first through the window
 * cache and then through the stacks; the handle builds or loads its level, which markLoaded then
 * lists. activateWindow works from that list: levels outside the window fall asleep, then are
 * stored. save unloads everything, writes bins, view, handles and terrain, and clears the world;
 * load reads them back in the same order. After save no new handle can be made until beginWorld,
 * load or clear has run.
 */
#include "world/map.h"

#include "core/save_files.h"
#include "objects/player_handle.h"
#include "world/bin.h"
#include "world/field_of_view.h"
#include "world/map_view.h"

namespace Map {
namespace {

// With these cells the cache holds null pointers alone, so a lookup falls through to the stacks:
// cell 0, 0 becomes place 1, 1, which still gives null.
constexpr Rectangle noCells{-1, -1, -1, -1};
constexpr Point endOfCells{-1, -1};
constexpr int emptyHandleSize = 22;

struct LevelTable {
    std::unique_ptr<Sorted<LevelHandle>> stacks[map_width][map_height];
};

// The handles of the window as it was last activated, at the depth that it had then.
struct WindowCache {
    Rectangle cells = noCells;
    int depth = 0;
    // Borrowed from the stacks; null for a cell off the map.
    LevelHandle* handles[window_columns][window_rows] = {};
};

struct Wilderness {
    // Indexed by y first, unlike the stacks, which take x first.
    Terrain rows[map_height][map_width];
};

std::unique_ptr<LevelTable> levels;
WindowCache windowCache;
std::unique_ptr<Wilderness> mapArr;
List<Point3d> loadedLevels;
List<Target> awakeCreatures;
bool putAway = false; // a level that came into memory now would be missing from the save, or built over a saved one

void allocLevels() {
    ASSERT(!putAway);
    if (!levels) levels = std::make_unique<LevelTable>();
}

std::unique_ptr<Sorted<LevelHandle>>& stackOf(Point cell) {
    ASSERT(cell.x >= 0 && cell.x < map_width);
    ASSERT(cell.y >= 0 && cell.y < map_height);
    allocLevels();
    return levels->stacks[cell.x][cell.y];
}

LevelHandle* cachedHandle(Point3d cell) {
    const Point place = cell.toPoint() - windowCache.cells.topLeft();
    if (cell.z != windowCache.depth || !Rectangle(0, 0, window_columns - 1, window_rows - 1).contains(place)) {
        return nullptr;
    }
    return windowCache.handles[place.x][place.y];
}

LevelHandle* findHandle(Point3d cell) {
    if (LevelHandle* handle = cachedHandle(cell)) return handle;
    if (!levels || !mapLimits.contains(cell) || !levels->stacks[cell.x][cell.y]) return nullptr;
    for (LevelHandle& handle : *levels->stacks[cell.x][cell.y]) {
        if (handle.location() == cell) return &handle;
    }
    return nullptr;
}

void fillWindowCache(Rectangle cells, int depth) {
    if (cells == windowCache.cells && depth == windowCache.depth) return;
    // Filled aside, since getLevelHandle itself looks into windowCache, which must keep matching
    // its old cells until the new ones are complete.
    WindowCache filled{cells, depth};
    for (const Point place : Rectangle(0, 0, window_columns - 1, window_rows - 1).points()) {
        const Point3d cell(cells.topLeft() + place, depth);
        if (cells != noCells && mapLimits.contains(cell)) filled.handles[place.x][place.y] = &getLevelHandle(cell);
    }
    windowCache = filled;
}

// All of them fall asleep before any is stored, since what falls asleep may still ask for a neighbouring level.
// One that is loaded only because of that goes with the rest.
template <typename Predicate>
void unloadLevels(Predicate shouldLeave) {
    const FileSession session;
    List<LevelHandle*> sleeping;
    // Passes repeat until one puts nothing to sleep. If level A brings in its neighbour B while
    // falling asleep, B joins loadedLevels and is put to sleep too before either is stored.
    for (bool anyMore = true; anyMore;) {
        anyMore = false;
        for (const Point3d cell : loadedLevels) {
            LevelHandle& handle = getLevelHandle(cell);
            if (!shouldLeave(handle)) continue;
            loadedLevels.erase(cell);
            if (!handle.isLoaded() || sleeping.contains(&handle)) continue;
            sleeping.add(&handle);
            handle.getLevel()->fallAsleep();
            anyMore = true;
        }
    }
    for (LevelHandle* handle : sleeping) handle->storeLevel();
}

// The player's level is looked up with loadedLevelAt, which brings in no level while others are
// being unloaded.
bool mustStay(const LevelHandle& handle) {
    const Level* level = handle.levelIfLoaded();
    return level && (level->isInUse() || (thePlayer && loadedLevelAt(thePlayer->getLocation()) == level));
}

void saveHandles(Writer& out) {
    for (const Point cell : mapLimits.points()) {
        if (!levels || !levels->stacks[cell.x][cell.y]) continue;
        const Sorted<LevelHandle>& stack = *levels->stacks[cell.x][cell.y];
        out.point(cell);
        out.int32(stack.numData());
        for (const LevelHandle& handle : stack) handle.save(out);
    }
    out.point(endOfCells);
}

void loadHandles(Reader& in) {
    for (Point cell = in.point(); cell != endOfCells; cell = in.point()) {
        // The range is tested first, as stackOf asserts it. A cell that comes twice is refused.
        in.require(mapLimits.contains(cell) && !stackOf(cell), "map cell");
        stackOf(cell) = std::make_unique<Sorted<LevelHandle>>();
        for (int left = in.count(emptyHandleSize); left > 0; --left) {
            LevelHandle handle(in);
            in.require(handle.location().toPoint() == cell && !hasLevel(handle.location()), "level handle");
            stackOf(cell)->add(std::move(handle));
        }
    }
}

// One glyph for each cell, without coordinates, so saving and loading must walk mapLimits in the
// same order. Two terrains sharing a glyph would come back as one.
void saveTerrain(Writer& out) {
    for (const Point cell : mapLimits.points()) out.int8(mapGlyphTable[terrainAt(cell)].image.glyph);
}

void loadTerrain(Reader& in) {
    for (const Point cell : mapLimits.points()) setTerrain(cell, terrainOfGlyph(static_cast<char>(in.int8())));
}

} // namespace

// Makes the handle if there is none, but builds or loads no level.
LevelHandle& getLevelHandle(Point3d cell) {
    if (LevelHandle* handle = findHandle(cell)) return *handle;
    auto& stack = stackOf(cell.toPoint());
    if (!stack) stack = std::make_unique<Sorted<LevelHandle>>();
    stack->add(LevelHandle(cell));
    return stack->get();
}

bool hasLevel(Point3d cell) {
    return findHandle(cell) != nullptr;
}

Target getTile(Point3d location) {
    return levelAt(location).tileAt(location);
}

Level& levelAt(Point3d location) {
    ASSERT(limits.contains(location.toPoint()));
    return *getLevelHandle(cellOf(location)).getLevel();
}

// Brings in nothing and makes no handle: the answer is null outside the limits, without a handle,
// or while the level is out of memory.
Level* loadedLevelAt(Point3d location) {
    const LevelHandle* handle = limits.contains(location) ? findHandle(cellOf(location)) : nullptr;
    return handle ? handle->levelIfLoaded() : nullptr;
}

void beginWorld() {
    ASSERT(!mapArr);
    putAway = false;
    freeTransparency();
    resetView();
    mapArr = std::make_unique<Wilderness>();
    for (const Point cell : mapLimits.points()) setTerrain(cell, Terrain::desert);
}

void setTerrain(Point cell, Terrain terrain) {
    ASSERT(mapArr && mapLimits.contains(cell));
    mapArr->rows[cell.y][cell.x] = terrain;
}

Terrain terrainAt(Point cell) {
    return mapArr && mapLimits.contains(cell) ? mapArr->rows[cell.y][cell.x] : Terrain::mountains;
}

// OFF_MAP adds nothing and just asks for the count.
int markLoaded(Point3d cell) {
    if (cell != OFF_MAP) loadedLevels.add(cell);
    return loadedLevels.numData();
}

void activateWindow(Rectangle cells, int depth) {
    // A level that must stay is kept in loadedLevels, so a later call tries it again.
    unloadLevels([&](const LevelHandle& handle) {
        const bool inWindow = cells.contains(handle.location()) && handle.location().z == depth;
        return !inWindow && !mustStay(handle);
    });
    fillWindowCache(cells, depth);
    setCurrentDepth(depth);
}

void refreshWindow() {
    if (currentCell() != OFF_MAP) activateWindow(windowCells(), currentCell().z);
}

void addCreature(Target c) {
    ASSERT(c->istype(tg_creature));
    if (!awakeCreatures.contains(c)) awakeCreatures.add(std::move(c));
}

void removeCreature(Target c) {
    ASSERT(c->istype(tg_creature));
    awakeCreatures.erase(c);
}

const List<Target>& creatures() {
    return awakeCreatures;
}

void save() {
    const FileSession session;
    // Comes before saveBins, because storing a level is what puts its objects into a bin. No level
    // may be in use, or storeLevel fails its assertion.
    unloadLevels([](const LevelHandle&) { return true; });
    setCurrentDepth(0);
    awakeCreatures.clear();

    Writer out;
    saveBins(out);
    saveView(out);
    saveHandles(out);
    saveTerrain(out);
    writeSaveFile(savePath(fileName), out);

    ASSERT(loadedLevels.isEmpty());
    clear();
    // Set after clear, which resets it.
    putAway = true;
}

void load() {
    ASSERT(!levels);
    const FileSession session;
    Reader in = readSaveFile(savePath(fileName));
    // Lifts putAway too, without which loadHandles could make no stacks.
    beginWorld();
    loadBins(in);
    loadView(in);
    loadHandles(in);
    loadTerrain(in);
}

void clear() {
    freeTransparency();
    resetView();
    // Its pointers lead into the stacks, so they go before the stacks do.
    windowCache = {};
    loadedLevels.clear();
    awakeCreatures.clear();
    // Levels still in memory are destroyed here without being written to their files.
    levels.reset();
    dropBins();
    mapArr.reset();
    putAway = false;
}

} // namespace Map
