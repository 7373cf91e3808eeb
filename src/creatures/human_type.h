// The 27 types of people.
#pragma once

#include <cstdint>

#include "rules/enum_table.h"
#include "rules/image.h"

// The numbers are saved. From the librarian on they keep shops.
// clang-format off
enum class HumanType : std::int32_t {
    bandit, desperado, freebooter, outlaw, harrier, cultist, prophet,
    gunslinger, sheriff, marshal, undertaker, cardshark, maverick,
    yokel, rustic, hillbilly, redneck, scout, brave, warrior, shaman,
    librarian, bartender, salesman, pharmacist, stablehand, blackMarketDealer,
    any, // in a request: one at random, but never a keeper
};
// clang-format on

inline constexpr int NUM_HUMAN_TYPES = static_cast<int>(HumanType::any);
inline constexpr HumanType firstKeeperType = HumanType::librarian;

// Things are given by their names, and null stands for none.
struct HumanOutfit {
    const char* bow = nullptr; // comes with arrows
    const char* melee = nullptr;
    const char* clothing = nullptr;
};

struct HumanTypeInfo {
    const char* name;
    const char* femaleName; // may be null, like the two lines of speech
    int lawfulness;         // its honour, from -100 to 100
    int level;
    Colour colour;
    HumanOutfit outfit;
    const char* greeting = nullptr;
    const char* rebuff = nullptr;
};

extern const EnumTable<HumanType, HumanTypeInfo, NUM_HUMAN_TYPES> humanTypeTable;
