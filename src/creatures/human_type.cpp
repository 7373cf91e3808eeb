/*
 * Fixes what each type of person is called, their honour, level, colour and outfit, and what they
 * say. A HumanType picks its row by number, so the rows must stay in the order of the enumeration.
 * The outfits are shared constants copied into the rows, and Human::equip later turns their texts
 * into things. Speech left out of a row is null: without a greeting Human::answer says nothing,
 * and a missing rebuff is replaced there by a stock sentence.
 */
#include "creatures/human_type.h"

namespace {

// Each field defaults to null, so equip hands out nothing, not even arrows.
constexpr HumanOutfit nothing;
// The hat is worn from the start, while the hammer is only carried until drawWeapon wields it.
constexpr HumanOutfit mourner{.melee = "a carpentry hammer", .clothing = "a stovepipe hat"};
constexpr HumanOutfit gambler{.melee = "a stiletto", .clothing = "a shabby suit"};
constexpr HumanOutfit farmer{.melee = "a pitchfork", .clothing = "a pair of overalls"};
// Naming a bow is enough to bring arrows as well. The tomahawk matters because drawWeapon
// considers melee things only.
constexpr HumanOutfit archer{.bow = "a long bow", .melee = "a tomahawk"};
// Shared by all the shopkeeping rows, from the librarian to the black-market dealer.
constexpr HumanOutfit keeper{.melee = "an axe"};

} // namespace

// clang-format off
constexpr EnumTable<HumanType, HumanTypeInfo, NUM_HUMAN_TYPES> humanTypeTable = {{
    // name                 female name   law   level  colour            outfit   greeting, rebuff
    {"bandit",              nullptr,      -33,  1,     Colour::green,    nothing},
    {"desperado",           nullptr,      -33,  2,     Colour::green,    nothing},
    {"freebooter",          nullptr,      -50,  3,     Colour::green,    nothing},
    {"outlaw",              nullptr,      -50,  4,     Colour::green,    nothing},
    {"harrier",             nullptr,      -100, 5,     Colour::green,    nothing},
    {"cultist",             nullptr,      -50,  3,     Colour::grey,     nothing},
    {"prophet",             nullptr,      -50,  5,     Colour::grey,     nothing},
    {"gunslinger",          nullptr,      100,  8,     Colour::silver,   nothing},
    {"sheriff",             nullptr,      100,  5,     Colour::yellow,   nothing},
    {"marshal",             nullptr,      100,  5,     Colour::yellow,   nothing},
    {"undertaker",          nullptr,      0,    2,     Colour::darkGrey, mourner},
    {"cardshark",           nullptr,      -25,  5,     Colour::silver,   gambler},
    {"maverick",            nullptr,      -25,  5,     Colour::silver,   gambler},
    {"yokel",               nullptr,      0,    1,     Colour::red,      farmer},
    {"rustic",              nullptr,      0,    2,     Colour::red,      farmer},
    {"hillbilly",           nullptr,      0,    3,     Colour::red,      farmer},
    {"redneck",             nullptr,      0,    4,     Colour::red,      farmer},
    {"scout",               nullptr,      33,   1,     Colour::indigo,   archer},
    {"brave",               nullptr,      33,   1,     Colour::indigo,   archer},
    {"warrior",             "hunter",     33,   3,     Colour::indigo,   archer},
    {"shaman",              nullptr,      50,   4,     Colour::indigo,   archer},
    {"librarian",           nullptr,      50,   4,     Colour::white,    keeper,  "Shh!", "I told you: Shh!"},
    {"bartender",           "barmaid",    33,   5,     Colour::white,    keeper,  "What'll it be?",
                                                                                  "I think you've had enough to drink!"},
    {"salesman",            "saleswoman", 50,   4,     Colour::white,    keeper},
    {"pharmacist",          nullptr,      50,   4,     Colour::white,    keeper},
    {"stablehand",          nullptr,      50,   4,     Colour::white,    keeper,
                                                       "There's no better transport than a sturdy horse."},
    {"black-market dealer", nullptr,      -50,  6,     Colour::white,    keeper},
}};
// clang-format on
