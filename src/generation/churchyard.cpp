/*
 * Lays out a church and a yard of graves on one piece of ground and fences them in.
 * Churchyard::build picks both plots at random, builds them as features of their own, and only
 * then collects what the fence has to go round. Graveyard::build knows nothing of the church or
 * the fence: it steps through its own area and fills plots by chance.
 */
#include "generation/churchyard.h"

#include <algorithm>

#include "core/dice.h"
#include "core/random.h"
#include "generation/house.h"
#include "generation/perimeter.h"
#include "world/grave.h"
#include "world/headstone.h"

namespace {

struct PlotSize {
    Dice width;
    Dice height;
};

constexpr PlotSize churchSize{{1, 3, 4}, {1, 2, 3}};
constexpr PlotSize yardSize{{1, 8, 6}, {1, 4, 4}};
constexpr int churchBudget = 8;
constexpr int yardMargin = 2; // between the graves and the outside of the fence
constexpr int fenceGapLimit = 6;
constexpr Image graveyardImage{'+', Colour::grey};
constexpr Image fenceImage{'#', Colour::darkGrey};

constexpr int graveSpacing = 2;

Rectangle choosePlot(Rectangle grounds, PlotSize size) {
    // The size is rolled first, because the room left for the position depends on it.
    const int width = size.width.roll();
    const int height = size.height.roll();
    const int x = grounds.left() + 1 + randInt(grounds.width() - width - 2);
    const int y = grounds.top() + 1 + randInt(grounds.height() - height - 2);
    return grounds &= Rectangle(x, y, x + width, y + height);
}

// The larger the yard, the more of its plots stay empty.
int graveOdds(Rectangle yard) {
    constexpr int widestSmallYard = 3;
    constexpr int widestMiddlingYard = 6;
    // The shorter side decides. A yard of 20 by 5 has side 5 and gets 3, so about one plot in
    // three holds a grave.
    const int side = std::min(yard.width(), yard.height());
    return side <= widestSmallYard ? 2 : side <= widestMiddlingYard ? 3 : 4;
}

} // namespace

void Churchyard::build(const Init& init) {
    const Site site = settleOn(*init.level);
    const Rectangle church = choosePlot(area.inset(1), churchSize);
    const Rectangle yard = choosePlot(area.inset(1), yardSize);

    buildFeature<Graveyard>({graveyardImage, yard, init.level});
    const House::Splitting split = coinFlip() ? House::staysWhole : House::maySplit;
    buildFeature<House>({{{}, church, init.level}, HouseKind::church, churchBudget, split});

    List<Rectangle> enclosed{church, yard.inset(-yardMargin)};
    // This has to follow both builds, since it looks at what they left on the squares. Each match
    // brings its neighbours with it.
    for (Point square : area.points()) {
        if (site.ask(square, val_anyChild)) enclosed.add(Rectangle(square, square).inset(-1));
    }
    buildFeature<Perimeter>({{fenceImage, {}, init.level}, enclosed, Material::iron, fenceGapLimit, Perimeter::fence});
}

void Graveyard::build(const Init& init) {
    const Site site = settleOn(*init.level);
    // A plot is two squares high, the headstone above the grave. Stopping short of the bottom row
    // keeps the grave at y + 1 inside the area.
    for (int y = area.top(); y < area.bottom(); y += graveSpacing) {
        for (int x = area.left(); x <= area.right(); x += graveSpacing) {
            if (randInt(graveOdds(area)) != 0) continue;
            site.put({x, y}, makeHeadstone());
            site.put({x, y + 1}, makeGrave());
        }
    }
}
