// What things, creatures and the ground are made of.
#pragma once

#include <cstdint>

#include "rules/enum_table.h"
#include "rules/food_class.h"
#include "rules/image.h"

// Gives each material a fixed number and a row of properties, from its name and phase to the diets
// it suits. The number does two jobs: it is what the loaders read from saved data, and it is the
// index into materialTable, so the enum and the table must keep the same order. A property is
// looked up by indexing the table with the id, as materialAdjective and isLiquid do. The id none
// stands after the last row, so whoever takes a material from loadMaterialOrNone must rule it out
// before looking anything up.
class Reader;

// The numbers are saved.
enum class Material : std::int32_t {
    // Row 0 of materialTable, and the only gas.
    smoke = 0,
    // From here to sulphur, 1 to 6, the rows are loose matter.
    grass = 1,
    snow = 2,
    dirt = 3,
    sand = 4,
    ash = 5,
    sulphur = 6,
    // Water to triffidOil, 7 to 12, have Phase::liquid; these are the ones for which isLiquid
    // answers true.
    water = 7,
    blood = 8,
    milk = 9,
    acid = 10,
    poison = 11,
    triffidOil = 12,
    // Oil to vomit, 13 to 17, are thick liquids, so isLiquid answers false for them.
    oil = 13,
    sap = 14,
    bile = 15,
    ichor = 16,
    vomit = 17,
    // From here to glass the rows are solid. Flesh and bone carry all three flesh bits, so a diet
    // with just one of meat, predatorMeat or carrion already matches them.
    flesh = 18,
    putrid = 19,
    bone = 20,
    ice = 21,
    brick = 22,
    stone = 23,
    bluestone = 24,
    wood = 25,
    straw = 26,
    clay = 27,
    coal = 28,
    mulch = 29,
    // Cotton to paper, 30 to 34, share the food class cloth, so a diet with that bit takes in
    // leather and paper too.
    cotton = 30,
    wool = 31,
    leather = 32,
    fur = 33,
    paper = 34,
    rubber = 35,
    bronze = 36,
    copper = 37,
    tin = 38,
    iron = 39,
    steel = 40,
    gold = 41,
    silver = 42,
    ruby = 43,
    emerald = 44,
    glass = 45,
    none = 46, // has no row
};

// The 46 materials before none have the numbers 0 to 45, so the number of none is also their
// count. A new material goes in at 46, with none moved up by one and a row added at the end of the
// table. If the row is forgotten the table still compiles, but its last row is zeroed and has a
// null name.
inline constexpr int NUM_MATERIALS = static_cast<int>(Material::none);

// A thickLiquid is a phase of its own and does not count as liquid in a comparison.
enum class Phase { solid, liquid, loose, thickLiquid, gas };

struct MaterialInfo {
    const char* name;
    const char* adjective; // null where the name serves as one
    // Water is 100. Body weights in sizeTable are hundredths of this figure: a medium body has
    // 500, so one of flesh, density 125, weighs 500 * 125 / 100 = 625.
    int density;
    Phase phase;
    // A set of bits, compared with a diet by the bits they share; with FoodClass::none there is no
    // bit to share.
    FoodClasses foodClasses;
    // May be one of the flickering colours, as it is for water.
    Colour colour;
    // Stated for each material because density does not decide it: wood floats at 150, leather
    // does not at 70.
    bool floats;
};

