// What can be asked of an object: a number through getVal, a related object through getTarget.
#pragma once

#include <cstdint>

// An object that does not know a query answers 0.
enum Query : std::int32_t {
    val_coordination = 0,      // a creature's current coordination
    val_perception = 1,        // current perception
    val_strength = 2,          // current strength; of a weapon: how far its blow pushes
    val_toughness = 3,         // current toughness
    val_willpower = 4,         // current willpower
    val_knowledge = 5,         // current knowledge
    val_concentration = 6,     // current concentration
    val_speed = 7,             // current speed; of a weapon: its attack time
    val_health = 8,            // current hit points
    val_openDifficulty = 10,   // difficulty of opening it (a trap 10)
    val_closeDifficulty = 11,  // difficulty of closing it (no class answers it)
    val_disarmDifficulty = 12, // difficulty of disarming it (a trap 12)
    val_findDifficulty = 13,   // difficulty of finding it by searching
    val_avoidDifficulty = 14,  // difficulty of avoiding it (a trap 16 while hidden, 8 once discovered)
    val_defenceBase = 15,      // base defence figure
    val_definiteName = 17,     // the name always takes "the"
    val_isCrest = 18,          // the machine part is a firearm crest
    val_isCreature = 19,       // 1 for creatures
    val_moved = 20,            // the player's moved flag
    val_isEmpty = 21,          // nothing inside, nothing lying there
    val_walkThrough = 22,      // nothing there stops a repeated walk (items answer 0)
    val_anyChild = 23,         // a door stands there
    val_stairs = 24,           // stairs there
    val_passable = 25,         // a walker can pass
    val_plural = 26,           // the name is plural
    val_pair = 27,             // comes in pairs
    val_drawn = 28,            // wielding it is told as drawing (pistols, revolvers, swords)
    val_offHand = 29,          // the weapon suits the off hand
    val_aliveUnseen = 30,      // alive and not seen (left out of the map image)
    val_overlayColour = 31,    // on the map its colour tints the square (a cloud answers 1)
    val_overlayGlyph = 32,     // on the map its glyph covers the square (no class answers it)
    val_living = 34,           // alive; of a square or container: seen, and something there is alive
    val_hostileToPlayer = 35,  // alive and hostile to the player; of a square: seen, and such a one is there
    val_visible = 36,          // the player can see it
    val_massNoun = 37,         // no article and no count
    val_solid = 38,            // things answer 1, fluids 0
    val_twoHanded = 39,        // wielded without a choice of hand
    val_needsContainer = 40,   // must be kept in a container
    val_keptWhenEmpty = 41,    // it stays after it has been drunk from (a bottle answers 1)
    val_liquidGround = 42,     // the ground is a liquid
    val_inFeature = 43,        // lies inside a feature (every feature answers 1)
    attrib_on_level = 44,      // lies on a level
    val_holdsAmmo = 45,        // a quiver that holds ammunition
    val_missileReady = 46,     // a missile is readied
    val_alive = 47,            // alive (a creature with hit points above 0)
    val_fleshAndBlood = 48,    // the victim is killed rather than destroyed
    val_notBurdened = 49,      // strong enough for its load in water
    val_floats = 50,           // its material floats
    val_notStacking = 51,      // its stack flag is clear: it is flying
    val_stacking = 52,         // an item's stack flag is set
    val_trader = 53,           // it trades: chatting offers the Trade menu
    val_shopKeeper = 54,       // it keeps a shop, and stays inside
    val_indoors = 55,          // the square has a floor rather than ground
    val_weaponUse = 56,        // WeaponUse bits
    val_capacity = 57,         // rounds a ranged weapon holds
    val_carriedWeight = 58,    // weight carried or weighed
    val_weightInWater = 59,    // weight that counts when swimming
    val_size = 60,             // size class (a stack: times its count)
    val_combatFlags = 61,      // the player's combat flags
    val_classFlags = 62,       // the player's class flags
    val_price = 63,            // price in money units
    val_money = 64,            // money held (a coin: its worth)
    val_coinWorth = 65,        // the worth of one coin
    val_fame = 67,             // the player's fame
    val_honour = 68,           // honour (a human: its lawfulness)
    val_noise = 69,            // a gun's report
    val_shots = 70,            // projectiles per shot
    val_worth = 71,            // experience value of a creature
    val_sex = 72,              // sex (clothing: the sex it is made for)
    val_level = 73,            // experience level
    val_material = 74,         // material (of a place: the ground)
    val_wearPlaces = 75,       // body places a worn thing covers
    val_obstruction = 76,      // how much it blocks sight and paths
    val_ammoClass = 77,        // ammunition class
    val_weaponClass = 78,      // melee weapon class
    val_meleeSpeed = 79,       // melee attack speed figure
    val_rangedSpeed = 80,      // ranged attack speed figure
    val_kind = 81,             // row of the kind table (a creature's species)
    val_stairsDepth = 83,      // depth the stairs lead to
    val_sortKey = 84,          // inventory order
    val_searchRadius = 85,     // search radius in squares
    val_missileAccuracy = 87,  // accuracy of a ranged weapon's missile attack
    val_range = 88,            // weapon range
    val_nutrition = 91,        // nourishment of a food
    val_diet = 92,             // food classes an eater likes
    val_foodClass = 93,        // food classes of a food
    val_drinkNutrition = 94,   // nourishment of a drink
    val_mapRank = 96,          // a feature's rank for naming its level
    val_entryValue = 97,       // the value a menu proxy carries
    val_gender = 98,           // grammatical person and gender
};

// An object that has no such relation answers a null Target.
enum Relation : std::int32_t {
    rel_feature = 1,    // the feature that covers its place
    rel_mount = 34,     // the mount that a creature rides
    rel_ammo = 43,      // of a gun: one round, which asking splits off its load
    rel_owner = 74,     // the creature that owns it
    rel_parent = 75,    // the object that contains it
    rel_container = 76, // the creature that carries it at any depth; on the ground, the owner of the place
    rel_holder = 77,    // the creature that last handled it, else rel_container, else the thing itself
    rel_occupant = 78,  // of a square: the first object there that stops movers, else the square
};

// The answers to val_gender.
enum Gender : std::int32_t { gender_you = 0, gender_male = 1, gender_female = 2, gender_neuter = 3, gender_plural = 4 };
