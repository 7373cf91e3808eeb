/*
 * Lays a band of one material from each chosen side of a level to a common meeting point. build
 * finds the mouths and the meeting point, and layRoad plots a path for each leg and spreads the
 * brush around every square of it. With no sides chosen, nothing is laid.
 */
#include "generation/road.h"

#include <algorithm>

#include "world/path.h"

namespace {

constexpr Point centre{level_width / 2, level_height / 2};
constexpr Rectangle brush{-5, -3, 4, 2};  // what is laid around each square of a leg
// With the brush added, a leg covers columns 0 to 19 and rows 0 to 13 at the most.
constexpr Rectangle course{5, 3, 15, 11}; // where a leg may run without the brush leaving the level

Point keptOnCourse(Point point) {
    return {std::clamp(point.x, course.left(), course.right()), std::clamp(point.y, course.top(), course.bottom())};
}

} // namespace

Road::Road(ObjectReader& in) : FeatureKind(in) {
    sides.load(in);
    material = loadMaterial(in);
}

void Road::save(Writer& out) const {
    Feature::save(out);
    // The constructor that loads a road reads the sides and then the material, so this order must
    // match.
    sides.save(out);
    out.enumerator(material);
}

String Road::getName(NameForm /*form*/) const {
    if (material == Material::water) return "#river~";
    return String("#") + materialTable[material].name + " road~";
}

void Road::build(const Init& init) {
    const Site site = settleOn(*init.level);

    List<Point> mouths;
    if (sides.hasDir(Direction::north)) mouths.add({centre.x, 0});
    if (sides.hasDir(Direction::south)) mouths.add({centre.x, area.height() - 1});
    if (sides.hasDir(Direction::east)) mouths.add({area.width() - 1, centre.y});
    if (sides.hasDir(Direction::west)) mouths.add({0, centre.y});

    // The legs meet at the mean of the mouths and the centre. With the centre at (10, 7) and a
    // single mouth at (0, 7), that is (5, 7).
    Point sum = centre;
    for (Point mouth : mouths) sum += mouth;
    const int points = mouths.numData() + 1;
    for (Point mouth : mouths) layRoad(mouth, {sum.x / points, sum.y / points}, site);
}

void Road::layRoad(Point from, Point to, const Site& site) const {
    const auto layAround = [&](Point square) { site.lay(brush + Rectangle(square, square), groundOf(material)); };
    const Point start = area.topLeft() + keptOnCourse(from);
    Path path({start, location.z}, {area.topLeft() + keptOnCourse(to), location.z});
    path.plot();

    // A path holds its end, but not its start.
    layAround(start);
    for (Point3d cell : path.cells()) layAround(cell.toPoint());
}
