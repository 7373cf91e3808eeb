// How each species fights. For scale: a new character has attributes of about 5 and 18 hit points, and deals
// about 8 with a blow.
#pragma once

#include "rules/species.h"
#include "rules/species/natural_defences.h"

namespace speciesCombat {

// Holds the fighting columns, one row per species, which joinRows copies into SpeciesInfo under
// longer names: defence becomes naturalDefence, attacks becomes attackMask, and the last three
// become attackAmount, attackElement and elementPercent. A row describes a creature's own body:
// its stats, what protects it, and a set of attacks that share one amount, one element and one
// percentage. Values are matched to fields by position, so the columns must stay in the order
// declared here. The using lines and the aliases after the struct exist to keep the rows short.
struct Row {
    // Lets rowOf prove that the row stands at its own index; wolf must be at 20, for example. It
    // says nothing about the numbers beside it, so two rows whose stats were exchanged would still
    // pass.
    Species species;
    // Eight attributes and then hit points, in the order of the column heads. They are all plain
    // numbers filled by position, so two in the wrong order still compile; count the columns when
    // editing. Human has 5 in every attribute and 18 hit points, the same as the new character
    // described above, and so serves as the yardstick. Attributes are not capped at 10 or so:
    // shoggoth has 30 and 22 in its third and fourth columns. Hit points run from 2 for pigeon to
    // 68 for ironGiant.
    StatBlock stats;
    // A pointer to a shared set of values, not a copy. The five rows from scarecrow to deadToy all
    // point to stuffing, so a change to it changes all of them; to alter one species alone, give
    // it a set of its own. It is null for whiteApe, archaean and miGo, so code that reads
    // naturalDefence must test it first. As the joined table is a constant expression, whatever is
    // pointed to must have static storage.
    const CombatValues* defence;
    // A set of flags joined with |, so the order in which they are written makes no difference.
    // Every row has at least one and none has more than three. Adding an attack does not add an
    // amount or an element for it: boilerman's hit and spray both come under the same 4 and burn.
    NaturalAttacks attacks;
    // Read it against the hit points above: ironGiant's 14 is most of the 18 that a new character
    // has, while pigeon, armadillo and rabbit have 1. It applies to the whole set of attacks, so a
    // stronger bite also means a stronger claw.
    int amount;
    // Most rows are physical. The others are marked by how the creature hurts, not by which attack
    // it uses: a bite is physical for wolf, poison for rattlesnake and burn for acidWorm.
    Element element;
    // Ranges from 30, for duck, rat and rabbit, to 100. It is an int like amount, two fields
    // earlier, so exchanging the two would compile: rattlesnake's 5 and 80 would become 80 and 5.
    int percent;
};

using enum Species;
using namespace NaturalAttack;
using namespace NaturalDefence;

// The elements are named one at a time because `using enum Element` would also declare
// Element::choke in this namespace. That would hide the attack called choke, and `hit | kick |
// choke` would then refer to the element.
inline constexpr Element physical = Element::physical;
// Used by morlockThrummer alone, for both its hit and its touch.
inline constexpr Element electric = Element::electric;
// Covers heat and acid alike: kasha and boilerman have it, and so do acidWorm, acidSlug and
// acidLeech.
inline constexpr Element burn = Element::burn;
// An element here, but a material in bodies.h, where it is the blood of sicklyShadow and
// acidLeech. The two tables have separate namespaces, so the names do not collide.
inline constexpr Element poison = Element::poison;
// Element::choke under another name, so that it cannot be confused with the choke in the attacks
// column. Skunk is the one row that has it, with spray.
inline constexpr Element stench = Element::choke;

// clang-format off
inline constexpr Row rows[NUM_SPECIES] = {
    // species          co  pe  st  to  wi  kn  cn  sp  hp   defence     attacks              amount element   %
    {human,            { 5,  5,  5,  5,  5,  5,  5,  5, 18}, &skin,      hit | kick | choke,  2,     physical, 50},
    {bicycle,          { 5,  5,  7,  5,  5,  2,  5,  6, 18}, &machine,   hit,                 2,     physical, 50},
    {mechanicalBull,   { 5,  5,  7,  5,  5,  2,  5,  6, 18}, &machine,   hit | kick | gore,   8,     physical, 100},
    {cat,              { 5,  5,  3,  3,  4,  5,  5,  6,  9}, &skin,      claw | bite,         2,     physical, 50},
    {dog,              { 5,  7,  4,  4,  4,  4,  4,  6, 12}, &skin,      bite,                4,     physical, 60},
    {cow,              { 3,  3,  8,  7,  2,  2,  2,  4, 28}, &skin,      kick | butt,         4,     physical, 50},
    {horse,            { 4,  5,  9,  7,  2,  2,  2,  6, 30}, &skin,      kick,                5,     physical, 50},
    {pig,              { 3,  4,  5,  6,  4,  4,  3,  4, 16}, &skin,      bite | butt,         3,     physical, 50},
    {chicken,          { 4,  4,  1,  2,  1,  1,  1,  5,  3}, &skin,      peck,                2,     physical, 40},
    {sheep,            { 3,  3,  4,  4,  1,  1,  2,  4, 12}, &skin,      butt,                2,     physical, 50},
    {deer,             { 7,  8,  5,  4,  2,  2,  3,  8, 14}, &skin,      kick | butt,         3,     physical, 50},
    {duck,             { 4,  5,  1,  2,  2,  2,  2,  5,  4}, &skin,      peck,                2,     physical, 30},
    {goat,             { 7,  5,  4,  5,  6,  3,  3,  5, 12}, &skin,      kick | butt,         3,     physical, 50},
    {buffalo,          { 3,  4, 12, 10,  4,  2,  2,  5, 44}, &hide,      butt | gore,         6,     physical, 80},
    {grizzlyBear,      { 5,  5, 12,  9,  6,  3,  4,  5, 42}, &hide,      claw | bite | crush, 6,     physical, 100},
    {blackBear,        { 5,  5,  8,  7,  5,  3,  4,  5, 26}, &hide,      claw | bite,         4,     physical, 90},
    {meggieBear,       { 6,  8,  7,  5,  5,  5,  6,  5, 30}, &hide,      kick | claw | bite,  8,     physical, 50},
    {cougar,           { 7,  7,  6,  5,  5,  4,  6,  7, 18}, &skin,      claw | bite,         4,     physical, 90},
    {python,           { 4,  4,  7,  5,  3,  2,  6,  3, 16}, &scales,    bite | crush,        4,     physical, 90},
    {rattlesnake,      { 6,  5,  2,  3,  3,  2,  6,  5,  7}, &scales,    bite,                5,     poison,   80},
    {wolf,             { 6,  8,  5,  5,  5,  4,  5,  6, 16}, &skin,      bite,                5,     physical, 80},
    {coyote,           { 6,  7,  4,  4,  4,  5,  4,  6, 13}, &skin,      bite,                4,     physical, 80},
    {eagle,            { 8, 10,  3,  3,  5,  3,  6,  8,  9}, &skin,      claw | peck,         3,     physical, 70},
    {vulture,          { 4,  9,  3,  4,  3,  3,  5,  5,  9}, &skin,      claw | peck,         3,     physical, 60},
    {crow,             { 6,  7,  1,  2,  4,  6,  4,  7,  3}, &skin,      peck,                2,     physical, 40},
    {wolverine,        { 6,  6,  5,  8,  9,  3,  4,  5, 16}, &skin,      claw | bite,         4,     physical, 90},
    {rat,              { 5,  5,  2,  2,  5,  5,  5,  5,  4}, &skin,      bite,                2,     poison,   30},
    {pigeon,           { 5,  5,  1,  1,  1,  2,  2,  6,  2}, &skin,      peck,                1,     physical, 50},
    {seagull,          { 6,  6,  2,  2,  4,  3,  3,  7,  4}, &skin,      peck,                2,     physical, 40},
    {iguana,           { 4,  4,  2,  4,  2,  2,  4,  4,  6}, &hide,      claw | bite,         2,     physical, 50},
    {crocodile,        { 4,  5, 10,  9,  5,  2,  7,  3, 32}, &leathery,  bite,                7,     physical, 100},
    {gilaMonster,      { 3,  4,  3,  6,  4,  2,  5,  3, 10}, &hide,      bite,                5,     poison,   100},
    {tarantula,        { 6,  4,  2,  2,  2,  1,  6,  5,  5}, &chitin,    bite,                4,     poison,   80},
    {scorpion,         { 5,  3,  2,  3,  2,  1,  5,  4,  6}, &chitin,    claw | sting,        3,     poison,   90},
    {porcupine,        { 3,  4,  3,  5,  4,  3,  3,  3,  9}, &spines,    gore,                4,     physical, 80},
    {armadillo,        { 3,  3,  3,  6,  3,  2,  3,  4,  8}, &shell,     claw,                1,     physical, 60},
    {rabbit,           { 7,  8,  1,  2,  1,  2,  2,  8,  3}, &skin,      kick | bite,         1,     physical, 30},
    {skunk,            { 5,  4,  2,  3,  6,  3,  3,  4,  6}, &skin,      spray,               3,     stench,   50},
    {triffid,          { 2,  4,  5,  5,  2,  1,  1,  2, 10}, &skin,      sting,               8,     poison,   100},
    {venusaur,         { 3,  3,  7,  6,  2,  1,  3,  2, 20}, &skin,      bite | choke,        5,     physical, 90},
    {cactusman,        { 3,  3,  7,  8,  5,  2,  4,  3, 24}, &spines,    hit | gore,          4,     physical, 90},
    {thistleman,       { 5,  4,  4,  4,  5,  2,  4,  5, 14}, &spines,    claw | gore,         3,     physical, 80},
    {kasha,            { 7,  7,  5,  4,  6,  4,  5,  6, 10}, &deathless, claw | bite,         3,     burn,     90},
    {kuangShi,         { 4,  3,  8,  7,  6,  2,  6,  4, 16}, &deathless, claw | choke,        4,     physical, 100},
    {zombi,            { 2,  2,  6,  6,  1,  1,  1,  3, 10}, &deathless, hit | bite,          3,     physical, 70},
    {wyrdalak,         { 7,  7,  8,  6,  8,  6,  6,  6, 22}, &deathless, claw | bite,         5,     physical, 100},
    {unholyRevenant,   { 6,  6,  9,  9, 10,  5,  9,  5, 30}, &deathless, hit | choke,         6,     physical, 100},
    {boneDemon,        { 7,  5, 10,  8,  8,  5,  6,  6, 34}, &deathless, claw | gore,         7,     physical, 100},
    {dustDevil,        { 5,  5,  5,  7,  4,  5,  5,  4, 27}, &deathless, hit | claw | bite,   6,     physical, 100},
    {sicklyShadow,     { 7,  6,  2,  3,  6,  4,  6,  5,  8}, &deathless, touch,               3,     poison,   90},
    {deviant,          { 5,  5,  5,  5,  3,  3,  3,  5, 15}, &skin,      hit | kick | bite,   3,     physical, 70},
    {freak,            { 6,  4,  7,  6,  3,  2,  3,  5, 20}, &skin,      hit | claw | bite,   4,     physical, 80},
    {abomination,      { 4,  4, 11,  9,  4,  1,  2,  4, 38}, &skin,      hit | spit | crush,  6,     physical, 100},
    {decayedBeast,     { 4,  5,  8,  6,  3,  1,  2,  5, 24}, &skin,      claw | bite,         5,     poison,   90},
    {blackHorror,      { 8,  8,  9,  8,  7,  4,  6,  7, 36}, &skin,      claw | bite | choke, 7,     physical, 100},
    {whiteHorror,      { 7,  6, 12, 10,  8,  4,  6,  6, 48}, &skin,      claw | bite | crush, 8,     physical, 100},
    {dustSoldier,      { 6,  5,  6,  6,  5,  4,  6,  5, 20}, &skin,      hit | kick | choke,  4,     physical, 80},
    {boilerman,        { 4,  4,  9,  8,  4,  3,  5,  4, 28}, &plating,   hit | spray,         4,     burn,     90},
    {mimic,            { 5,  5,  5,  5,  5,  5,  5,  5, 18}, &skin,      hit,                 8,     physical, 100},
    {morlock,          { 5,  4,  5,  4,  3,  3,  4,  5, 12}, &skin,      hit | kick | choke,  3,     physical, 60},
    {morlockFighter,   { 6,  4,  7,  6,  4,  3,  4,  5, 20}, &skin,      hit | kick | choke,  5,     physical, 70},
    {morlockCook,      { 4,  4,  6,  6,  3,  4,  4,  4, 16}, &skin,      hit | claw,          3,     physical, 70},
    {morlockThrummer,  { 6,  6,  5,  5,  7,  5,  7,  6, 22}, &skin,      hit | touch,         5,     electric, 80},
    {morlockChieftan,  { 7,  4,  9,  7,  6,  3,  5,  6, 30}, &skin,      hit | kick | choke,  7,     physical, 80},
    {bronzeSoldier,    { 5,  4,  8,  7,  2,  3,  5,  4, 26}, &plating,   hit | kick,          5,     physical, 90},
    {tinSoldier,       { 5,  4,  5,  4,  2,  3,  5,  5, 14}, &plating,   hit | kick,          3,     physical, 80},
    {clockworkSoldier, { 7,  6,  6,  5,  2,  4,  8,  7, 20}, &plating,   hit | claw,          4,     physical, 90},
    {steelSoldier,     { 6,  5, 10,  9,  2,  4,  6,  5, 40}, &plating,   hit | kick | crush,  8,     physical, 100},
    {ironGiant,        { 4,  4, 14, 10,  2,  5,  5,  4, 68}, &plating,   hit,                 14,    physical, 100},
    {acidWorm,         { 4,  3,  5,  5,  2,  1,  2,  4, 16}, &ooze,      bite | spit,         4,     burn,     90},
    {acidSlug,         { 2,  3,  6,  7,  2,  1,  2,  2, 24}, &ooze,      spit | touch,        5,     burn,     90},
    {acidLeech,        { 5,  4,  2,  3,  2,  1,  4,  5,  8}, &ooze,      bite | touch,        3,     burn,     80},
    {scarecrow,        { 4,  6,  5,  5,  6,  2,  8,  4, 14}, &stuffing,  hit | choke,         3,     physical, 80},
    {blackDoll,        { 8,  4,  4,  6,  6,  5,  5,  6, 10}, &stuffing,  hit,                 5,     physical, 100},
    {ragDoll,          { 6,  4,  3,  5,  5,  4,  4,  5,  7}, &stuffing,  hit,                 3,     physical, 80},
    {laceDoll,         { 7,  5,  3,  4,  6,  5,  5,  6,  8}, &stuffing,  hit | choke,         4,     physical, 90},
    {deadToy,          { 5,  3,  3,  5,  4,  3,  3,  4,  6}, &stuffing,  hit,                 2,     physical, 80},
    {taheen,           { 6,  5,  6,  6,  5,  6,  5,  6,  8}, &plating,   hit | peck,          3,     physical, 100},
    {slowMutant,       { 3,  3,  6,  6,  2,  2,  2,  3, 18}, &skin,      hit | choke,         3,     physical, 80},
    {lobstrosity,      { 4,  5,  6,  6,  3,  2,  4,  4, 16}, &skin,      claw,                4,     physical, 100},
    {deepOne,          { 6,  5,  8,  7,  6,  6,  5,  5, 26}, &gills,     claw | bite,         5,     physical, 100},
    {whiteApe,         { 7,  5,  9,  7,  4,  4,  3,  6, 28}, nullptr,    hit | bite | choke,  5,     physical, 90},
    {archaean,         { 6,  9,  9, 10,  8, 12,  9,  5, 40}, nullptr,    hit | crush,         6,     physical, 100},
    {shoggoth,         { 3,  6, 30, 22,  5,  4,  5,  6, 60}, &ooze,      hit | spit | crush,  5,     physical, 100},
    {miGo,             { 7,  6,  5,  5,  6,  6,  6,  8, 12}, nullptr,    hit | claw,          5,     physical, 100},
    {ghoul,            { 6,  6,  6,  6,  4,  4,  4,  5, 14}, &deathless, claw | bite,         4,     physical, 90},
    {wraith,           { 5,  7,  7,  5,  7,  7,  5,  5, 30}, &ghostly,   claw,                5,     physical, 100},
};
// clang-format on

} // namespace speciesCombat
