/*
 * Decides which squares of the world are on the screen and moves the picture when that changes.
 * One shared record, `view`, holds the middle cell, the focus and the offset that turns a world
 * location into a screen cell. centreView replaces these and then either scrolls and draws the
 * uncovered strips, or clears the screen and leaves the drawing to redrawIfBlank. Drawing goes
 * through levelAt, so it can bring levels into memory.
 */
#include "world/map_view.h"

#include <cstdlib>

#include "core/save_files.h"
#include "screen/options.h"
#include "screen/screen.h"
#include "screen/screen_save.h"
#include "world/field_of_view.h"
#include "world/map.h"

namespace Map {
namespace {

constexpr Point viewSize{mapView.width(), mapView.height()};
constexpr Point middleOfView{viewSize.x / 2, viewSize.y / 2};
constexpr Point cornerOfMiddleLevel{(viewSize.x - level_width) / 2, (viewSize.y - level_height) / 2};
constexpr Point windowReach{window_columns / 2, window_rows / 2};
constexpr int levelsInView = 3; // side by side and whole; the view turns over all of them at once

struct View {
    Point3d currentCell = OFF_MAP;
    int depth = 0;
    Point3d focusCell = OFF_MAP;
    Point offset;
    bool isBlank = false; // the screen has been cleared, and what is remembered not yet drawn again
};

View view;

// When the player is kept centred, the location itself lands in the middle of the view. Otherwise
// only the middle cell counts, and a move within it changes nothing.
Point offsetFor(Point3d middleCell, Point3d location) {
    if (userSettings.keepPlayerCentred) return middleOfView - location.toPoint();
    return cornerOfMiddleLevel - cellOrigin(middleCell).toPoint();
}

// North and south the window follows every level; east and west only when the focus leaves the three in view.
Point3d middleCellFor(Point3d focus) {
    if (userSettings.keepPlayerCentred || view.focusCell == OFF_MAP) return focus;
    const int away = focus.x - view.currentCell.x;
    if (std::abs(away) <= levelsInView / 2) return {view.currentCell.x, focus.y, focus.z};
    // With the middle at x 10, levels 9 to 11 are in view. A focus at 12 or 13 turns the view over
    // to 13, which shows 12 to 14. A focus at 14 is too far for one turn and becomes the middle
    // itself.
    if (std::abs(away) > levelsInView) return focus;
    return {view.currentCell.x + (away > 0 ? levelsInView : -levelsInView), focus.y, focus.z};
}

void scrollScreen(Point shift) {
    ScreenSave picture(mapView);
    picture.scroll(shift);
    picture.restoreAndFree();
}

void redrawArea(Rectangle area) {
    area &= limits;
    for (const Point square : area.points()) {
        const Point3d location(square, view.currentCell.z);
        levelAt(location).redrawAt(location);
    }
}

} // namespace

void centreView(Point3d location) {
    const Point3d focus = cellOf(location);
    const View before = view;
    view.depth = location.z;
    // middleCellFor reads the old middle and the old focus, so it must run before focusCell is
    // replaced; otherwise the first centring would not be recognised.
    view.currentCell = middleCellFor(focus);
    view.focusCell = focus;
    view.offset = offsetFor(view.currentCell, location);

    if (before.focusCell == OFF_MAP) {
        buildTransparency();
    } else if (focus.z != before.focusCell.z) {
        refreshWindow();
        clearScreen();
        // Nothing is drawn here; the flag makes the next redrawIfBlank draw the whole view.
        view.isBlank = true;
        buildTransparency();
    } else if (const Point shift = view.offset - before.offset; shift != Point()) {
        // A centred player who steps one square east lowers offset.x by 1, so the shift is (-1,
        // 0): the picture moves left and the rightmost column is drawn anew.
        scrollScreen(shift);
        if (view.currentCell != before.currentCell) buildTransparency();
        redrawExposed(shift);
    }
    getLevelHandle(focus);
}

Point3d currentCell() {
    return view.currentCell;
}

Point3d focusCell() {
    return view.focusCell;
}

int currentDepth() {
    return view.depth;
}

void setCurrentDepth(int depth) {
    view.depth = depth;
}

Rectangle windowCells() {
    return {view.currentCell.toPoint() - windowReach, view.currentCell.toPoint() + windowReach};
}

Point3d windowOrigin() {
    return view.currentCell == OFF_MAP ? OFF_MAP : cellOrigin({windowCells().topLeft(), 0});
}

Point viewOffset() {
    return view.offset;
}

Rectangle viewRect() {
    return Rectangle(mapView) -= mapView.topLeft() + view.offset;
}

Point screenPosition(Point3d location) {
    return location.toPoint() + view.offset + mapView.topLeft();
}

void drawAt(Point3d location, Image image) {
    const Point cell = screenPosition(location);
    if (mapView.contains(cell)) putImage(cell.x, cell.y, image);
}

void redrawExposed(Point shift) {
    if (!hasTransparency()) {
        buildTransparency();
        view.isBlank = true;
        return;
    }
    const Rectangle shown = viewRect();
    const auto redrawStrip = [&](Rectangle strip) { redrawArea(strip &= shown); };
    // A negative shift.y has moved the picture up and uncovered rows at the bottom: with the
    // bottom at 30 and a shift of -2, rows 29 and 30.
    if (shift.y < 0) redrawStrip({shown.left(), shown.bottom() + shift.y + 1, shown.right(), shown.bottom()});
    if (shift.y > 0) redrawStrip({shown.left(), shown.top(), shown.right(), shown.top() + shift.y - 1});
    if (shift.x < 0) redrawStrip({shown.right() + shift.x + 1, shown.top(), shown.right(), shown.bottom()});
    if (shift.x > 0) redrawStrip({shown.left(), shown.top(), shown.left() + shift.x - 1, shown.bottom()});
}

void redrawWindowOrigin() {
    const FileSession session;
    redrawArea(cellArea({windowCells().topLeft(), view.currentCell.z}));
}

void redrawView() {
    redrawArea(viewRect());
}

void redrawIfBlank() {
    if (std::exchange(view.isBlank, false)) redrawView();
}

void resetView() {
    view = {};
}

// loadView reads these in the same order. The window origin follows from the current cell, and is
// written so that loading can check one against the other.
void saveView(Writer& out) {
    out.point3d(view.currentCell);
    out.int32(view.depth);
    out.point3d(view.focusCell);
    out.point3d(windowOrigin());
    out.point(view.offset);
}

void loadView(Reader& in) {
    view.currentCell = in.point3d();
    in.int32In(lowest_depth, 0); // saving has closed the window, and left this at the surface
    view.focusCell = loadMapCellOrOffMap(in);

    const Point3d focus = view.focusCell;
    const Rectangle besideFocus{focus.x - levelsInView / 2, focus.y, focus.x + levelsInView / 2, focus.y};
    const bool holdsFocus = besideFocus.contains(view.currentCell) && view.currentCell.z == focus.z;
    in.require(focus == OFF_MAP ? view.currentCell == OFF_MAP : holdsFocus, "window");
    in.require(in.point3d() == windowOrigin(), "window");

    view.offset = in.point();
    // A view centred on the player differs from one centred on the level, sideways by up to about
    // half a level, so the offset is held to within a level's width of this and not to equality.
    const Point centred = focus == OFF_MAP ? Point() : cornerOfMiddleLevel - cellOrigin(view.currentCell).toPoint();
    in.require(Rectangle(centred, centred).inset(-level_width).contains(view.offset), "view");
    view.depth = focus == OFF_MAP ? 0 : focus.z;
    view.isBlank = true;
}

} // namespace Map