// clang-format off
inline constexpr EnumTable<Material, MaterialInfo, NUM_MATERIALS> materialTable = {{
    // name         adjective     density  phase               food classes          colour              floats
    {"smoke",       nullptr,      20,      Phase::gas,         FoodClass::none,      Colour::silver,     true},
    {"grass",       nullptr,      50,      Phase::loose,       FoodClass::grass,     Colour::green,      true},
    {"snow",        nullptr,      100,     Phase::loose,       FoodClass::none,      Colour::white,      true},
    {"dirt",        "earthen",    75,      Phase::loose,       FoodClass::none,      Colour::brown,      false},
    {"sand",        nullptr,      100,     Phase::loose,       FoodClass::none,      Colour::yellow,     false},
    {"ash",         nullptr,      50,      Phase::loose,       FoodClass::none,      Colour::grey,       true},
    {"sulphur",     "sulphurous", 50,      Phase::loose,       FoodClass::none,      Colour::orange,     false},
    {"water",       nullptr,      100,     Phase::liquid,      FoodClass::meat,      Colour::water,      true},
    {"blood",       nullptr,      100,     Phase::liquid,      FoodClass::sweet,     Colour::red,        true},
    {"milk",        nullptr,      100,     Phase::liquid,      FoodClass::fruit,     Colour::white,      true},
    {"acid",        "acidic",     100,     Phase::liquid,      FoodClass::bread,     Colour::green,      false},
    {"poison",      "poisonous",  100,     Phase::liquid,      FoodClass::bread,     Colour::orange,     false},
    {"triffid oil", nullptr,      100,     Phase::liquid,      FoodClass::vegetable, Colour::green,      true},
    {"oil",         nullptr,      90,      Phase::thickLiquid, FoodClass::vegetable, Colour::darkGrey,   true},
    {"sap",         nullptr,      85,      Phase::thickLiquid, FoodClass::none,      Colour::brown,      true},
    {"bile",        nullptr,      85,      Phase::thickLiquid, FoodClass::carrion,   Colour::yellow,     true},
    {"ichor",       nullptr,      85,      Phase::thickLiquid, FoodClass::carrion,   Colour::lightGreen, true},
    {"vomit",       nullptr,      80,      Phase::thickLiquid, FoodClass::carrion,   Colour::brown,      true},
    {"flesh",       nullptr,      125,     Phase::solid,       FoodClass::anyFlesh,  Colour::brown,      true},
    {"putrid",      nullptr,      125,     Phase::solid,       FoodClass::carrion,   Colour::green,      true},
    {"bone",        nullptr,      125,     Phase::solid,       FoodClass::anyFlesh,  Colour::silver,     false},
    {"ice",         nullptr,      95,      Phase::solid,       FoodClass::none,      Colour::white,      true},
    {"brick",       nullptr,      180,     Phase::solid,       FoodClass::none,      Colour::grey,       false},
    {"stone",       nullptr,      200,     Phase::solid,       FoodClass::none,      Colour::silver,     false},
    {"bluestone",   nullptr,      200,     Phase::solid,       FoodClass::none,      Colour::darkGrey,   false},
    {"wood",        "wooden",     150,     Phase::solid,       FoodClass::wood,      Colour::brown,      true},
    {"straw",       nullptr,      40,      Phase::solid,       FoodClass::grass,     Colour::yellow,     true},
    {"clay",        nullptr,      100,     Phase::solid,       FoodClass::none,      Colour::brown,      false},
    {"coal",        nullptr,      100,     Phase::solid,       FoodClass::none,      Colour::darkGrey,   false},
    {"mulch",       nullptr,      50,      Phase::solid,       FoodClass::grass,     Colour::green,      true},
    {"cotton",      nullptr,      60,      Phase::solid,       FoodClass::cloth,     Colour::blue,       true},
    {"wool",        "woolen",     80,      Phase::solid,       FoodClass::cloth,     Colour::silver,     true},
    {"leather",     nullptr,      70,      Phase::solid,       FoodClass::cloth,     Colour::brown,      false},
    {"fur",         nullptr,      80,      Phase::solid,       FoodClass::cloth,     Colour::orange,     true},
    {"paper",       nullptr,      60,      Phase::solid,       FoodClass::cloth,     Colour::silver,     true},
    {"rubber",      nullptr,      120,     Phase::solid,       FoodClass::none,      Colour::darkGrey,   false},
    {"bronze",      nullptr,      220,     Phase::solid,       FoodClass::none,      Colour::orange,     false},
    {"copper",      nullptr,      200,     Phase::solid,       FoodClass::none,      Colour::orange,     false},
    {"tin",         nullptr,      190,     Phase::solid,       FoodClass::none,      Colour::silver,     false},
    {"iron",        nullptr,      230,     Phase::solid,       FoodClass::none,      Colour::darkGrey,   false},
    {"steel",       nullptr,      200,     Phase::solid,       FoodClass::none,      Colour::grey,       false},
    {"gold",        nullptr,      250,     Phase::solid,       FoodClass::none,      Colour::yellow,     false},
    {"silver",      nullptr,      220,     Phase::solid,       FoodClass::none,      Colour::white,      false},
    {"ruby",        nullptr,      80,      Phase::solid,       FoodClass::none,      Colour::red,        false},
    {"emerald",     nullptr,      80,      Phase::solid,       FoodClass::none,      Colour::green,      false},
    {"glass",       nullptr,      70,      Phase::solid,       FoodClass::none,      Colour::white,      false},
}};
// clang-format on

// The word that stands before a noun: "wooden", "steel".
constexpr const char* materialAdjective(Material material) {
    // The id none would ask for row 46, one past the last, which the assertion in EnumTable rules
    // out.
    const MaterialInfo& info = materialTable[material];
    // For wood this gives its own adjective, "wooden"; steel has null there and falls back on its
    // name.
    return info.adjective ? info.adjective : info.name;
}

constexpr bool isLiquid(Material material) {
    return materialTable[material].phase == Phase::liquid;
}

// Stored as an int32.
Material loadMaterial(Reader& in);
// Accepts 0 to 46, where loadMaterial stops at 45.
Material loadMaterialOrNone(Reader& in);

// Stored as one byte.
Material loadMaterialByte(Reader& in);
