// Carrying out what was required of a level.
#include "core/random.h"
#include "generation/inhabitants.h"
#include "generation/level_building.h"
#include "generation/mech_mines.h"
#include "generation/sewers.h"
#include "generation/stairway.h"
#include "generation/town.h"
#include "objects/messages.h"

namespace {

constexpr Image stairwayImage{'>', Colour::grey};
constexpr Image townImage{'#', Colour::grey};

// Afterwards the point and the area are world locations on the level.
void locate(Req& requirement, Rectangle border) {
    // An area or point may be given in world locations or counted from the level's corner. A point
    // that is not on the level is taken as counted from the corner: on a level starting at (40,
    // 28), the point (3, 2) becomes (43, 30). The area moves along with it.
    if (requirement.mode != Req::Mode::atPoint) requirement.point = randomPoint(requirement.area);
    if (!border.contains(requirement.point)) {
        requirement.area += border.topLeft();
        requirement.point += border.topLeft();
    }
    requirement.area &= border;
    if (!border.contains(requirement.point)) requirement.point = randomPoint(border);

    // Clipping an area that lies wholly off the level leaves its corners crossed, so it does not
    // even contain its own top left. Such an area shrinks to the chosen point.
    const bool areaMissedLevel = !requirement.area.contains(requirement.area.topLeft());
    if (areaMissedLevel || requirement.mode == Req::Mode::atPoint) {
        requirement.area = {requirement.point, requirement.point};
    }
}

void buildStairway(const Req& requirement, Level& level, Flight flight) {
    const Point3d cell = level.getMapCoord();
    if (!staysInWorld(cell, flight)) return;

    Point square = requirement.point;
    // Only a stairway with a free choice of square asks for its other end. One at an exact point
    // sends no such request, so two levels do not go on asking each other.
    if (requirement.mode == Req::Mode::withinArea) {
        square = randomPoint(requirement.area);
        requireOtherEnd(cell, square, flight);
    }
    const auto targetDepth = static_cast<std::int8_t>(cell.z + static_cast<int>(flight));
    buildFeature<Stairway>({{stairwayImage, {}, &level}, targetDepth, {square, cell.z}});
}

} // namespace

void Map::applyRequirement(Req requirement, Level& level) {
    // The cases below read the point and area as world locations, so this has to come first.
    locate(requirement, level.getBorderRect());
    switch (requirement.kind) {
    case Req::Kind::stairsUp: return buildStairway(requirement, level, Flight::up);
    case Req::Kind::stairsDown: return buildStairway(requirement, level, Flight::down);
    // The target is the feature that posted the requirement, and it digs the level itself.
    case Req::Kind::mines: return requirement.target.as<MechMines>()->buildLevel(level);
    case Req::Kind::sewers: return requirement.target.as<Sewers>()->buildLevel(level);
    case Req::Kind::town: buildFeature<Town>({townImage, requirement.area, &level}); return;
    case Req::Kind::object: return scatter(level, {requirement.target});
    default: return addMessage("Your requirements seem invalid.");
    }
}
