/*
 * Runs walks over small drawn maps and checks the square where each one ends. setOut puts the
 * walker down, stores a new walk inside the legs and gives the legs their first turn. runFor then
 * lets the later turns happen, and walk reports where the walker stands, counted from the origin.
 * A walk that is over leaves the legs' contents, so empty legs mean a finished walk.
 */
#include "creatures/walk_dir.h"
#include "screen/options.h"
#include "support/stage.h"
#include "world/trap.h"

namespace {

// Hands its messages to the walk that it holds, as the player's actor does.
class Legs : public Actor {
public:
    explicit Legs(const Target& walker) : Actor({.subject = walker}) {}
    TypeTag gettype() const override { return tg_actor; }
    bool perform(Message message, Target other) override {
        return contents().isEmpty() ? Actor::perform(message, other) : contents().front()->perform(message, other);
    }
};

class Walks : public Stage {
protected:
    void setOut(Point from, Direction direction) {
        put(walker, from.x, from.y);
        legs->insert(newWalkDir({.subject = walker}, {direction}));
        legs->act(msg_turn);
    }
    Point walk(Point from, Direction direction) {
        setOut(from, direction);
        runFor(1000);
        // A walk still held here would mean that time ran out first, and the point returned would
        // be a mere stop on the way.
        EXPECT_TRUE(legs->contents().isEmpty());
        return (walker->getLocation() - origin).toPoint();
    }

    Target walker = make<Extra>("walker");
    Target legs = make<Legs>(walker);
};

TEST_F(Walks, EndWhereTheWayOpensOrCloses) {
    struct Case {
        const char* name;
        std::vector<std::string_view> rows; // he walks east from (0, 2)
        Point end;
    };
    const Case cases[] = {
        {"corridor into a room", {"####....", "####....", "........", "####....", "####...."}, {3, 2}},
        {"along a wall", {"........", "#####...", "........", "........", "........"}, {4, 2}},
        {"T-junction", {"####.###", "####.###", ".....###", "####.###", "####.###"}, {3, 2}},
        {"fork", {"########", "###.####", "...#####", "###.####", "########"}, {2, 2}},
        {"diagonal and on", {"########", "###...##", "...#####", "########", "########"}, {5, 1}},
        {"corner", {"########", "########", "....####", "###.####", "###.####", "########"}, {3, 4}},
    };
    for (const Case& each : cases) {
        int y = 0;
        for (const std::string_view row : each.rows) lay({row}, at(0, y++));
        EXPECT_EQ(walk({0, 2}, Direction::east), each.end) << each.name;
    }
}

TEST_F(Walks, AStartAtABendGoesRoundIt) {
    lay({"####", "#.##", ".###", "####"});
    lay({"###", "#.#", "###"}, at(1, -1));
    // The block laid just before covers (1, 1), so that square is opened again. The way is now the
    // diagonal (0, 2), (1, 1), (2, 0), with rock east of the start.
    lay({"#."}, at(0, 1));
    EXPECT_EQ(walk({0, 2}, Direction::east), Point(2, 0));
}

TEST_F(Walks, EndAtTheLimitOrOnAThing) {
    EXPECT_EQ(walk({0, 0}, Direction::east), Point(userSettings.walkLimit, 0));
    put(makeBook(), 4, 4);
    EXPECT_EQ(walk({0, 0}, Direction::southEast), Point(4, 4));
}

TEST_F(Walks, AnAlarmEndsItAndLeavesOneTurn) {
    setOut({0, 0}, Direction::east);
    runFor(20);
    legs->act(msg_actNow);
    EXPECT_EQ(due(legs, msg_turn), std::vector{20});
    runFor(100);
    EXPECT_EQ(walker->getLocation(), at(2, 0));
}

TEST_F(Walks, ATrappedWalkerIsStuck) {
    walker.as<Extra>()->stats.perception = -30;
    put(makeTrap(), 0, 0);
    EXPECT_EQ(walk({0, 0}, Direction::east), Point(0, 0));
    EXPECT_THAT(takeMessages(), testing::EndsWith("The walker is stuck!"));
}

TEST_F(Walks, ASavedWalkKeepsItsDirection) {
    const Target horse = make<Monster>(Species::horse);
    const Target bag = makeBag();
    bag->insert(horse);
    bag->insert(newWalkDir({.subject = horse}, {Direction::south}));
    const Target loaded = throughTheSwapFiles(bag);

    Map::beginWorld();
    // The walk is expected at the front and the horse at the back, though the horse went in first.
    // The horse must stand on the map before the walk gets its turn, because that turn moves it.
    const Target loadedHorse = put(loaded->contents().back(), 1, 1);
    loaded->contents().front()->act(msg_turn);
    EXPECT_EQ(loadedHorse->getLocation(), at(1, 2));
}

} // namespace
