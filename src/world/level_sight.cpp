// How the squares of a level look: in sight, and as the player remembers them.
#include <optional>

#include "world/field_of_view.h"
#include "world/level.h"
#include "world/map_view.h"

namespace {

constexpr Colour outOfSight = Colour::darkGrey;

// Stairs and traps stand out from the grey.
constexpr Image asRemembered(Image image) {
    switch (image.glyph) {
    case '<': return image.withColour(Colour::blue);
    case '>': return image.withColour(Colour::red);
    case '^': return image;
    default: return image.withColour(outOfSight);
    }
}

// What sinks shows only its outline, in the colour of the liquid.
Image imageInLiquid(Image liquid, const List<Target>& things) {
    // The first thing without val_aliveUnseen settles the look. A sinking thing with glyph ')' in
    // blue liquid gives a blue ')'.
    for (const Target& thing : things) {
        if (thing->getVal(val_aliveUnseen)) continue;
        const bool onTop = thing->getVal(val_notStacking) || thing->getVal(val_floats);
        return onTop ? thing->getImage() : liquid.withGlyph(thing->getImage().glyph);
    }
    return liquid;
}

// Goes through the things down to the first ordinary visible one, and lets overlays before it
// replace its colour or glyph; the first overlay of each sort wins. A green colour overlay ahead
// of a white '@' gives a green '@'. With overlays alone, the last one supplies whatever none has
// claimed.
Image imageOnLand(Image ground, const List<Target>& things) {
    Image image = ground;
    std::optional<Colour> overlayColour;
    std::optional<char> overlayGlyph;
    for (const Target& thing : things) {
        if (thing->getVal(val_overlayColour)) {
            image = thing->getImage();
            if (!overlayColour) overlayColour = image.colour;
        } else if (thing->getVal(val_overlayGlyph)) {
            image = thing->getImage();
            if (!overlayGlyph) overlayGlyph = image.glyph;
        } else if (!thing->getVal(val_aliveUnseen)) {
            image = thing->getImage();
            break;
        }
    }
    return {overlayGlyph.value_or(image.glyph), overlayColour.value_or(image.colour)};
}

} // namespace

// Rays reach a box around the viewer. In its corners, outside the circle of sight, only what stands up is seen.
bool Level::isVisibleAt(Point3d location) const {
    const TileRecord& record = recordAt(location);
    if (record.seenStep == 0 || record.seenStep >= sightRange) return false;
    // Both sides are squared. With a sightRange of 8, a square 7 across and 7 down has 98 against
    // 64, so it shows only when it obstructs or stops a mover.
    return record.seenDistance < sightRange * sightRange || obstructionAt(location) != 0 || stopsMoverAt(location, {});
}

Image Level::imageAt(Point3d location) {
    return isVisibleAt(location) ? rememberImageAt(location) : recordAt(location).remembered;
}

// Returns the look in full colour but stores the one for later, as asRemembered gives it, so
// asking imageAt about a square in sight changes its record.
Image Level::rememberImageAt(Point3d location) {
    const int index = indexOf(location);
    TileRecord& record = tiles[index];
    Image image{tileKindTable[record.kind].glyph, materialTable[record.ground].colour};
    if (const List<Target>* things = cells[index].inventory.get()) {
        image = isLiquid(record.ground) ? imageInLiquid(image, *things) : imageOnLand(image, *things);
    }
    record.remembered = asRemembered(image);
    return image;
}

void Level::redrawAt(Point3d location) {
    if (location.z == Map::currentDepth()) draw(location, imageAt(location));
}

void Level::markSeen(Point3d location, int step, int squaredDistance) {
    TileRecord& record = tiles[indexOf(location)];
    // Both are set before redrawAt, which reads them through isVisibleAt.
    record.seenStep = step;
    record.seenDistance = squaredDistance;
    matchesFile = false;
    redrawAt(location);
}

void Level::markUnseen(Point3d location) {
    TileRecord& record = tiles[indexOf(location)];
    if (record.seenStep == 0) return;
    // Taken while seenStep still stands, or isVisibleAt would answer false and the latest change
    // on the square would not be remembered.
    const Image lastLook = isVisibleAt(location) ? rememberImageAt(location).withColour(outOfSight) : record.remembered;
    record.seenStep = 0;
    if (location.z == Map::currentDepth()) draw(location, lastLook);
    // Follows draw, which clears the flag. Stairs '<' are drawn grey but remembered in blue, so it
    // becomes true; for plain floor both are grey and it stays false.
    cells[indexOf(location)].greyed = lastLook != record.remembered;
}

bool Level::isShownAsRemembered(Point3d location) const {
    const int index = indexOf(location);
    return tiles[index].seenStep == 0 && !cells[index].greyed;
}

void Level::draw(Point3d location, Image image) {
    cells[indexOf(location)].greyed = false;
    Map::drawAt(location, image);
}
