// The picture of the whole world, one screen cell to a map cell.
#include "objects/player_handle.h"
#include "screen/keys.h"
#include "screen/screen.h"
#include "screen/screen_save.h"
#include "world/map.h"
#include "world/map_view.h"

namespace Map {
namespace {

constexpr Image playerMark{'@', Colour::white};

// The level's own image wins if it has one. Otherwise the terrain keeps its colours only where the
// level has been generated, and is dark grey elsewhere. Off z 0 there is no terrain, so the cell
// starts from an unset image.
Image imageOfCell(Point3d cell) {
    const Image terrain = cell.z == 0 ? mapGlyphTable[terrainAt(cell.toPoint())].image : Image{};
    const LevelHandle* handle = hasLevel(cell) ? &getLevelHandle(cell) : nullptr;
    if (handle && handle->getImage().isSet()) return handle->getImage();
    return handle && handle->isGenerated() ? terrain : terrain.withColour(Colour::darkGrey);
}

void drawCell(Point cell, Image image) {
    const Point position = mapView.topLeft() + cell;
    putImage(position.x, position.y, image);
}

} // namespace

void showWildernessMap() {
    const ScreenSave underneath(mapView);
    for (const Point cell : mapLimits.points()) drawCell(cell, imageOfCell({cell, playerLevel.z}));
    // Drawn after the loop, or the player's own cell would cover the mark.
    drawCell(playerLevel.toPoint(), playerMark);
    moveCursor(mapView.topLeft() + playerLevel.toPoint());
    refreshWindow();
    getKey();
}

} // namespace Map
