// The kinds of creature, and everything that is the same for all of a kind.
#pragma once

#include <cstdint>

#include "rules/combat_values.h"
#include "rules/enum_table.h"
#include "rules/food_class.h"
#include "rules/image.h"
#include "rules/material.h"
#include "rules/natural_attack.h"
#include "rules/size_class.h"
#include "rules/skill.h"
#include "rules/stats.h"
#include "rules/terrain.h"

// The numbers are saved.
enum class Species : std::int32_t {
    human = 0,
    bicycle = 1,
    mechanicalBull = 2,
    cat = 3,
    dog = 4,
    cow = 5,
    horse = 6,
    pig = 7,
    chicken = 8,
    sheep = 9,
    deer = 10,
    duck = 11,
    goat = 12,
    buffalo = 13,
    grizzlyBear = 14,
    blackBear = 15,
    meggieBear = 16,
    cougar = 17,
    python = 18,
    rattlesnake = 19,
    wolf = 20,
    coyote = 21,
    eagle = 22,
    vulture = 23,
    crow = 24,
    wolverine = 25,
    rat = 26,
    pigeon = 27,
    seagull = 28,
    iguana = 29,
    crocodile = 30,
    gilaMonster = 31,
    tarantula = 32,
    scorpion = 33,
    porcupine = 34,
    armadillo = 35,
    rabbit = 36,
    skunk = 37,
    triffid = 38,
    venusaur = 39,
    cactusman = 40,
    thistleman = 41,
    kasha = 42,
    kuangShi = 43,
    zombi = 44,
    wyrdalak = 45,
    unholyRevenant = 46,
    boneDemon = 47,
    dustDevil = 48,
    sicklyShadow = 49,
    deviant = 50,
    freak = 51,
    abomination = 52,
    decayedBeast = 53,
    blackHorror = 54,
    whiteHorror = 55,
    dustSoldier = 56,
    boilerman = 57,
    mimic = 58,
    morlock = 59,
    morlockFighter = 60,
    morlockCook = 61,
    morlockThrummer = 62,
    morlockChieftan = 63,
    bronzeSoldier = 64,
    tinSoldier = 65,
    clockworkSoldier = 66,
    steelSoldier = 67,
    ironGiant = 68,
    acidWorm = 69,
    acidSlug = 70,
    acidLeech = 71,
    scarecrow = 72,
    blackDoll = 73,
    ragDoll = 74,
    laceDoll = 75,
    deadToy = 76,
    taheen = 77,
    slowMutant = 78,
    lobstrosity = 79,
    deepOne = 80,
    whiteApe = 81,
    archaean = 82,
    shoggoth = 83,
    miGo = 84,
    ghoul = 85,
    wraith = 86,
    crInvalid = 87, // has no row: not chosen yet
};

inline constexpr Species crInvalid = Species::crInvalid;
inline constexpr int NUM_SPECIES = static_cast<int>(crInvalid);

using Habitats = std::uint32_t;

// The places and the company that a species is found in. Levels ask for the wilderness, the sewers, the mines or any.
namespace Habitat {
enum Bits : Habitats {
    none = 0,
    mines = 0x8,
    tombs = 0x10,
    sewers = 0x40,
    machines = 0x1000000,
    spirits = 0x2000000,
    mutants = 0x4000000,
    undead = 0x10000000,
    wilderness = 0x20000000,
    any = 0xffffffff, // in a request: also the species that have no habitat
};
} // namespace Habitat

enum class Sound : std::int32_t {
    silent,
    speech,
    bark,
    meow,
    howl,
    moo,
    neigh,
    oink,
    baa,
    bleat,
    cluck,
    squeak,
    quack,
    coo,
    squawk,
    hiss,
    roar,
    growl,
    buzz,
    pipe,
    click,
};

inline constexpr int NUM_SOUNDS = 21;

inline constexpr EnumTable<Sound, const char*, NUM_SOUNDS> creatureSounds = {
    {nullptr,    nullptr,  "#bark~",  "#meow~",  "#howl~",   "#moo~",   "#neigh~",
     "#oink~",   "#baa~",  "#bleet~", "#cluck~", "#squeek~", "#quack~", "#coo~",
     "#squawk~", "#hiss~", "#roar~",  "#growl~", "#buzz~",   "#pipe~",  "#click~"}};

struct SpeciesInfo {
    const char* name;
    const char* maleName; // these three may be null
    const char* femaleName;
    const char* youngName;
    int minimumLevel; // of the requests that may choose it
    Sound sound;
    Skill understandingSkill; // a listener needs this skill, which may be none,
    int understandingLevel;   // at this level
    StatBlock stats;
    const CombatValues* naturalDefence; // may be null
    NaturalAttacks attackMask;
    int attackAmount;
    Element attackElement;
    int elementPercent;
    SizeClass size;
    Image image;
    int corpseChance; // percent
    Material material;
    Material blood;
    Terrain region;
    Habitats habitats;
    FoodClasses diet;
    const char* speech; // what it says when chatted to; may be null

    // Whether a request for a creature may choose it. A region of `any` is a wildcard in the request only.
    constexpr bool qualifies(Habitats askedHabitats, int askedLevel, Terrain askedRegion) const {
        return minimumLevel <= askedLevel && (askedHabitats == Habitat::any || (habitats & askedHabitats) != 0) &&
               (askedRegion == Terrain::any || region == askedRegion);
    }
};

using SpeciesTable = EnumTable<Species, SpeciesInfo, NUM_SPECIES>;
extern const SpeciesTable speciesTable;

// Stored as an int32; never crInvalid.
Species loadSpecies(Reader& in);
