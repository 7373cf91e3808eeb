// The fixture for whatever happens on a map: a GameTest in a FlatWorld.
#pragma once

#include "support/flat_world.h"
#include "support/game_test.h"

class LittleWorld : public GameTest, public FlatWorld {
protected:
    // What the screen has in the cell of a location.
    Image shownAt(Point3d location) const {
        const Point cell = Map::screenPosition(location);
        return terminal.cell(cell.x, cell.y);
    }

    // The screen's text over so many squares from the origin; each row ends in a newline.
    std::string shownFromOrigin(int width, int height) const {
        return terminal.textIn({Map::screenPosition(origin), Map::screenPosition(at(width - 1, height - 1))});
    }

    // Sends every level to its file and its bin, but for the one that the player is on.
    static void unloadLevels() { Map::activateWindow({OFF_MAP.toPoint(), OFF_MAP.toPoint()}, Map::currentDepth()); }
};
