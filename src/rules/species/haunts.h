// Where each species is met, and what it hunts there. The surface asks for level 0, the wilderness and its own
// terrain; a sewer for the level of its depth; the mines and special rooms for level 7.
#pragma once

#include "rules/species.h"

namespace speciesHaunts {

// Holds what decides where a creature can turn up, and what it eats. joinRows copies these columns
// into SpeciesInfo, where qualifies tests level, habitats and region; all three must pass, and
// diet plays no part. The short names after the struct stand for common choices, and the diets are
// built up from one another, so a change to an early one spreads to those below it.
struct Row {
    Species species;
    // The lowest request level that may choose the species: steelSoldier, at 5, is refused at 4
    // and accepted at 5 or more. No row goes above 7, the level that the mines and special rooms
    // ask for, so an 8 would shut a species out of them.
    int minimumLevel;
    // Must equal the terrain asked for, unless the request itself says any. Thus a request for
    // desert refuses zombi, whose region is anywhere, whatever its habitats. A species meant for
    // the surface needs a real terrain here.
    Terrain region;
    // One shared bit is enough. Zombi has undead, tombs and sewers, 0x10000050, so a request for
    // sewers, 0x40, leaves 0x40 and passes, while one for mines, 0x8, leaves 0 and fails.
    Habitats habitats;
    FoodClasses diet;
};

using enum Species;
using enum Terrain;
using namespace Habitat;
using namespace FoodClass;

// Habitat has an any as well, so a name of its own makes it plain which column is meant.
inline constexpr Terrain anywhere = Terrain::any;
// No bits, so no request for a particular habitat can match. Horse and human, for example, are
// chosen only when the request is Habitat::any, which qualifies tests for separately.
inline constexpr Habitats nowhere = Habitat::none;
// Every bit but 0x20000000, which makes 0xdfffffff. That includes bits with no name yet, so mimic,
// the one row that uses this, would also be found in any habitat added later.
inline constexpr Habitats allButWilderness = ~Habitats{wilderness};

// These leave people alone.
inline constexpr FoodClasses nothing = FoodClass::none;
// The base of the peaceful diets: the next three each add to it, so a food added here reaches
// them, and through omnivore also anyDish and everything.
inline constexpr FoodClasses herbivore = fruit | vegetable | bread;
inline constexpr FoodClasses grazer = herbivore | grass;
inline constexpr FoodClasses scavenger = herbivore | carrion;
// Has meat but not predatorMeat; they are separate flags, and adding the second would set human
// against people.
inline constexpr FoodClasses omnivore = herbivore | meat | sweet;

// These have predatorMeat, which is what people are made of.
inline constexpr FoodClasses hunter = meat | predatorMeat;
// Differs from hunter only by carrion: coyote will take it and wolf will not.
inline constexpr FoodClasses carnivore = hunter | carrion;
inline constexpr FoodClasses forager = hunter | sweet | fruit;
inline constexpr FoodClasses stoker = hunter | wood;
// ownKind is a flag of its own, which carnivore lacks; only deviant and freak use this diet.
inline constexpr FoodClasses cannibal = carnivore | ownKind;
// The two diets share meat, which | counts once, leaving seven foods. ownKind is not among them,
// so the morlocks that use it do not have that flag.
inline constexpr FoodClasses anyDish = carnivore | omnivore;
// Spelled out flag by flag, unlike allButWilderness, so a new food class is not included until it
// is added here.
inline constexpr FoodClasses everything = anyDish | grass | cloth | wood | alien | ownKind;

// clang-format off
inline constexpr Row rows[NUM_SPECIES] = {
    // species         level region     habitats                   diet
    {human,            0,    anywhere,  nowhere,                   omnivore},
    {bicycle,          0,    anywhere,  nowhere,                   omnivore},
    {mechanicalBull,   0,    anywhere,  nowhere,                   omnivore},
    {cat,              0,    anywhere,  nowhere,                   hunter},
    {dog,              0,    grassland, wilderness,                scavenger},
    {cow,              0,    grassland, wilderness,                grazer},
    {horse,            0,    grassland, nowhere,                   herbivore},
    {pig,              0,    grassland, wilderness,                herbivore},
    {chicken,          0,    grassland, wilderness,                herbivore},
    {sheep,            0,    hills,     wilderness,                grazer},
    {deer,             0,    forest,    wilderness,                herbivore},
    {duck,             0,    river,     wilderness,                herbivore},
    {goat,             0,    mountains, wilderness,                grazer},
    {buffalo,          0,    grassland, wilderness,                grazer},
    {grizzlyBear,      0,    mountains, wilderness,                forager},
    {blackBear,        0,    forest,    wilderness,                forager},
    {meggieBear,       0,    forest,    wilderness,                herbivore},
    {cougar,           0,    hills,     wilderness,                hunter},
    {python,           0,    river,     wilderness | sewers,       hunter},
    {rattlesnake,      0,    desert,    wilderness,                hunter},
    {wolf,             0,    grassland, wilderness,                hunter},
    {coyote,           0,    desert,    wilderness,                carnivore},
    {eagle,            0,    mountains, wilderness,                meat},
    {vulture,          0,    desert,    wilderness,                carrion},
    {crow,             0,    hills,     wilderness,                scavenger},
    {wolverine,        0,    mountains, wilderness,                carnivore},
    {rat,              1,    anywhere,  wilderness | sewers,       herbivore},
    {pigeon,           0,    hills,     wilderness,                herbivore},
    {seagull,          0,    river,     wilderness,                scavenger},
    {iguana,           0,    desert,    wilderness,                herbivore},
    {crocodile,        0,    river,     wilderness,                carnivore},
    {gilaMonster,      0,    desert,    wilderness,                hunter},
    {tarantula,        0,    desert,    wilderness | sewers,       hunter},
    {scorpion,         0,    desert,    wilderness,                hunter},
    {porcupine,        0,    forest,    wilderness,                herbivore},
    {armadillo,        0,    desert,    wilderness,                herbivore},
    {rabbit,           0,    grassland, wilderness,                herbivore},
    {skunk,            0,    forest,    wilderness,                herbivore},
    {triffid,          0,    forest,    wilderness,                hunter},
    {venusaur,         0,    forest,    wilderness,                hunter},
    {cactusman,        0,    desert,    wilderness,                nothing},
    {thistleman,       0,    hills,     wilderness,                nothing},
    {kasha,            3,    anywhere,  undead | tombs,            carnivore},
    {kuangShi,         4,    anywhere,  undead | tombs | sewers,   hunter},
    {zombi,            2,    anywhere,  undead | tombs | sewers,   hunter},
    {wyrdalak,         6,    anywhere,  undead | tombs | sewers,   predatorMeat},
    {unholyRevenant,   7,    anywhere,  undead | tombs | sewers,   hunter},
    {boneDemon,        7,    anywhere,  undead | tombs | sewers,   hunter},
    {dustDevil,        0,    forest,    undead,                    hunter},
    {sicklyShadow,     3,    anywhere,  undead | spirits | sewers, hunter},
    {deviant,          1,    anywhere,  mutants,                   cannibal},
    {freak,            2,    anywhere,  mutants,                   cannibal},
    {abomination,      4,    anywhere,  mutants,                   carnivore},
    {decayedBeast,     3,    anywhere,  mutants,                   carnivore},
    {blackHorror,      6,    anywhere,  mutants,                   carnivore},
    {whiteHorror,      7,    anywhere,  mutants,                   carnivore},
    {dustSoldier,      2,    desert,    spirits,                   predatorMeat},
    {boilerman,        3,    anywhere,  machines | mines,          stoker},
    {mimic,            0,    anywhere,  allButWilderness,          hunter},
    {morlock,          1,    anywhere,  sewers,                    anyDish},
    {morlockFighter,   2,    anywhere,  sewers,                    anyDish},
    {morlockCook,      1,    anywhere,  sewers,                    anyDish},
    {morlockThrummer,  3,    anywhere,  sewers,                    anyDish},
    {morlockChieftan,  4,    anywhere,  sewers,                    anyDish},
    {bronzeSoldier,    2,    anywhere,  machines | mines,          nothing},
    {tinSoldier,       1,    anywhere,  machines | mines,          nothing},
    {clockworkSoldier, 3,    anywhere,  machines | mines,          nothing},
    {steelSoldier,     5,    anywhere,  machines | mines,          nothing},
    {ironGiant,        0,    anywhere,  machines,                  nothing},
    {acidWorm,         2,    anywhere,  mines,                     carnivore},
    {acidSlug,         3,    anywhere,  mines,                     carnivore},
    {acidLeech,        1,    anywhere,  mines,                     hunter},
    {scarecrow,        0,    grassland, undead | wilderness,       nothing},
    {blackDoll,        4,    anywhere,  undead,                    nothing},
    {ragDoll,          2,    anywhere,  undead,                    nothing},
    {laceDoll,         3,    anywhere,  undead,                    nothing},
    {deadToy,          1,    anywhere,  undead,                    nothing},
    {taheen,           2,    anywhere,  nowhere,                   hunter},
    {slowMutant,       1,    anywhere,  mutants | sewers,          carnivore},
    {lobstrosity,      0,    river,     wilderness,                carnivore},
    {deepOne,          3,    anywhere,  sewers,                    hunter},
    {whiteApe,         0,    mountains, wilderness,                forager},
    {archaean,         5,    anywhere,  sewers,                    alien},
    {shoggoth,         5,    anywhere,  sewers,                    everything},
    {miGo,             2,    anywhere,  nowhere,                   alien},
    {ghoul,            3,    anywhere,  tombs | sewers,            carnivore},
    {wraith,           3,    anywhere,  spirits | tombs,           nothing},
};
// clang-format on

} // namespace speciesHaunts
