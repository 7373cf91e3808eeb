#include "generation/town.h"

#include "core/flavour_text.h"
#include "generation/house.h"

namespace {

constexpr int shopBudget = 2;

} // namespace

Town::Town(const Init& init) : FeatureKind(init) {
    name.set(randomTownName());
}

void Town::build(const Init& init) {
    const Rectangle withinRingRoad = settleOn(*init.level).border().inset(1);
    buildFeature<House>({{{}, withinRingRoad, init.level}, HouseKind::anyShop, shopBudget, House::maySplit});
}
