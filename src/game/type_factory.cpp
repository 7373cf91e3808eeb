#include "game/type_factory.h"

#include "objects/quantity.h"
#include "world/door.h"
#include "world/grave.h"
#include "world/headstone.h"
#include "world/stairs.h"
#include "world/trap.h"

RawTarget* rebuildObject(TypeTag tag, ObjectReader& in) {
    switch (tag) {
    // Features

    // Actors and creatures

    // Things

    // Fixtures of the map
    case tg_trap: return new Trap(in);
    case tg_headstone: return new Headstone(in);
    case tg_grave: return new Grave(in);
    case tg_door: return new Door(in);
    case tg_stairs: return new Stairs(in);

    // Stacks
    case tg_quantity: return new Quantity(in);
    default: return nullptr;
    }
}
