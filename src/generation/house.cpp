/*
 * Turns a block into streets and buildings by recursion. build tries to cut its area in two with a
 * street; each part becomes a new House through buildFeature, which comes back to build with a
 * smaller area and a share of the budget. A part that can't or mustn't be cut is erected: shrunk,
 * walled, peopled and given stairs. Only erected houses call settleOn, so a block that was split
 * does not join the level's list itself.
 */
#include "generation/house.h"

#include "core/directions.h"
#include "core/random.h"
#include "generation/inhabitants.h"
#include "items/loot.h"
#include "world/door.h"

namespace {

struct HouseInfo {
    const char* name;
    HumanType person;
    bool owned;
    bool stocked;
};

// The table has a row for each kind from 0 up to church, in the order of the enum's numbers. A
// kind added among them needs its row at the same place.
constexpr int specialHouseKinds = static_cast<int>(HouseKind::church) + 1;

// clang-format off
constexpr EnumTable<HouseKind, HouseInfo, specialHouseKinds> specialHouses = {{
    // name                      person                        owned  stocked
    {"#military surplus store~", HumanType::salesman,          true,  true},
    {"#hunting goods store~",    HumanType::salesman,          true,  true},
    {"#stable~",                 HumanType::stablehand,        true,  false},
    {"#pharmacy~",               HumanType::pharmacist,        true,  true},
    {"#hardware store~",         HumanType::salesman,          true,  true},
    {"#fine clothing store~",    HumanType::salesman,          true,  true},
    {"#workwear store~",         HumanType::salesman,          true,  true},
    {"#library~",                HumanType::librarian,         true,  true},
    {"#saloon~",                 HumanType::bartender,         true,  false},
    {"#black market~",           HumanType::blackMarketDealer, true,  true},
    {"#church~",                 HumanType::any,               false, false},
}};
// clang-format on
constexpr HouseInfo plainHouse{"#house~", HumanType::any, true, false};

// Kinds beyond the table, such as plain, get the plain house, so the index never runs past the
// last row.
const HouseInfo& infoOf(HouseKind kind) {
    return static_cast<int>(kind) < specialHouseKinds ? specialHouses[kind] : plainHouse;
}

// Floors are laid like a chessboard, which shows only where the two materials differ.
struct Style {
    Material evenSquares;
    Material oddSquares;
    Material walls;
};

// clang-format off
constexpr Style styles[] = {
    {Material::dirt,  Material::dirt,  Material::brick},
    {Material::wood,  Material::wood,  Material::brick},
    {Material::stone, Material::stone, Material::brick},
    {Material::stone, Material::brick, Material::stone},
};
// clang-format on

constexpr int smallestSide = 4;
constexpr int smallestBlock = 2 * smallestSide + 1; // two buildings and the street between them
constexpr int alwaysBuiltSide = 6;                  // a narrower lot may stay vacant
constexpr int shrinkSpread = 3;

using Axis = int Point::*;

// Both corners belong to the area, hence the 1: from 3 to 7 is 5 squares.
int extent(Rectangle area, Axis axis) {
    return area.p2.*axis - area.p1.*axis + 1;
}

void buildLot(const House::Init& block, Rectangle lot) {
    // An odd budget is rounded up or down by chance: 5 gives 2 or 3, and 1 gives 0 or 1, while 8
    // always gives 4.
    const int budget = block.budget / 2 + randInt(block.budget % 2 + 1);
    buildFeature<House>({{{}, lot, block.level}, block.kind, budget, House::maySplit});
}

// Runs a street across the axis, and builds on at least one side of it.
bool splitBlock(const House::Init& block, Axis axis) {
    const int size = extent(block.area, axis);
    if (size < smallestBlock) return false;
    randInt(smallestBlock + 1 - size); // always 0, but a seed's world depends on every draw

    // Leaves at least smallestSide squares on either side. A block of 9 starting at 0 always has
    // its street at 4, with lots 0 to 3 and 5 to 8; a block of 12 has it anywhere from 4 to 7.
    const int street = block.area.p1.*axis + smallestSide + randInt(size - 2 * smallestSide);
    Rectangle first = block.area;
    Rectangle second = block.area;
    first.p2.*axis = street - 1;
    second.p1.*axis = street + 1;

    // A lot 4 squares across is built on 4 times in 6, and one of 6 or more always.
    const bool firstBuilt = randInt(alwaysBuiltSide) < extent(first, axis);
    if (firstBuilt) buildLot(block, first);
    // The draw stands before the test of firstBuilt, so it is made either way and the sequence of
    // draws does not depend on the first lot.
    if (randInt(alwaysBuiltSide) < extent(second, axis) || !firstBuilt) buildLot(block, second);
    return true;
}

} // namespace

