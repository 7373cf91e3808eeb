// What each species looks like, and what is left of it.
#pragma once

#include "rules/species.h"

namespace speciesBodies {

// Holds the columns for appearance and remains, one row per species, in a constant array that
// rowOf indexes by species number. joinRows then copies all but the species into SpeciesInfo. Rows
// are filled by position, so the order of the fields here is the order of the columns below. The
// using enum lines let the rows use bare names, but they also put species, sizes and materials
// into one scope: a new species with the same name as a material or a size would not compile.
struct Row {
    // A key for checking only; joinRows does not copy it. rowOf compares it with the index, so
    // rows[3] must say cat, whose value is 3. If the row for dog were left out, every later row
    // would move up by one, and index 4 would hold cow, whose value is 5. The other columns have
    // no such check, so a wrong value there goes unnoticed.
    Species species;
    // Independent of the numbers in combat.h: meggieBear is small but has 30 hit points, while the
    // medium wolf has 16. Changing the size here leaves the stats as they were. Only ironGiant and
    // shoggoth are huge.
    SizeClass size;
    // A character and its colour. Related species often share the character and differ in colour,
    // as the five morlocks do with 'M'. Case matters: iguana is a green 'l' and crocodile a green
    // 'L'. No two rows have both the same character and the same colour, and nothing checks this,
    // so look through the column before adding a row or changing a colour, or two species will
    // look alike.
    Image image;
    // A percentage, so it belongs between 0 and 100, though the type does not enforce it. A row of
    // 0, such as mimic or any of the morlocks, means that no corpse is to be expected; cat is the
    // only row with 100.
    int corpseChance;
    // This and the next field have the same type, so swapping them compiles without complaint. For
    // boilerman the order matters: iron is what it is made of and water is what it has for blood.
    Material material;
    // Any material will do, not just a liquid: dustDevil has sand and ragDoll has straw. The field
    // shares its name with the enumerator Material::blood, but the rows are written outside the
    // struct, so the bare word blood in them is the material.
    Material blood;
};

using enum Species;
using enum SizeClass;
using enum Material;

// clang-format off
inline constexpr Row rows[NUM_SPECIES] = {
    // species         size    image                      corpse % material blood
    {human,            medium, {'h', Colour::brown},      30,      flesh,   blood},
    {bicycle,          small,  {'x', Colour::grey},       30,      steel,   oil},
    {mechanicalBull,   large,  {'x', Colour::silver},     30,      steel,   oil},
    {cat,              tiny,   {'f', Colour::yellow},     100,     flesh,   blood},
    {dog,              small,  {'d', Colour::brown},      60,      flesh,   blood},
    {cow,              large,  {'q', Colour::white},      80,      flesh,   blood},
    {horse,            large,  {'q', Colour::brown},      40,      flesh,   blood},
    {pig,              medium, {'q', Colour::pink},       80,      flesh,   blood},
    {chicken,          tiny,   {'b', Colour::white},      90,      flesh,   blood},
    {sheep,            medium, {'q', Colour::silver},     80,      flesh,   blood},
    {deer,             medium, {'q', Colour::orange},     70,      flesh,   blood},
    {duck,             tiny,   {'b', Colour::green},      90,      flesh,   blood},
    {goat,             small,  {'q', Colour::grey},       70,      flesh,   blood},
    {buffalo,          large,  {'Q', Colour::brown},      70,      flesh,   blood},
    {grizzlyBear,      large,  {'B', Colour::brown},      50,      flesh,   blood},
    {blackBear,        large,  {'B', Colour::darkGrey},   50,      flesh,   blood},
    {meggieBear,       small,  {'g', Colour::indigo},     0,       flesh,   blood},
    {cougar,           medium, {'f', Colour::orange},     50,      flesh,   blood},
    {python,           medium, {'S', Colour::green},      50,      flesh,   blood},
    {rattlesnake,      tiny,   {'S', Colour::brown},      50,      flesh,   blood},
    {wolf,             medium, {'d', Colour::grey},       50,      flesh,   blood},
    {coyote,           small,  {'d', Colour::yellow},     50,      flesh,   blood},
    {eagle,            small,  {'b', Colour::brown},      40,      flesh,   blood},
    {vulture,          small,  {'b', Colour::red},        40,      flesh,   blood},
    {crow,             tiny,   {'b', Colour::darkGrey},   40,      flesh,   blood},
    {wolverine,        small,  {'r', Colour::darkGrey},   50,      flesh,   blood},
    {rat,              tiny,   {'r', Colour::brown},      20,      flesh,   blood},
    {pigeon,           tiny,   {'b', Colour::grey},       60,      flesh,   blood},
    {seagull,          tiny,   {'b', Colour::silver},     50,      flesh,   blood},
    {iguana,           tiny,   {'l', Colour::green},      70,      flesh,   blood},
    {crocodile,        large,  {'L', Colour::green},      50,      flesh,   blood},
    {gilaMonster,      tiny,   {'l', Colour::orange},     50,      flesh,   blood},
    {tarantula,        tiny,   {'s', Colour::darkGrey},   30,      flesh,   ichor},
    {scorpion,         tiny,   {'s', Colour::yellow},     30,      flesh,   ichor},
    {porcupine,        small,  {'r', Colour::yellow},     60,      flesh,   blood},
    {armadillo,        tiny,   {'r', Colour::silver},     70,      flesh,   blood},
    {rabbit,           tiny,   {'r', Colour::white},      90,      flesh,   blood},
    {skunk,            tiny,   {'r', Colour::grey},       50,      flesh,   blood},
    {triffid,          large,  {'T', Colour::lightGreen}, 20,      mulch,   triffidOil},
    {venusaur,         large,  {'V', Colour::lightGreen}, 20,      mulch,   sap},
    {cactusman,        medium, {'P', Colour::green},      30,      mulch,   water},
    {thistleman,       medium, {'P', Colour::violet},     30,      mulch,   sap},
    {kasha,            small,  {'f', Colour::fire},       20,      putrid,  ichor},
    {kuangShi,         medium, {'Z', Colour::lightGreen}, 20,      putrid,  ichor},
    {zombi,            medium, {'Z', Colour::grey},       30,      putrid,  bile},
    {wyrdalak,         medium, {'W', Colour::red},        20,      flesh,   blood},
    {unholyRevenant,   medium, {'Z', Colour::violet},     20,      putrid,  ichor},
    {boneDemon,        large,  {'&', Colour::white},      20,      bone,    ichor},
    {dustDevil,        large,  {'&', Colour::brown},      0,       sand,    sand},
    {sicklyShadow,     medium, {'G', Colour::darkGrey},   0,       smoke,   poison},
    {deviant,          medium, {'u', Colour::brown},      30,      flesh,   blood},
    {freak,            medium, {'u', Colour::pink},       30,      flesh,   bile},
    {abomination,      large,  {'U', Colour::red},        20,      flesh,   bile},
    {decayedBeast,     large,  {'Q', Colour::green},      20,      putrid,  bile},
    {blackHorror,      large,  {'H', Colour::darkGrey},   10,      flesh,   ichor},
    {whiteHorror,      large,  {'H', Colour::white},      10,      flesh,   ichor},
    {dustSoldier,      medium, {'h', Colour::yellow},     10,      sand,    sand},
    {boilerman,        medium, {'R', Colour::red},        30,      iron,    water},
    {mimic,            medium, {'m', Colour::white},      0,       steel,   blood},
    {morlock,          medium, {'M', Colour::grey},       0,       flesh,   blood},
    {morlockFighter,   medium, {'M', Colour::red},        0,       flesh,   blood},
    {morlockCook,      medium, {'M', Colour::white},      0,       flesh,   blood},
    {morlockThrummer,  medium, {'M', Colour::lightBlue},  0,       flesh,   blood},
    {morlockChieftan,  medium, {'M', Colour::indigo},     0,       flesh,   blood},
    {bronzeSoldier,    medium, {'R', Colour::orange},     20,      bronze,  oil},
    {tinSoldier,       medium, {'R', Colour::silver},     20,      tin,     oil},
    {clockworkSoldier, medium, {'R', Colour::yellow},     20,      copper,  oil},
    {steelSoldier,     medium, {'R', Colour::lightBlue},  20,      steel,   oil},
    {ironGiant,        huge,   {'R', Colour::grey},       20,      iron,    oil},
    {acidWorm,         medium, {'w', Colour::green},      20,      flesh,   bile},
    {acidSlug,         medium, {'w', Colour::yellow},     20,      flesh,   bile},
    {acidLeech,        tiny,   {'w', Colour::red},        20,      flesh,   poison},
    {scarecrow,        medium, {'&', Colour::yellow},     20,      straw,   straw},
    {blackDoll,        small,  {'&', Colour::darkGrey},   20,      cotton,  ichor},
    {ragDoll,          small,  {'&', Colour::red},        20,      cotton,  straw},
    {laceDoll,         small,  {'&', Colour::silver},     20,      cotton,  ichor},
    {deadToy,          tiny,   {'&', Colour::blue},       20,      wood,    straw},
    {taheen,           medium, {'h', Colour::indigo},     20,      flesh,   blood},
    {slowMutant,       medium, {'u', Colour::lightGreen}, 30,      flesh,   bile},
    {lobstrosity,      small,  {'c', Colour::red},        60,      flesh,   ichor},
    {deepOne,          medium, {'h', Colour::green},      20,      flesh,   ichor},
    {whiteApe,         medium, {'h', Colour::white},      30,      flesh,   blood},
    {archaean,         large,  {'A', Colour::lightGreen}, 20,      flesh,   ichor},
    {shoggoth,         huge,   {'U', Colour::darkGrey},   0,       oil,     oil},
    {miGo,             large,  {'i', Colour::pink},       0,       flesh,   ichor},
    {ghoul,            medium, {'Z', Colour::brown},      20,      flesh,   bile},
    {wraith,           medium, {'G', Colour::smoke},      30,      ash,     ichor},
};
// clang-format on

} // namespace speciesBodies
