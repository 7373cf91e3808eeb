#include "game/type_factory.h"

#include "creatures/brain.h"
#include "creatures/human.h"
#include "creatures/monster.h"
#include "creatures/mount.h"
#include "creatures/player.h"
#include "creatures/quest.h"
#include "creatures/walk_dir.h"
#include "game/player_ui.h"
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
    case tg_brain: return new Brain(in);
    case tg_walkdir: return new WalkDir(in);
    case tg_playerui: return new PlayerUI(in);
    case tg_quest: return new Quest(in);
    case tg_player: return new Player(in);
    case tg_monster: return new Monster(in);
    case tg_human: return new Human(in);
    case tg_mount: return new Mount(in);

    // Things
    case tg_cloud: return new Cloud(in);
    case tg_melee: return new Melee(in);
    case tg_ranged: return new Ranged(in);
    case tg_clothing: return new Clothing(in);
    case tg_machinepart: return new MachinePart(in);
    case tg_remains: return new Remains(in);
    case tg_ammo: return new Ammo(in);
    case tg_food: return new Food(in);
    case tg_book: return new Book(in);
    case tg_scope: return new Scope(in);
    case tg_bottle: return new Bottle(in);
    case tg_quiver: return new Quiver(in);
    case tg_bag: return new Bag(in);
    case tg_money: return new Money(in);
    case tg_fluid: return new Fluid(in);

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
