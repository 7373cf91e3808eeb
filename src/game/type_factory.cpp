#include "game/type_factory.h"

#include "objects/quantity.h"

RawTarget* rebuildObject(TypeTag tag, ObjectReader& in) {
    switch (tag) {
    // Features

    // Actors and creatures

    // Things

    // Fixtures of the map

    // Stacks
    case tg_quantity: return new Quantity(in);
    default: return nullptr;
    }
}
