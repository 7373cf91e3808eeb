#include "game/type_factory.h"

#include "creatures/human.h"
#include "creatures/player.h"
#include "creatures/quest.h"
#include "objects/quantity.h"
#include "world/door.h"
#include "world/grave.h"
#include "world/headstone.h"
#include "world/stairs.h"
#include "world/tile.h"
#include "world/trap.h"

RawTarget* rebuildObject(TypeTag tag, ObjectReader& in) {
    switch (tag) {
    // Features

    // Actors and creatures
    case tg_quest: return new Quest(in);
    case tg_player: return new Player(in);
    case tg_human: return new Human(in);

    // Things

    // Fixtures of the map
    case tg_trap: return new Trap(in);
    case tg_headstone: return new Headstone(in);
    case tg_grave: return new Grave(in);
    case tg_door: return new Door(in);
    case tg_stairs: return new Stairs(in);
    case tg_tile: return new Tile(in);

    // Stacks
    case tg_quantity: return new Quantity(in);
    default: return nullptr;
    }
}
