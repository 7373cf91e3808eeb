/*
 * Lets the player move a cursor over the visible map and answers with whoever occupies the chosen
 * square. The cursor starts on a likely enemy if asked to, and otherwise on the given point. Each
 * round plots the path from the player to the cursor, reports on the square, waits for a key and
 * then moves the cursor or ends.
 */
#include "game/commands/targeting.h"

#include <optional>

#include "objects/messages.h"
#include "objects/player_handle.h"
#include "screen/screen.h"
#include "world/map.h"
#include "world/map_view.h"
#include "world/path.h"

namespace {

bool canCursorRestOn(Point3d location) {
    return Map::viewRect().contains(location) && limits.contains(location);
}

// Nothing is in sight on a level that is not in memory, so none is loaded to be asked.
bool showsEnemy(Point3d location) {
    // A place off the map counts as having no level, so it too shows no enemy.
    const Level* level = limits.contains(location) ? Map::loadedLevelAt(location) : nullptr;
    return level && level->objectsAt(location) && level->getValAt(location, val_hostileToPlayer);
}

bool isClearBetween(Point3d from, Point3d to) {
    Path path(from, to);
    path.plot();
    return path.isClear();
}

// The first enemy in reading order, unless there is a clear shot at a nearer one.
std::optional<Point3d> likeliestEnemy(Point3d from) {
    const auto squaredDistance = [from](Point3d to) {
        const Point3d way = to - from;
        return (way.x * way.x) + (way.y * way.y);
    };
    std::optional<Point3d> choice;
    for (const Point point : Map::viewRect().points()) {
        const Point3d location(point, from.z);
        if (!showsEnemy(location)) continue;
        // The first enemy is taken without testing the path. If it is 3 across and 4 down, its
        // value is 25, and a later one 3 squares straight away, at 9, replaces it if the path is
        // clear. An equal distance keeps the earlier one. Comparing squares spares the root and
        // gives the same order.
        if (!choice || (squaredDistance(location) < squaredDistance(*choice) && isClearBetween(from, location))) {
            choice = location;
        }
    }
    return choice;
}

// A step that would leave the view or the map is dropped, and the cursor stays put.
Point3d steppedBy(Command command, Point3d cursor) {
    if (!isDirection(command)) return cursor;
    const Point3d next = cursor + Point3d(commandToDirection(command).offset(), 0);
    return canCursorRestOn(next) ? next : cursor;
}

void pointAt(Path& path, Point3d end, bool drawn) {
    const RefreshPause pause;
    path.setEnd(end);
    path.plot();
    if (drawn) path.draw();
}

} // namespace

Target selectTarget(Point start, const Targeting& how) {
    const Point3d origin = thePlayer->getLocation();
    Point3d cursor(start, origin.z);
    // Falls back on the given start when no enemy shows.
    if (how.autoAim) cursor = likeliestEnemy(origin).value_or(cursor);

    Path path(origin, cursor);
    Command command = Command::none;
    do {
        pointAt(path, cursor, how.drawPath);
        // Skipped after Tab, so that what onTab has to say is not followed by another report on
        // the same square.
        if (command != Command::tab) Map::getTile(cursor)->act(msg_lookAt);
        flushMessages();
        moveCursor(Map::screenPosition(cursor));

        command = getCommand();
        if (command == Command::escape) return {};
        if (command == Command::tab && how.onTab) how.onTab();
        cursor = steppedBy(command, cursor);
    } while (command != how.finish && command != Command::enter && command != Command::space);
    return Map::getTile(cursor)->getTarget(rel_occupant);
}
