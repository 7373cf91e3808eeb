#include "generation/town.h"

#include <algorithm>

#include "core/flavour_text.h"
#include "core/random.h"
#include "generation/house.h"
#include "world/level.h"

namespace {

constexpr int shopBudget = 2;

// A town builds no fence, but casts the dice that would choose which of its houses a fence keeps its distance from,
// one for each house in the order of the level's list: so whatever is built after a town comes from the same numbers.
void castFenceDice(const Level& level) {
    for (const Target& feature : level.features()) {
        if (!feature->istype(tg_house)) continue;
        const Rectangle area = feature->getArea();
        randInt(std::max(area.width(), area.height()));
    }
}

} // namespace

Town::Town(const Init& init) : FeatureKind(init) {
    name.set(randomTownName());
}

void Town::build(const Init& init) {
    const Rectangle withinRingRoad = settleOn(*init.level).border().inset(1);
    buildFeature<House>({{{}, withinRingRoad, init.level}, HouseKind::anyShop, shopBudget, House::maySplit});
    castFenceDice(*init.level);
}
