/*
 * Names plain ground by its depth, and blends four materials over an area by a weighted draw for
 * each square.
 */
#include "generation/ground.h"

#include "core/random.h"

namespace {

// A side weighs the more, the nearer the square lies to it.
Material blendedMaterial(const FourField::Init& sides, Point square) {
    const int width = sides.area.width();
    const int height = sides.area.height();
    const Point offset = square - sides.area.topLeft();
    // Each distance is multiplied by the other dimension, so both axes count alike and the weights
    // add up to 2 * width * height. In an area of 10 by 5, offset (2, 4) gives north 10, south 40,
    // east 10 and west 40: a draw of 0 to 9 is north, 10 to 49 south, 50 to 59 east, the rest
    // west.
    const int north = (height - offset.y) * width;
    const int south = offset.y * width;
    const int east = offset.x * height;
    const int west = (width - offset.x) * height;

    const int draw = randInt(north + south + east + west);
    if (draw < north) return sides.north;
    if (draw < north + south) return sides.south;
    return draw < north + south + east ? sides.east : sides.west;
}

} // namespace

String Field::getName(NameForm /*form*/) const {
    const char* noun = location.z < 0 ? " cavern~" : location.z == 0 ? " field~" : " area~";
    return String("#") + materialTable[material].name + noun;
}

void FourField::build(const Init& init) {
    const Site site = settleOn(*init.level);
    for (Point square : area.points()) site.lay(square, groundOf(blendedMaterial(init, square)));
}
