// What each species is called, how it sounds and who can understand it.
#pragma once

#include "rules/species.h"

namespace speciesVoices {

// One species to a row, filled in by position in the table below, so the order of these fields is
// also the order of its columns. Swapping two of the names here would still compile, since all
// four are const char*, and would silently exchange those columns in every row. The table has room
// for exactly NUM_SPECIES rows: one too many does not compile, but one too few does. The last
// element is then zeroed, with null even for its name.
struct Row {
    // Nothing in this header compares this with the position of the row, or looks for a second row
    // with the same value, so a row that is misplaced or entered twice still compiles. Code that
    // uses a species number as an index into the table relies on the two agreeing, so a new row
    // must stand where its number says.
    Species species;
    // The general word, and the only one of the four that every row gives, so it is there to fall
    // back on when a more special word is missing. It is in lower case and has no article. It can
    // differ from the enumerator by more than spaces, as with "mi-go" for miGo, so neither can be
    // derived from the other.
    const char* name;
    // An entry of {} makes this a null pointer and not an empty string, so it has to be tested
    // before it is used as text. Null says only that there is no special word, not that the
    // species has no males: the dog has null here.
    const char* maleName;
    // Missing independently of the male word, so each needs its own test. The wolf has null for
    // the male and "she-wolf" here, the duck has "drake" and null here, and the horse has both
    // "stallion" and "mare". For the cow only the bull has a word of its own, and the general word
    // serves for the female.
    const char* femaleName;
    // One word for the young of either sex. It does not identify the species: "cub" serves the
    // grizzly bear, the black bear and the cougar, and "calf" both the cow and the buffalo. Each
    // row with a male or a female word has one for the young too, but not the other way round: the
    // dog has only "puppy".
    const char* youngName;
    // Independent of whether the creature can be understood. The tarantula is silent and yet has a
    // level of 8, while the black horror hisses and has never. Nor does the sound settle the
    // skill: cat and kasha both meow, but one goes with animalEmpathy and the other with faith.
    // Even speech is no guarantee of a free pass, as the deep one speaks and still asks for
    // research at 2.
    Sound sound;
    // Where this is none, the level beside it is either 0, as for the human, or never, as for the
    // triffid. So none alone does not tell whether everyone understands the creature or nobody
    // does, and the level has to be read as well. A row with none and a level in between would
    // name a requirement without a skill to meet it.
    Skill understandingSkill;
    // The level that goes with the skill in the same row. Apart from never, the values run from 0
    // to 9, the highest being that of the abomination. A 0 can stand beside a real skill, as in
    // the row of the lobstrosity with animalEmpathy, so it must not be taken to mean that the
    // skill is none.
    int understandingLevel;
};

// A fixed saying for one species, kept apart from Row because few species have one. The table
// takes its length from its entries, so a line can be added without changing a count.
struct Line {
    // The key to search by, since the position means nothing here: the first line belongs to
    // meggieBear, but the first row of the other table to human. A search must allow for finding
    // nothing, and no species has more than one line at present.
    Species species;
    // The bare words, without quotation marks or the name of the speaker. Unlike the optional
    // names in Row, this is not null in any entry.
    const char* text;
};

using enum Species;
using enum Sound;
using enum Skill;

// Stands in the same column as the real levels, far above the highest of them, which is 9. A plain
// comparison with a creature's level thus needs no special case, as long as no skill can reach 99.
// The using declarations above bring all their enumerators into this namespace, so an enumerator
// called never in one of those three types would clash with this name.
inline constexpr int never = 99;

// clang-format off
inline constexpr Row rows[NUM_SPECIES] = {
    // species         name                 male          female        young         sound   understood with at
    {human,            "human",             "man",        "woman",      "child",      speech, none,           0},
    {bicycle,          "bicycle",           {},           {},           {},           speech, none,           0},
    {mechanicalBull,   "mechanical bull",   {},           {},           {},           speech, none,           0},
    {cat,              "cat",               "tomcat",     {},           "kitten",     meow,   animalEmpathy,  4},
    {dog,              "dog",               {},           {},           "puppy",      bark,   animalEmpathy,  2},
    {cow,              "cow",               "bull",       {},           "calf",       moo,    animalEmpathy,  3},
    {horse,            "horse",             "stallion",   "mare",       "foal",       neigh,  animalEmpathy,  3},
    {pig,              "pig",               "boar",       "sow",        "piglet",     oink,   animalEmpathy,  2},
    {chicken,          "chicken",           "rooster",    "hen",        "chick",      cluck,  animalEmpathy,  4},
    {sheep,            "sheep",             "ram",        "ewe",        "lamb",       baa,    animalEmpathy,  3},
    {deer,             "deer",              "stag",       "doe",        "fawn",       bleat,  animalEmpathy,  3},
    {duck,             "duck",              "drake",      {},           "duckling",   quack,  animalEmpathy,  4},
    {goat,             "goat",              "billy goat", "nanny goat", "kid",        bleat,  animalEmpathy,  3},
    {buffalo,          "buffalo",           {},           {},           "calf",       moo,    animalEmpathy,  4},
    {grizzlyBear,      "grizzly bear",      {},           {},           "cub",        roar,   animalEmpathy,  5},
    {blackBear,        "black bear",        {},           {},           "cub",        growl,  animalEmpathy,  4},
    {meggieBear,       "meggie bear",       "gruffie",    "bear queen", "meggie cub", growl,  animalEmpathy,  1},
    {cougar,           "cougar",            {},           {},           "cub",        roar,   animalEmpathy,  5},
    {python,           "python",            {},           {},           {},           hiss,   animalEmpathy,  6},
    {rattlesnake,      "rattlesnake",       {},           {},           {},           hiss,   animalEmpathy,  6},
    {wolf,             "wolf",              {},           "she-wolf",   "pup",        howl,   animalEmpathy,  4},
    {coyote,           "coyote",            {},           {},           "pup",        howl,   animalEmpathy,  3},
    {eagle,            "eagle",             {},           {},           "eaglet",     squawk, animalEmpathy,  5},
    {vulture,          "vulture",           {},           {},           {},           squawk, animalEmpathy,  4},
    {crow,             "crow",              {},           {},           {},           squawk, animalEmpathy,  2},
    {wolverine,        "wolverine",         {},           {},           "kit",        growl,  animalEmpathy,  6},
    {rat,              "rat",               {},           {},           {},           squeak, animalEmpathy,  1},
    {pigeon,           "pigeon",            {},           {},           "squab",      coo,    animalEmpathy,  2},
    {seagull,          "seagull",           {},           {},           {},           squawk, animalEmpathy,  3},
    {iguana,           "iguana",            {},           {},           {},           hiss,   animalEmpathy,  5},
    {crocodile,        "crocodile",         {},           {},           {},           hiss,   animalEmpathy,  7},
    {gilaMonster,      "gila monster",      {},           {},           {},           hiss,   animalEmpathy,  6},
    {tarantula,        "tarantula",         {},           {},           {},           silent, animalEmpathy,  8},
    {scorpion,         "scorpion",          {},           {},           {},           click,  animalEmpathy,  8},
    {porcupine,        "porcupine",         {},           {},           {},           squeak, animalEmpathy,  3},
    {armadillo,        "armadillo",         {},           {},           {},           squeak, animalEmpathy,  3},
    {rabbit,           "rabbit",            {},           {},           "bunny",      squeak, animalEmpathy,  1},
    {skunk,            "skunk",             {},           {},           "kit",        hiss,   animalEmpathy,  3},
    {triffid,          "triffid",           {},           {},           {},           silent, none,           never},
    {venusaur,         "venusaur",          {},           {},           {},           silent, none,           never},
    {cactusman,        "cactusman",         {},           {},           {},           silent, none,           never},
    {thistleman,       "thistleman",        {},           {},           {},           silent, none,           never},
    {kasha,            "kasha",             {},           {},           {},           meow,   faith,          3},
    {kuangShi,         "kuang shi",         {},           {},           {},           hiss,   faith,          4},
    {zombi,            "zombi",             {},           {},           {},           growl,  faith,          2},
    {wyrdalak,         "wyrdalak",          {},           {},           {},           speech, none,           0},
    {unholyRevenant,   "unholy revenant",   {},           {},           {},           howl,   faith,          5},
    {boneDemon,        "bone demon",        {},           {},           {},           click,  faith,          6},
    {dustDevil,        "dust devil",        {},           {},           {},           silent, animalEmpathy,  never},
    {sicklyShadow,     "sickly shadow",     {},           {},           {},           silent, faith,          4},
    {deviant,          "deviant",           {},           {},           {},           speech, none,           0},
    {freak,            "freak",             {},           {},           {},           speech, none,           0},
    {abomination,      "abomination",       {},           {},           {},           roar,   animalEmpathy,  9},
    {decayedBeast,     "decayed beast",     {},           {},           {},           growl,  animalEmpathy,  8},
    {blackHorror,      "black horror",      {},           {},           {},           hiss,   animalEmpathy,  never},
    {whiteHorror,      "white horror",      {},           {},           {},           howl,   animalEmpathy,  never},
    {dustSoldier,      "dust soldier",      {},           {},           {},           speech, none,           0},
    {boilerman,        "boilerman",         {},           {},           {},           pipe,   mechanics,      2},
    {mimic,            "mimic",             {},           {},           {},           speech, none,           0},
    {morlock,          "morlock",           {},           {},           {},           speech, none,           0},
    {morlockFighter,   "morlock fighter",   {},           {},           {},           speech, none,           0},
    {morlockCook,      "morlock cook",      {},           {},           {},           speech, none,           0},
    {morlockThrummer,  "morlock thrummer",  {},           {},           {},           speech, none,           0},
    {morlockChieftan,  "morlock chieftan",  {},           {},           {},           speech, none,           0},
    {bronzeSoldier,    "bronze soldier",    {},           {},           {},           speech, none,           0},
    {tinSoldier,       "tin soldier",       {},           {},           {},           speech, none,           0},
    {clockworkSoldier, "clockwork soldier", {},           {},           {},           click,  mechanics,      1},
    {steelSoldier,     "steel soldier",     {},           {},           {},           speech, none,           0},
    {ironGiant,        "iron giant",        {},           {},           {},           speech, none,           0},
    {acidWorm,         "acid worm",         {},           {},           {},           silent, animalEmpathy,  never},
    {acidSlug,         "acid slug",         {},           {},           {},           silent, animalEmpathy,  never},
    {acidLeech,        "acid leech",        {},           {},           {},           silent, animalEmpathy,  never},
    {scarecrow,        "scarecrow",         {},           {},           {},           silent, none,           never},
    {blackDoll,        "black doll",        {},           {},           {},           speech, research,       0},
    {ragDoll,          "rag doll",          {},           {},           {},           speech, research,       0},
    {laceDoll,         "lace doll",         {},           {},           {},           speech, research,       0},
    {deadToy,          "dead toy",          {},           {},           {},           speech, research,       0},
    {taheen,           "taheen",            {},           {},           {},           squawk, none,           0},
    {slowMutant,       "slow mutant",       {},           {},           {},           growl,  none,           0},
    {lobstrosity,      "lobstrosity",       {},           {},           {},           click,  animalEmpathy,  0},
    {deepOne,          "deep one",          {},           {},           {},           speech, research,       2},
    {whiteApe,         "white ape",         {},           {},           {},           roar,   animalEmpathy,  4},
    {archaean,         "archaean",          {},           {},           {},           pipe,   research,       0},
    {shoggoth,         "shoggoth",          {},           {},           {},           howl,   research,       0},
    {miGo,             "mi-go",             {},           {},           {},           buzz,   research,       0},
    {ghoul,            "ghoul",             {},           {},           {},           growl,  research,       2},
    {wraith,           "wraith",            {},           {},           {},           howl,   animalEmpathy,  0},
};
// clang-format on

// clang-format off
inline constexpr Line lines[] = {
    // species    says
    {meggieBear,  "Pleased to meet you!"},
    {blackDoll,   "En effet, absolument la fin."},
    {ragDoll,     "There's no going to town in a bathtub."},
    {laceDoll,    "Short sheets make the bed look longer."},
    {deadToy,     "Turnips are turnips, and prunes are prunes."},
    {taheen,      "Have you found Algul Siento?"},
    {lobstrosity, "Did-a-chick!"},
    {archaean,    "Beware the Shoggoth!"},
    {shoggoth,    "Tekeli-li! Tekeli-li!"},
};
// clang-format on

} // namespace speciesVoices
