// How one cell of the sewers becomes a level.
#include "core/dice.h"
#include "core/directions.h"
#include "core/random.h"
#include "generation/corridor.h"
#include "generation/inhabitants.h"
#include "generation/sewers.h"
#include "generation/special_room.h"
#include "generation/world_registry.h"
#include "items/loot.h"

namespace {

using WorldRegistry::sewers;

constexpr int cornerClearance = 2; // a channel keeps this far from a corner, so that its walkways do too
constexpr Dice lootDice{2, 4, -3};
constexpr Dice monsterDice{2, 3, -2};

// Where the water and the walkways beside it cross a level's edges.
struct Openings {
    List<Point> channel;
    List<Point> walkways;
};

List<Point> pointsOn(const Site& site, const List<Point3d>& points) {
    List<Point> found;
    for (Point3d point : points) {
        if (point.z == site.depth() && site.border().contains(point)) found.add(point.toPoint());
    }
    return found;
}

List<Point> takePointsOn(const Site& site, List<Point3d>& points) {
    // The points are gathered before any is erased, so the list does not change while it is being
    // walked.
    List<Point> taken = pointsOn(site, points);
    for (Point point : taken) points.erase({point, site.depth()});
    return taken;
}

Point randomCrossing(Rectangle border, Point side) {
    if (side.x != 0) {
        // On an edge 14 squares long the crossing falls 2 to 11 squares from its start, so the
        // walkways on either side of it stay off the corners.
        const int y = border.top() + cornerClearance + randInt(border.height() - 2 * cornerClearance);
        return {side.x < 0 ? border.left() : border.right(), y};
    }
    const int x = border.left() + cornerClearance + randInt(border.width() - 2 * cornerClearance);
    return {x, side.y < 0 ? border.top() : border.bottom()};
}

// Of two neighbours, the one that is built first chooses where they meet, and leaves word for the other.
Openings agreeOnOpenings(const Site& site) {
    // Neighbours built earlier have left their points on this side of the shared edge, so these
    // are used as they stand.
    Openings openings{takePointsOn(site, sewers.channelPoints), takePointsOn(site, sewers.walkwayPoints)};
    for (Direction direction : {Direction::west, Direction::north, Direction::east, Direction::south}) {
        const Point side = deltaOf(direction);
        // A pending neighbour is one still to be built. This cell left the pending list before
        // digging began, so that neighbour will not choose a second crossing when its turn comes.
        if (!sewers.pendingCells.contains(site.level.getMapCoord() + Point3d(side, 0))) continue;

        const Point crossing = randomCrossing(site.border(), side);
        openings.channel.add(crossing);
        // One step to the side lies just within the neighbour's border, where its own call will
        // pick the point up.
        sewers.channelPoints.add({crossing + side, site.depth()});

        const Point alongEdge = side.x != 0 ? Point(0, 1) : Point(1, 0);
        for (Point walkway : {crossing - alongEdge, crossing + alongEdge}) {
            openings.walkways.add(walkway);
            sewers.walkwayPoints.add({walkway + side, site.depth()});
        }
    }
    return openings;
}

// The mean of the coordinates that are not those of an edge.
int meetingCoordinate(int first, int second, int lowEdge, int highEdge) {
    // An edge coordinate says only which side an opening is on, so it has no say in the meeting.
    // On a border from (0, 0) to (19, 13), openings at (0, 5) and (8, 0) meet at (8, 5), which
    // makes one clean bend; those at (0, 5) and (19, 9) meet at (10, 7), halfway across.
    const bool firstCounts = first != lowEdge && first != highEdge;
    const bool secondCounts = second != lowEdge && second != highEdge;
    if (firstCounts && secondCounts) return (first + second) / 2;
    if (firstCounts || secondCounts) return firstCounts ? first : second;
    return (lowEdge + highEdge + 1) / 2;
}

void digCorridor(const Site& site, Point start, Point end, Material material, bool stopAtOpen) {
    buildFeature<Corridor>({{{}, {}, &site.level}, start, end, /*digEnds=*/true, stopAtOpen, material});
}

void digChannel(const Site& site, List<Point> points) {
    // A lone opening has nothing to be joined to, so it gets a single square of water.
    if (points.numData() == 1) site.lay(points.front(), groundOf(Material::water));

    const Rectangle border = site.border();
    // Each opening is joined to the next in the list, so four openings make three links. The list
    // is a copy, as it is used up here.
    while (points.numData() > 1) {
        const Point from = points.removeFirst();
        const Point to = points.front();
        const Point meeting{meetingCoordinate(from.x, to.x, border.left(), border.right()),
                            meetingCoordinate(from.y, to.y, border.top(), border.bottom())};
        // The channel must not stop at open ground, or it would end at the water of an earlier
        // link.
        digCorridor(site, from, meeting, Material::water, /*stopAtOpen=*/false);
        digCorridor(site, meeting, to, Material::water, /*stopAtOpen=*/false);
    }
}

// A walkway heads straight for the opposite edge until it meets open ground.
void digWalkway(const Site& site, Point start) {
    const Rectangle border = site.border();
    ASSERT(border.onVerticalEdge(start) || border.onHorizontalEdge(start));
    // Subtracting from the sum of the corners reflects a point through the middle of the border:
    // on one from (0, 0) to (19, 13), (0, 4) gives (19, 9). Only the coordinate across the level
    // is used, so the walkway ends at (19, 4).
    const Point mirrored = border.topLeft() + border.bottomRight() - start;
    const Point end = border.onVerticalEdge(start) ? Point(mirrored.x, start.y) : Point(start.x, mirrored.y);
    digCorridor(site, start, end, Material::stone, /*stopAtOpen=*/true);
}

void stock(Level& level) {
    List<Target> arrivals;
    // The dice carry a negative bonus, so a roll may come to zero or less, and then nothing is
    // added.
    for (int left = lootDice.roll(); left > 0; --left) arrivals.add(randomLoot(Source::sewers));
    for (int left = monsterDice.roll(); left > 0; --left) arrivals.add(newMonster(Habitat::sewers, level.getOdour()));
    scatter(level, arrivals);
}

void digLevel(const Site& site) {
    const Openings openings = agreeOnOpenings(site);
    // The channel has to be dug before the walkways, because they stop at the first open ground
    // they meet, which is usually its water.
    digChannel(site, openings.channel);
    for (Point start : openings.walkways) digWalkway(site, start);
    // The stairs are read here without being taken off the list, since extend still needs them.
    for (Point stairs : pointsOn(site, sewers.stairPoints)) {
        site.lay(stairs, groundOf(Material::stone));
        site.putStairs(stairs, Flight::down);
    }
    // Walkways and stairs may still be cut off from one another, so the regions are joined once
    // all of them are dug.
    site.joinRegions(&Site::isPassableOrHasThings, "Error digging path in Sewer creation.");
    stock(site.level);
}

} // namespace

void Sewers::buildLevel(Level& level) {
    const Site site = settleOn(level);
    const Point3d cell = level.getMapCoord();
    // The smell grows with depth: a level at -3 gets 3.
    level.addOdour(-cell.z);

    if (cell == sewers.entrance) {
        for (Point stairs : buildEntranceRoom(site, "sewer entrance")) sewers.stairPoints.add({stairs, cell.z});
        // The stairs just listed are what the first layer is seeded from, so they must be added
        // before this call.
        extend(cell.z - 1);
        return;
    }

    // Layers put their cells on the pending list when they are laid out, so a level that is not on
    // it was not planned or has already been dug.
    const bool wasPending = sewers.pendingCells.erase(cell);
    ASSERT(wasPending);
    digLevel(site);

    // The level's stairs leave the list only now: the next layer is seeded from them.
    extend(cell.z - 1);
    takePointsOn(site, sewers.stairPoints);
}
