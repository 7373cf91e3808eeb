/*
 * Draws a barrier around a group of rectangles on a sketch first, and only then builds it. The
 * sketch marks what is enclosed, fills narrow gaps between the rectangles, and turns the rim of
 * the result into an outline. raiseBarrier builds on the outline where the ground is passable and
 * wipes the other marks. openGates relies on that: it reads the outline as the list of squares
 * that really hold a barrier.
 */
#include "generation/perimeter.h"

#include <algorithm>

#include "core/directions.h"
#include "world/door.h"
#include "world/regions.h"

namespace {

constexpr int gateAttempts = 100;

enum class Mark { outside, outline, inside };

// A drawing of the perimeter, the size of its level.
class Sketch {
public:
    explicit Sketch(Rectangle border) : border(border) {}

    // Takes a world location and checks no bounds, so the square must lie within the border; is()
    // tests that first.
    Mark& operator[](Point square) { return marks[square.x - border.left()][square.y - border.top()]; }

    void enclose(Rectangle area) {
        for (Point square : (area &= border).points()) (*this)[square] = Mark::inside;
    }

    void closeGaps(int longestAlongRow) {
        // Closing one gap can leave squares facing each other across another, so passes repeat
        // until one changes nothing. This ends, since each change turns outside squares into
        // inside ones. Down a column, the limit of level_height lets every gap through.
        for (bool changed = true; changed;) {
            changed = false;
            for (Point square : border.points()) {
                changed |= closeGapAfter(square, deltaOf(Direction::east), longestAlongRow);
                changed |= closeGapAfter(square, deltaOf(Direction::south), level_height);
            }
        }
    }

    // The outline is kept only where it has something inside it.
    void drawOutline() {
        // Diagonal neighbours count too, so the outline has no gaps at its corners. Squares beyond
        // the level are not outside ones, so an enclosure that reaches the level's edge gets no
        // outline along that edge.
        for (Point square : border.points()) {
            if ((*this)[square] == Mark::inside && touches(square, Mark::outside)) (*this)[square] = Mark::outline;
        }
        // A 2 by 2 rectangle standing alone is all outline, so it vanishes here; a 3 by 3 one
        // keeps its ring of eight around the middle square.
        for (Point square : border.points()) {
            if ((*this)[square] == Mark::outline && !touches(square, Mark::inside)) (*this)[square] = Mark::outside;
        }
    }

private:
    bool is(Point square, Mark mark) { return border.contains(square) && (*this)[square] == mark; }

    bool touches(Point square, Mark mark) {
        return std::ranges::any_of(compassDirections, [&](Direction way) { return is(square + deltaOf(way), mark); });
    }

    bool closeGapAfter(Point start, Point step, int longest) {
        if (!is(start, Mark::inside)) return false;
        int length = 0;
        Point end = start + step;
        for (; is(end, Mark::outside); end += step) ++length;
        // With squares 3 and 6 inside and 4 and 5 outside, the length is 2 and the gap closes if
        // the limit is at least 2. A scan that ran off the level ends on no inside square and
        // closes nothing.
        if (length == 0 || length > longest || !is(end, Mark::inside)) return false;
        enclose({start, end});
        return true;
    }

    Rectangle border;
    Mark marks[level_width][level_height] = {};
};

int passableSides(const Site& site, Point square) {
    const auto isPassable = [&](Direction side) { return site.isPassable(square + deltaOf(side)); };
    return static_cast<int>(std::ranges::count_if(orthogonalDirections, isPassable));
}

bool leadsThrough(const Site& site, Point square) {
    const auto isOpenAlong = [&](Point step) {
        return site.isPassable(square + step) && site.isPassable(square - step);
    };
    return isOpenAlong(deltaOf(Direction::east)) || isOpenAlong(deltaOf(Direction::south));
}

// Afterwards the outline is what was built.
void raiseBarrier(const Site& site, Sketch& sketch, Material material) {
    for (Point square : site.border().points()) {
        if (sketch[square] == Mark::outline && site.isPassable(square)) {
            site.lay(square, {TileKind::wall, site.groundAt(square), material});
        } else {
            sketch[square] = Mark::outside;
        }
    }
}

void openGates(const Site& site, Sketch& sketch, Target (*makeCloser)()) {
    // A stretch is a connected run of barrier squares. Away from the level's edge, a square with
    // fewer than two passable sides, such as one backed by rock, breaks the run, so the parts on
    // either side of it get gates of their own.
    RegionTest stretches(site.border(), [&](Point square) {
        if (sketch[square] != Mark::outline) return false;
        return !site.border().inset(1).contains(square) || passableSides(site, square) >= 2;
    });
    if (!stretches.label()) return;

    for (int stretch = 0; stretch < stretches.numRegions(); ++stretch) {
        for (int attempt = 0; attempt < gateAttempts; ++attempt) {
            const Point square = stretches.randomCell(stretch);
            // The corner of a barrier may have two passable sides, but they are not opposite each
            // other, so a gate there would lead nowhere. A stretch where no try finds a fitting
            // square stays closed.
            if (!leadsThrough(site, square)) continue;
            // The barrier gives way to plain ground first, so that the closer stands in an
            // opening.
            site.lay(square, groundOf(Material::dirt));
            site.put(square, makeCloser());
            break;
        }
    }
}

} // namespace

Perimeter::Perimeter(const Init& init) : FeatureKind(init), wall(init.wall), material(init.material) {
    if (init.areas.isEmpty()) return;
    area = init.areas.front();
    area &= limits;
}

void Perimeter::save(Writer& out) const {
    Feature::save(out);
    out.flag(wall);
    out.enumerator(material);
}

String Perimeter::getName(NameForm /*form*/) const {
    return ownNameOr(wall ? "#perimeter wall~" : "#perimeter fence~");
}

void Perimeter::build(const Init& init) {
    const Site site = settleOn(*init.level);
    Sketch sketch(site.border());
    for (Rectangle enclosed : init.areas) sketch.enclose(enclosed);
    sketch.closeGaps(init.gapLimit + 1);
    sketch.drawOutline();

    raiseBarrier(site, sketch, material);
    openGates(site, sketch, wall ? makeDoor : makeGate);
}