House::House(ObjectReader& in)
    : FeatureKind(in), kind(in.enumerator<HouseKind>(static_cast<int>(HouseKind::plain) + 1)) {}

void House::save(Writer& out) const {
    Feature::save(out);
    out.enumerator(kind);
}

String House::getName(NameForm /*form*/) const {
    return infoOf(kind).name;
}

bool House::perform(Message message, Target other) {
    switch (message) {
    // Whoever owns the house decides what happens when someone enters. Without an owner the answer
    // is false.
    case msg_enteredArea: return owner && owner->perform(message, other);
    case msg_noMonsters: return true;
    default: return Feature::perform(message, other);
    }
}

void House::build(const Init& init) {
    // The y axis is tried only when the block is too narrow along x, so wide blocks are first cut
    // into columns. A successful split has already built the parts, and nothing may be erected
    // over them.
    if (init.split && (splitBlock(init, &Point::x) || splitBlock(init, &Point::y))) return;
    erect(init);
}

void House::erect(const Init& init) {
    const Site site = settleOn(*init.level);
    // Settled before moveIn, which picks the person and the wares by kind. The budget is tested
    // afterwards, so a house without budget ends up plain whatever was drawn.
    if (kind == HouseKind::anyShop) kind = static_cast<HouseKind>(randInt(specialHouseKinds));
    if (init.budget < 1) kind = HouseKind::plain;

    // The walls, the door and the person are all placed by area, so it must have its final size
    // first.
    shrink();
    buildShell(site);
    moveIn(site);
    site.putStairs(randomPoint(area.inset(1)), Flight::down);
}

void House::shrink() {
    for (Axis axis : {&Point::x, &Point::y}) {
        // A side of 4 is never cut, one of 5 is cut one time in three, one of 6 two times in
        // three, and a longer one always. At most one row goes on each axis, and no side falls
        // below 4 through this.
        if (smallestSide + randInt(shrinkSpread) >= extent(area, axis)) continue;
        if (coinFlip()) {
            ++(area.p1.*axis);
        } else {
            --(area.p2.*axis);
        }
    }
}

void House::buildShell(const Site& site) const {
    const Style& style = randomElement(styles);
    const Point doorway = chooseDoorway();
    for (Point square : area.points()) {
        site.lay(square, floorOf(square.sum() % 2 == 0 ? style.evenSquares : style.oddSquares));
        // The border is walled over the floor just laid. The doorway is left as floor for the door
        // that follows.
        if (square != doorway && !area.inset(1).contains(square)) site.lay(square, wallOf(style.walls));
    }
    site.put(doorway, makeDoor());
}

Point House::chooseDoorway() const {
    const Rectangle inside = area.inset(1);
    constexpr Direction sides[] = {Direction::north, Direction::south, Direction::east, Direction::west};
    const Direction side = randomElement(sides);
    if (side == Direction::north || side == Direction::south) {
        // The position along the wall comes from the inside, so the door is never in a corner,
        // where it would lead only into the adjoining wall.
        return {inside.left() + randInt(inside.width()), side == Direction::north ? area.top() : area.bottom()};
    }
    return {side == Direction::east ? area.right() : area.left(), inside.top() + randInt(inside.height())};
}

void House::moveIn(const Site& site) {
    const HouseInfo& info = infoOf(kind);
    const Target person = newPerson(info.person);
    site.put(randomPoint(area.inset(1)), person);
    // Goes through House::perform to Feature::perform, which stores the person as owner. A church
    // skips this.
    if (info.owned) perform(msg_setOwner, person);
    if (!info.stocked) return;

    for (Point square : area.inset(1).points()) {
        const Target ware = randomReward();
        // Each ware belongs to the same person as the house.
        ware->perform(msg_setOwner, person);
        site.put(square, ware);
    }
}
