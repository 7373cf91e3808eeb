// The bot making up its mind at the player's turn.
#include "play/bot.h"

#include <algorithm>

#include "core/directions.h"
#include "generation/world_generation.h"
#include "objects/player_handle.h"
#include "play/bot_sight.h"
#include "world/map.h"

namespace {

constexpr int initialCapacity = 64;
// Costs are subtracted from this, which keeps a wanted place well above the 0 given to unwanted
// ones.
constexpr int greatestAppeal = 100'000;
constexpr int whim = 12; // how many steps farther it may go for no reason

// Journeys lead across the surface: they get a patience of their own and are given up when the bot
// is below ground.
bool isJourney(Site site) {
    return site == Site::town || site == Site::edge || site == Site::homeTown;
}

// A town counts as unvisited while its level still has the town among its pending requirements.
bool isUnvisitedTown(Point cell) {
    if (!Map::hasLevel({cell, 0})) return false;
    const Sorted<Req>& pending = Map::getLevelHandle({cell, 0}).requirements();
    return std::ranges::find(pending, Req::Kind::town, &Req::kind) != pending.end();
}

Point3d nearestTown() {
    const Point3d here = playerLocation();
    // The bot's own position doubles as the mark for "none found yet" and is returned when no
    // unvisited town is left.
    Point3d nearest = here;
    for (const Point cell : mapLimits.points()) {
        if (!isUnvisitedTown(cell)) continue;
        const Point3d town(Map::cellArea({cell, 0}).centre(), 0);
        if (nearest == here || distanceBetween(here, town) < distanceBetween(here, nearest)) nearest = town;
    }
    return nearest;
}

Point3d nearestEdge() {
    const Point3d here = playerLocation();
    const std::initializer_list<Point3d> edges = {{limits.left(), here.y, 0},
                                                  {limits.right(), here.y, 0},
                                                  {here.x, limits.top(), 0},
                                                  {here.x, limits.bottom(), 0}};
    // The candidates lie straight west, east, north and south of the bot; on a tie the earlier one
    // in the list wins.
    return std::ranges::min(edges, {}, [here](Point3d edge) { return distanceBetween(here, edge); });
}

bool hidesDoor(Point3d location) {
    return std::ranges::any_of(thingsOn(location),
                               [](const Target& thing) { return thing->istype(tg_door) && thing->canAct(msg_reveal); });
}

bool holdsEnemy(Point3d location) {
    return std::ranges::any_of(thingsOn(location), [](const Target& thing) {
        return thing != thePlayer && thing->getVal(val_hostileToPlayer);
    });
}

} // namespace

Bot::Bot(const MemoryTerminal& terminal, Chance& chance) : terminal(terminal), chance(chance) {
    for (int index = 0; index < errandCount; ++index) {
        // Gives each bot lasting tastes: an errand of weight 2 ends up with 2, 6 or 24.
        fondness[index] = errands[index].weight * chance.among(std::array{1, 3, 3, 3, 12});
    }
    route.reserve(initialCapacity);
    intended.reserve(initialCapacity);
}

int Bot::command() {
    answersGiven = 0;
    intended.clear();
    std::uint8_t& count = visitsTo(playerLocation());
    // Stops at 255, since wrapping round to 0 would make a much visited place look new.
    if (count < UINT8_MAX) ++count;
    decide();
    return nextIntended();
}

void Bot::decide() {
    // Danger and bodily needs come before errands, and the current errand is kept for a later
    // turn.
    if (defendItself() || tendItself()) return;
    if (errandNamed("descend").wants(playerLocation()) && chance.oneIn(2)) return intend(">");
    // Goes on drawing errands by fondness until one yields something to do this turn. An errand
    // just completed is null by now, so a new one is drawn.
    while (!errand || !pursueErrand()) {
        takeUp(errands[chance.byWeight(errandCount, [this](int index) { return fondness[index]; })]);
    }
}

bool Bot::defendItself() {
    if (chance.oneIn(4)) return false;
    const Point3d here = playerLocation();
    for (const Direction direction : compassDirections) {
        const Point3d beside = here + Point3d(deltaOf(direction), 0);
        // The first enemy found in the order of compassDirections is dealt with; the others wait.
        if (!holdsEnemy(beside)) continue;
        intend("*|*|*|*|*|f*|K*|t\r|v\r", beside);
        return true;
    }
    const auto isThreat = [](const Target& creature) {
        return creature != thePlayer && creature->getVal(val_visible) && creature->getVal(val_hostileToPlayer);
    };
    // The draw comes first, so the creatures are searched in only one of eight such turns.
    if (!chance.oneIn(8) || std::ranges::none_of(Map::creatures(), isThreat)) return false;
    intend("t\r|t\r|v\r");
    return true;
}

