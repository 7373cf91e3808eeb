// Which part of the world the screen shows, and the active window of 5 x 3 levels that lies around it.
#pragma once

#include "core/point.h"
#include "core/rectangle.h"
#include "rules/image.h"

class Reader;
class Writer;

namespace Map {

inline constexpr int window_columns = 5;
inline constexpr int window_rows = 3;

// Scrolls the view as the location demands. At another depth the window is rebuilt and the screen cleared.
void centreView(Point3d location);

Point3d currentCell(); // the middle of the window; OFF_MAP until the view is first centred
Point3d focusCell();   // the map cell of the location last centred
int currentDepth();
Point3d windowOrigin(); // the window's top left square, at depth 0
Rectangle windowCells();
Point viewOffset();

// The squares that the view shows. At the edges of the world it reaches beyond `limits`.
Rectangle viewRect();

// The screen cell of a location, which may lie outside the view.
Point screenPosition(Point3d location);

// Draws in the location's cell, when that lies in the view.
void drawAt(Point3d location, Image image);

// Draws the strips that were uncovered when the picture moved by that much.
void redrawExposed(Point shift);
void redrawWindowOrigin();

void redrawView();

// Draws the whole view if the screen has been cleared since it was last drawn.
void redrawIfBlank();

// Shows the whole world until a key is pressed.
void showWildernessMap();

// For the map itself.
void setCurrentDepth(int depth);
void resetView();
void saveView(Writer& out);
void loadView(Reader& in);

} // namespace Map
