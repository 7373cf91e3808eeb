// What a thing is as food (val_foodClass) and what a creature likes to eat (val_diet): the same bits on both sides.
// A creature hunts whatever shares a bit with its diet.
#pragma once

#include <cstdint>

using FoodClasses = std::int32_t;

namespace FoodClass {
enum Bits : FoodClasses {
    none = 0,
    meat = 0x1,         // the flesh of plant eaters
    predatorMeat = 0x2, // the flesh of whatever eats flesh, people included
    carrion = 0x4,
    sweet = 0x8,
    fruit = 0x10,
    vegetable = 0x20,
    bread = 0x40,
    grass = 0x80,
    cloth = 0x100,
    wood = 0x200,
    alien = 0x400,
    ownKind = 0x800, // in a diet only: it hunts and relishes its own species

    anyFlesh = meat | predatorMeat | carrion,
    ration = meat | sweet | fruit | vegetable | bread,
};
} // namespace FoodClass