bool Bot::tendItself() {
    if (!chance.oneIn(8)) return false;
    // Reads its condition off the screen's bottom row, as a player would. A heavy load is handled
    // before hunger.
    const std::string condition = terminal.row(screen_height);
    const auto says = [&](const char* word) { return condition.find(word) != std::string::npos; };
    if (says("Overloaded") || says("Stressed")) {
        intend("d|d|D|T|w");
    } else if (says("Hungry") && chance.oneIn(4)) {
        intend("e|q");
    }
    return !intended.empty();
}

void Bot::takeUp(const Errand& next) {
    errand = &next;
    // A journey's patience is random and can be 0, in which case pursueErrand gives it up at once.
    patience = isJourney(next.site) ? chance.below(journeyPatience) : errandPatience;
    destination = destinationOf(next.site);
    // The old route led to another goal; an empty one makes pursueErrand plan afresh.
    route.clear();
}

// False when the errand has to be given up.
bool Bot::pursueErrand() {
    const Point3d here = playerLocation();
    if (--patience < 0 || (isJourney(errand->site) && here.z != 0)) return false;

    // A route is stored backwards, with the goal in front and the bot's place at the back. From
    // {goal, b, here} the next step is b; once there, the last entry is dropped and {goal, b}
    // remains.
    if (route.size() > 1 && route.end()[-2] == here) route.pop_back();
    // A step that failed leaves the bot at the back of the route, so it is not astray and tries
    // the same step again.
    const bool isAstray = route.empty() || route.back() != here;
    if (!isAtSite() && (isAstray || route.size() == 1) && !planRoute()) return false;
    if (!isAtSite()) {
        // The best place found is the one it stands on, yet the errand cannot be done here.
        if (route.size() == 1) return false;
        stepTo(route.end()[-2]);
        return true;
    }

    intend(errand->deeds, route.empty() ? here : route.front());
    // The errand is cleared before the sequel is considered, because takeUp sets it anew. Without
    // a sequel, decide picks the next one.
    const char* sequel = std::exchange(errand, nullptr)->sequel;
    if (sequel && !chance.oneIn(4)) takeUp(errandNamed(sequel));
    return true;
}

bool Bot::isAtSite() const {
    const Point3d here = playerLocation();
    if (errand->site == Site::here) return true;
    if (route.empty() || route.back() != here) return false;

    // The route includes the bot's own square, so a length of 1 means no steps are left.
    const auto stepsLeft = std::ssize(route) - 1;
    switch (errand->site) {
    case Site::on: return stepsLeft == 0 && errand->wants(here);
    // The target is checked again on arrival, since it may have changed while the bot was walking.
    case Site::beside: return stepsLeft <= 1 && errand->wants(route.front());
    case Site::unknown: return stepsLeft == 0;
    case Site::edge: return here == destination;
    default: return stepsLeft == 0 && distanceBetween(here, destination) < level_height;
    }
}

bool Bot::planRoute() {
    const std::vector<Point3d> found = routeToBest([this](Point3d location, int steps) {
        if (isJourney(errand->site)) return greatestAppeal - (destination - location).abs().sum();
        // Each earlier visit costs 12 and chance at most 11, so a new place, at least 99,989,
        // beats one visited once, at most 99,988.
        if (errand->site == Site::unknown) return greatestAppeal - whim * visitsTo(location) - chance.below(whim);
        // Of two wanted places the nearer one usually wins, but chance can favour one up to 11
        // steps farther.
        return errand->wants(location) ? greatestAppeal - steps - chance.below(whim) : 0;
    });
    route.assign(found.begin(), found.end());
    return !route.empty();
}

void Bot::stepTo(Point3d location) {
    // A hidden door on the next square is dealt with first. The route stays as it is, so the step
    // is tried again next turn.
    if (hidesDoor(location)) return intend("s");
    const bool hurries = isJourney(errand->site) && chance.oneIn(10);
    intend(hurries ? "m*" : "*", location);
}

Point3d Bot::destinationOf(Site site) {
    switch (site) {
    case Site::town: return nearestTown();
    case Site::edge: return nearestEdge();
    default: return {Map::cellArea(Map::cellOf(start_point)).centre(), 0};
    }
}

std::uint8_t& Bot::visitsTo(Point3d location) {
    const Point3d cell = Map::cellOf(location);
    // Only the lowest bit of the depth is used, so depths 1 and 3 share their counts. The
    // reference lets command raise the count in place.
    return visits[cell.z & 1][cell.x][cell.y];
}
