/*
 * Draws a named plan on a level, one character to a square, at a random place within the feature's
 * area. Each symbol is looked up in the plan's own legend first, and only if that does not know it
 * among the built-in ones. Basement and FirstLevel settle on the level themselves and then have a
 * special room built, the one over the whole level, the other within its own area.
 */
#include "generation/special_room.h"

#include "core/random.h"
#include "generation/plan.h"
#include "world/door.h"

namespace {

constexpr Rectangle entranceMargins{5, 3, -5, -3};

// Answers false when the legend does not know the symbol.
bool layFromLegend(const Site& site, Point square, char symbol, const SpecialRoom::Data& plan) {
    // Kept apart from the things found, because an entry without a type still makes its symbol
    // known: the square then becomes plain stone floor.
    bool known = false;
    Surface surface = floorOf(Material::stone);
    List<Target> things;
    // The search goes on after a match, so several entries for one symbol add up on the same
    // square.
    for (const SpecialRoom::Data::Legend& entry : plan.legend) {
        if (entry.symbol != symbol) continue;
        known = true;
        if (entry.type) entry.type->apply(entry.arg, surface, things);
    }
    if (!known) return false;

    // The surface comes before the things, since laying a wall would detach what had been put
    // there.
    site.lay(square, surface);
    for (const Target& thing : things) site.put(square, thing);
    return true;
}

// A symbol that is unknown here too leaves the square as it was.
void layBuiltIn(const Site& site, Point square, char symbol) {
    if (symbol == '#') site.lay(square, wallOf(Material::stone));
    if (std::string_view(".~+DU").find(symbol) != std::string_view::npos) site.lay(square, floorOf(Material::stone));
    if (symbol == '+') site.put(square, makeDoor());
    if (symbol == 'D') site.putStairs(square, Flight::down);
    if (symbol == 'U') site.putStairs(square, Flight::up);
}

} // namespace

String SpecialRoom::getName(NameForm /*form*/) const {
    return name.isSet() ? "#" + name.text() + "~" : String("#special room~");
}

bool SpecialRoom::perform(Message message, Target other) {
    return message != msg_noMonsters && Feature::perform(message, other);
}

void SpecialRoom::build(const Init& init) {
    const Data* plan = findPlan(init.planName);
    // Leaving before settleOn keeps the level untouched when the plan is unknown.
    if (!plan) return;
    const Site site = settleOn(*init.level);
    name.set(plan->name);

    const int left = area.left() + randInt(area.width() - plan->width());
    int y = area.top() + randInt(area.height() - plan->height());
    for (const String& row : plan->map) {
        Point square{left, y++};
        for (char symbol : row.view()) {
            if (!site.border().contains(square)) break;
            if (!layFromLegend(site, square, symbol, *plan)) layBuiltIn(site, square, symbol);
            ++square.x;
        }
    }
}

void buildSpecialRoom(Level& level, Rectangle area, const char* planName) {
    buildFeature<SpecialRoom>({{{}, area, &level}, planName});
}

List<Point> buildEntranceRoom(const Site& site, const char* planName) {
    const Rectangle area = site.border() + entranceMargins;
    buildSpecialRoom(site.level, area, planName);
    return site.findStairs({area.topLeft(), area.bottomRight() - Point(1, 1)});
}

void Basement::build(const Init& init) {
    const Site site = settleOn(*init.level);
    site.level.addOdour(1);
    buildSpecialRoom(site.level, site.border(), "basement");
}

void FirstLevel::build(const Init& init) {
    buildSpecialRoom(settleOn(*init.level).level, area, "Mysterious Chamber");
}
