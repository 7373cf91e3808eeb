/*
 * Turns a type tag and a reader into a new object of the matching class. The switch only picks the
 * class; its constructor then reads the object's fields, so the reader must already stand at the
 * start of them. plugSeams hands this function to the objects layer, which can thus rebuild things
 * without knowing the classes of the higher layers. A new class that is to come back from a save
 * needs a case here, under the tag that its gettype answers.
 */
#include "game/type_factory.h"

#include "creatures/brain.h"
#include "creatures/human.h"
#include "creatures/monster.h"
#include "creatures/mount.h"
#include "creatures/player.h"
#include "creatures/quest.h"
#include "creatures/walk_dir.h"
#include "game/player_ui.h"
#include "generation/churchyard.h"
#include "generation/corridor.h"
#include "generation/forest.h"
#include "generation/ground.h"
#include "generation/house.h"
#include "generation/mech_mines.h"
#include "generation/perimeter.h"
#include "generation/road.h"
#include "generation/sewers.h"
#include "generation/special_room.h"
#include "generation/stairway.h"
#include "generation/town.h"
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

// The object comes back as a raw pointer and nothing here keeps hold of it, so it belongs to the
// caller.
RawTarget* rebuildObject(TypeTag tag, ObjectReader& in) {
    // The tag must be that of the object's own class and not of a base. A PlayerUI also answers
    // istype for what an Actor is, but only tg_playerui leads to its constructor, and another tag
    // would read the fields as those of another class.
    switch (tag) {
    // Features
    case tg_field: return new Field(in);
    case tg_fourfield: return new FourField(in);
    case tg_solid: return new Solid(in);
    case tg_house: return new House(in);
    case tg_forest: return new Forest(in);
    case tg_stairway: return new Stairway(in);
    case tg_corridor: return new Corridor(in);
    case tg_town: return new Town(in);
    case tg_mechmines: return new MechMines(in);
    case tg_churchyard: return new Churchyard(in);
    case tg_perimeter: return new Perimeter(in);
    case tg_graveyard: return new Graveyard(in);
    case tg_basement: return new Basement(in);
    case tg_sewers: return new Sewers(in);
    case tg_road: return new Road(in);
    case tg_specialroom: return new SpecialRoom(in);
    case tg_firstlevel: return new FirstLevel(in);

    // Actors and creatures
    case tg_brain: return new Brain(in);
    case tg_walkdir: return new WalkDir(in);
    // This constructor shows the pattern: Actor reads its part first, then lastTurnTime follows,
    // just as PlayerUI::save writes them. Changing one side alone would put every later read out
    // of step.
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
    // A tag without a case gives null and leaves the reader where it was, so the result has to be
    // tested before it is used.
    default: return nullptr;
    }
}
