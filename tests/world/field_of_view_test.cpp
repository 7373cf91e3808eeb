/*
 * Compares what a viewer sees with a second, slower calculation, then settles single cases on
 * small laid-out maps. PlainSight reads the opacities, collects its rays in an array and hands the
 * result to the levels, from which the comparison reads it back as it does after lookFrom. Both
 * runs of a walk start from the same seed, so their records can be compared number by number. The
 * last tests have the player look again when a cloud or a level goes.
 */
#include "world/field_of_view.h"

#include <array>

#include "core/random.h"
#include "items/makers.h"
#include "objects/player_handle.h"
#include "stand_ins.h"
#include "support/little_world.h"
#include "support/test_player.h"
#include "world/stairs.h"

namespace {

// The field of view without any shortcut: every ray to its end, and every square of the window marked.
class PlainSight {
public:
    // The map window must already be centred, because corner is taken from it. Squares outside the
    // world count as opaque as a wall.
    explicit PlainSight(Point3d viewer)
        : corner(Map::windowOrigin().toPoint(), viewer.z), eye((viewer - corner).toPoint()) {
        for (const Point square : window.points()) {
            const Point3d location = corner + Point3d(square, 0);
            opacity[square.index(100)] =
                limits.contains(location) ? Map::levelAt(location).obstructionAt(location) : 100;
        }
        mark(eye, 1);
        // The rays aim at the rim of a rectangle of 161 by 81 squares round the eye. Their order
        // matters, because mark overwrites: a square crossed by several rays keeps the step of the
        // last one.
        for (int x = -80; x <= 80; ++x) cast(x, -40);
        for (int y = -40; y <= 40; ++y) cast(-80, y);
        for (int x = -80; x <= 80; ++x) cast(x, 40);
        for (int y = -40; y <= 40; ++y) cast(80, y);
    }

    void publish() const {
        for (const Point square : window.points()) {
            const Point3d location = corner + Point3d(square, 0);
            if (!limits.contains(location)) continue;
            const Point away = square - eye;
            if (const int step = steps[square.index(100)]) {
                Map::levelAt(location).markSeen(location, step, away.x * away.x + away.y * away.y);
            } else {
                Map::levelAt(location).markUnseen(location);
            }
        }
    }

private:
    static constexpr Rectangle window{0, 0, 99, 41};

    void mark(Point square, int step) { steps[square.index(100)] = step; }

    // Positions are in 256ths of a square, and the longer axis moves one whole square a step. For
    // dx 80 and dy 40 the stride is (256, 128), so after one step the ray lies between two rows
    // and touches both.
    void cast(int dx, int dy) {
        const bool alongX = std::abs(dy) < std::abs(dx);
        const int length = std::abs(alongX ? dx : dy);
        const Point stride(256 * dx / length, 256 * dy / length);
        Point position(256 * eye.x, 256 * eye.y);
        for (int step = 1, straight = 0, a = 0, b = 0; step <= length; ++step) {
            position += stride;
            const Point square(position.x / 256, position.y / 256);
            const Point entered = square + Point(position.x % 256 > 63, position.y % 256 > 63);
            const bool straddles = entered != square && (alongX ? position.y : position.x) % 256 <= 191;
            // Checking entered is enough: where square differs from it, the remainder was
            // positive, so square has no negative coordinate.
            if (!window.contains(entered)) return;
            (straddles ? a : straight) += opacity[entered.index(100)];
            if (straddles) b += opacity[square.index(100)];
            // Sight ends when a sum exceeds 24: trees of 10 give 10, 20, 30, so the third one
            // stops it. Where the ray touches two squares, each side has its own sum and both must
            // be closed.
            const bool blocked = straight > 24 || (a > 24 && b > 24);
            const bool backwards = (alongX ? stride.y : stride.x) < 0;
            // What blocks is still marked. Of a blocking pair only the square nearer to the eye's
            // row or column is: square when that coordinate grows, entered when it shrinks.
            if (!straddles || !blocked || backwards) mark(entered, step);
            if (straddles && !(blocked && backwards)) mark(square, step);
            if (blocked) return;
        }
    }

    Point3d corner;
    Point eye;
    std::array<int, 4200> opacity{};
    std::array<int, 4200> steps{};
};

class Sight : public LittleWorld {
protected:
    static bool sees(int x, int y) { return tile(x, y)->getVal(val_visible); }

    // What is seen, remembered and on the screen after each step of a random walk through a random landscape.
    std::vector<std::vector<int>> wander(int seed, Point3d viewer, int range, void (*look)(Point3d)) {
        Map::clear();
        Map::beginWorld();
        clearScreen();
        // The seed fixes landscape and walk alike, as long as look itself draws no random numbers.
        seedRandom(seed);
        sightRange = range;
        const Rectangle land = Rectangle(viewer.toPoint(), viewer.toPoint()).inset(-30) &= limits;
        scatterOver(land, 2 + seed * 5);

        std::vector<std::vector<int>> views;
        const Point heading(randInt(2) * 2 - 1, randInt(2) * 2 - 1);
        for (int step = 0; step < 24; ++step) {
            // Each coordinate stays or follows the heading, so 24 steps cannot leave the margin of
            // 30 laid out round the start.
            const Point3d next = viewer + Point3d{heading.x * randInt(2), heading.y * (randInt(4) - 1 > 0), 0};
            if (limits.contains(next)) viewer = next;
            Map::centreView(viewer);
            look(viewer);
            views.push_back(viewOf(land));
        }
        return views;
    }

private:
    static void scatterOver(Rectangle land, int percent) {
        for (const Point square : land.points()) {
            if (randInt(100) < percent) laySquare("##TT:~" [randInt(6)], { square, 0 });
            if (randInt(40) == 0) Map::getTile({square, 0})->insert(coinFlip() ? makeStairs(-1) : makeDummyCreature());
        }
    }

