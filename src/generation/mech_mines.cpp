/*
 * Spreads the mines over a cell of the map and its four neighbours, then digs each level when its
 * requirement is carried out. MechMines::build fills the table of links and posts the
 * requirements; buildLevel later looks up its own link by cell. The levels may be built in any
 * order, so they share a list of points through which one level asks another for open squares. The
 * entrance feeds that list too, with the squares below its stairs.
 */
#include "generation/mech_mines.h"

#include <algorithm>

#include "core/directions.h"
#include "core/random.h"
#include "generation/inhabitants.h"
#include "generation/special_room.h"
#include "generation/world_registry.h"
#include "world/map.h"

namespace {

using WorldRegistry::mines;

constexpr int workingsDepth = -1;
constexpr int monstersPerLevel = 5;
constexpr int monsterLevel = 7;

struct Working {
    Direction fromEntrance;
    MineLink link;
};

// clang-format off
constexpr Working workings[] = {
    {Direction::centre, {15, "workshop"}},
    {Direction::east,   {9,  "leeching pit"}},
    {Direction::west,   {9,  "repairshop"}},
    {Direction::south,  {9}},
    {Direction::north,  {9}},
};
// clang-format on

// The squares that neighbours asked for come first, and random ones make up the number.
void openSquares(const Site& site, int count) {
    List<Point> asked;
    for (Point3d point : mines.points) {
        if (!site.border().contains(point)) continue;
        asked.add(point.toPoint());
        mines.points.erase(point);
    }
    if (2 * count < asked.numData()) count = asked.numData();

    for (; count > 0; --count) {
        // Random squares may coincide or fall on ground that is already open, so fewer new squares
        // than the count may result.
        site.lay(asked.isEmpty() ? randomPoint(site.border()) : asked.removeFirst(), groundOf(Material::stone));
    }
}

void askNeighbourToOpen(const Site& site, Point edge, Direction side) {
    const Point3d beyond{edge + deltaOf(side), site.depth()};
    if (!site.isPassable(edge) || !limits.contains(beyond)) return;
    // A generated neighbour can no longer answer a request, so only levels still to be built are
    // asked. The point is a world location one step over the edge, which is how the neighbour
    // finds it within its own border.
    if (!Map::getLevelHandle(Map::cellOf(beyond)).isGenerated()) mines.points.add(beyond);
}

void leaveOpenings(const Site& site) {
    const Rectangle border = site.border();
    for (int x = border.left(); x < border.right(); ++x) {
        askNeighbourToOpen(site, {x, border.top()}, Direction::north);
        askNeighbourToOpen(site, {x, border.bottom()}, Direction::south);
    }
    for (int y = border.top(); y < border.bottom(); ++y) {
        askNeighbourToOpen(site, {border.left(), y}, Direction::west);
        askNeighbourToOpen(site, {border.right(), y}, Direction::east);
    }
}

} // namespace

void MechMines::build(const Init& /*init*/) {
    const Req minesLevel(Req::Kind::mines, handle());
    mines.feature = handle();
    // The links are cleared first, so that no cell keeps a room from an earlier layout.
    for (auto& column : mines.links) std::ranges::fill(column, MineLink{});

    Map::getLevelHandle(mines.entrance).addRequirement(minesLevel);
    for (const Working& working : workings) {
        const Point cell = mines.entrance.toPoint() + deltaOf(working.fromEntrance);
        // Under an entrance at the edge of the map, the workings that would lie beyond it are left
        // out, and fewer than five levels are made.
        if (!mapLimits.contains(cell)) continue;
        mines.links[cell.x][cell.y] = working.link;
        Map::getLevelHandle({cell, workingsDepth}).addRequirement(minesLevel);
    }
}

void MechMines::buildLevel(Level& level) {
    const Site site = settleOn(level);
    const Point3d cell = level.getMapCoord();
    if (cell.z < 0) level.addOdour(1);
    if (cell == mines.entrance) {
        // The square under each stair is asked for in the level below, at the same x and y.
        for (Point stairs : buildEntranceRoom(site, "Mine Entrance")) mines.points.add({stairs, workingsDepth});
        return;
    }

    const MineLink link = mines.links[cell.x][cell.y];
    openSquares(site, link.squaresToOpen);
    if (link.room) buildSpecialRoom(level, site.border(), link.room);
    leaveOpenings(site);
    connectRegions(level);

    List<Target> monsters;
    for (int i = 0; i < monstersPerLevel; ++i) monsters.add(newMonster(Habitat::mines, monsterLevel));
    scatter(level, monsters);
}
