/*
 * Makes new items, pairing each class with the request its constructor takes. The Target comes
 * back without being put anywhere, so the caller must hand it on, as Fluid::scatter() does with
 * msg_take.
 */
#include "items/makers.h"

#include "items/ammo.h"
#include "items/bag.h"
#include "items/book.h"
#include "items/bottle.h"
#include "items/clothing.h"
#include "items/cloud.h"
#include "items/fluid.h"
#include "items/food.h"
#include "items/machine_part.h"
#include "items/melee.h"
#include "items/money.h"
#include "items/quiver.h"
#include "items/ranged.h"
#include "items/remains.h"
#include "items/scope.h"

namespace {

// For the classes whose kind decides the whole image.
constexpr ItemRequest ownImage{};

// Sets only the image and leaves the rest of the request at its defaults.
constexpr ItemRequest shownAs(char glyph, Colour colour = Colour::grey) {
    return {{glyph, colour}};
}

} // namespace

// With the class left at `any`, the Melee constructor takes the first kind it draws; it compares
// sources only when a class is named.
Target makeMelee(Sources sources) {
    return make<Melee>(ownImage, WeaponClass::any, sources);
}

Target makeRanged() {
    return make<Ranged>(shownAs('}'), AmmoClass::any, Source::any);
}

Target makeClothing() {
    return make<Clothing>(shownAs(']'), ClothingChoice{});
}

Target makeAmmo(AmmoClass ammoClass) {
    return make<Ammo>(shownAs('{'), ammoClass);
}

Target makeFood() {
    return make<Food>(ownImage, FoodGroup::any);
}

Target makeBook() {
    return make<Book>(shownAs('"', Colour::brown), Skill::none);
}

Target makeScope() {
    return make<Scope>(shownAs('[', Colour::white));
}

Target makeBottle() {
    return make<Bottle>(ownImage, Material::none);
}

Target makeQuiver() {
    return make<Quiver>(ownImage);
}

Target makeBag() {
    return make<Bag>(shownAs('=', Colour::brown));
}

Target makeMachinePart() {
    return make<MachinePart>(ownImage, PartKind::any);
}

Target makeMoney(Material material) {
    return make<Money>(shownAs('$'), material);
}

// Material::none has the Fluid constructor draw a material itself.
Target makeFluid(Material material) {
    return make<Fluid>(ownImage, material);
}

Target makeRemains(Species species) {
    return make<Remains>(ownImage, species);
}

Target makeCloud(Material material) {
    return make<Cloud>(shownAs('*'), material);
}