    static std::vector<int> viewOf(Rectangle land) {
        std::vector<int> view;
        const auto note = [&view](Image image) { view.push_back(image.glyph * 256 + static_cast<int>(image.colour)); };
        for (const Point square : land.points()) {
            const Level& level = Map::levelAt({square, 0});
            view.push_back(level.isVisibleAt({square, 0}));
            note(level.recordAt({square, 0}).remembered);
        }
        for (const Point cell : mapView.points()) note(imageShownAt(cell));
        return view;
    }
};

TEST_F(Sight, IsWhatThePlainRaysGive) {
    const struct {
        Point3d start;
        int range;
    } walks[] = {{at(38, 12), 10}, {at(1, 1), 20}, {at(10, 7), 3}, {{2, 3, 0}, 12}, {{1595, 276, 0}, 16}, {origin, 1}};
    for (int seed = 0; const auto& [start, range] : walks) {
        const auto plain = wander(seed, start, range, [](Point3d viewer) { PlainSight(viewer).publish(); });
        const auto quick = wander(seed, start, range, [](Point3d viewer) { lookFrom(viewer, sightRange); });
        EXPECT_TRUE(plain == quick) << "walk " << seed;
        ++seed;
    }
}

TEST_F(Sight, EndsAtAWallAndFadesInAForest) {
    // The trees stand at 2 to 7. Seen from 1, those straight ahead add up to 10, 20 and 30, so
    // that ray ends on the one at 4.
    lay({"#.TTTTTT", "#.TTTTTT", "#.TTTTTT"}, at(0, -1));
    lookFrom(at(1, 0));
    EXPECT_TRUE(sees(0, 0));
    EXPECT_FALSE(sees(-1, 0));
    EXPECT_TRUE(sees(4, 0));
    EXPECT_FALSE(sees(7, 0));
}

TEST_F(Sight, InTheCornersOfItsRangeOnlyWhatStandsUpIsSeen) {
    lay({"T"}, at(4, 4));
    put(makeDummyCreature(), -4, 4);
    lookFrom(origin, 5);
    // With a range of 5, a squared distance of 16 is seen and 25 is not; at 32 the tree and the
    // creature are seen, the bare sand is not.
    EXPECT_TRUE(sees(4, 0) && sees(4, 4) && sees(-4, 4));
    EXPECT_FALSE(sees(5, 0) || sees(4, -4));
}

TEST_F(Sight, AShorterRangeLeavesNothingLit) {
    lay({"#"}, at(2, 0));
    lookFrom(at(0, 3), 10);
    ASSERT_EQ(shownAt(at(6, 0)).colour, Colour::yellow);
    lookFrom(origin, 3);
    EXPECT_EQ(shownAt(at(6, 0)), (Image{'.', Colour::darkGrey}));
}

TEST_F(Sight, SmokeBlocksItFromTheMomentThatItLandsUntilItLeaves) {
    thePlayer = put(makeDummyCreature(), 0, 0);
    onMessage(thePlayer, msg_updateView, [](const Target&) { lookFrom(origin); });
    thePlayer->act(msg_updateView);

    const Target smoke = put(make<Dummy>('*', tg_cloud, std::map<Query, int>{{val_obstruction, 100}}), 1, 0);
    EXPECT_FALSE(sees(3, 0));
    smoke->detach();
    EXPECT_TRUE(sees(3, 0));

    put(smoke, 15, 0);
    // The direct call, the landing and the leaving make three; the cloud at 15 adds none.
    EXPECT_EQ(timesHeard(thePlayer, msg_updateView), 3);

    // The obstruction drops to 0 after the landing, so the answer given on leaving must not decide
    // whether the player looks again.
    put(smoke, 1, 0).as<Dummy>()->answers[val_obstruction] = 0;
    smoke->detach();
    EXPECT_TRUE(sees(3, 0)) << "it thinned to nothing just before it left";
}

TEST_F(Sight, ACloudInSightThatGoesWithItsLevelIsFollowedOverTheLevelsInMemory) {
    put(makeBarePlayer(), 19, 5);
    put(makeCloud(Material::smoke), 21, 5); // on the level to the east
    const Target sleeper = put(makeDummyCreature(), -1, -1);
    Map::activateWindow({{40, 10}, {41, 10}}, 0);
    const int wakings = timesHeard(sleeper, msg_wake);

    // Marked unseen by hand, so that only a new look can make the square visible again.
    Map::levelAt(at(18, 5)).markUnseen(at(18, 5));
    ASSERT_FALSE(sees(18, 5));
    Map::activateWindow({{40, 10}, {40, 10}}, 0);
    EXPECT_TRUE(sees(18, 5));
    EXPECT_EQ(timesHeard(sleeper, msg_wake), wakings) << "its level was brought back to be seen";
}

} // namespace
