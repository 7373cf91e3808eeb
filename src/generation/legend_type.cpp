/*
 * Maps the words of a legend to what they put on a square. findLegendType looks a word up in the
 * table, and apply on the row it finds either changes the square's surface or makes a thing and
 * adds it to the list. A row does one or the other, and whether it has a make function decides
 * which.
 */
#include "generation/legend_type.h"

#include "generation/inhabitants.h"
#include "items/loot.h"
#include "items/makers.h"
#include "world/door.h"
#include "world/grave.h"
#include "world/headstone.h"
#include "world/trap.h"

namespace {

constexpr int roomMonsterLevel = 7;

// The null make marks the row as a surface for apply.
constexpr LegendType tileSetting(const char* name, Surface surface) {
    return {name, nullptr, false, surface};
}

// clang-format off
constexpr LegendType legendTypeTable[] = {
    {"MONSTER",   [] { return newMonster(Habitat::any, roomMonsterLevel); }},
    {"HUMAN",     [] { return newPerson(HumanType::any); }},
    {.name = "ITEM", .make = randomReward, .takesArgument = false},
    {"TRAP",      makeTrap},
    {"MACHINE",   makeMachinePart},
    {"MELEE",     [] { return makeMelee(); }},
    {"RANGED",    makeRanged},
    {"AMMO",      [] { return makeAmmo(); }},
    {"CLOTHING",  makeClothing},
    {"FOOD",      makeFood},
    {"BOOK",      makeBook},
    {"SCOPE",     makeScope},
    {"BOTTLE",    makeBottle},
    {"QUIVER",    makeQuiver},
    {"BAG",       makeBag},
    {"MONEY",     [] { return makeMoney(Material::gold); }},
    {"FLUID",     [] { return makeFluid(); }},
    {"HEADSTONE", makeHeadstone},
    {"GRAVE",     makeGrave},
    {"DOOR",      makeDoor},
    tileSetting("FLORA", {TileKind::bush,  Material::dirt,  Material::wood}),
    tileSetting("WALL",  {TileKind::wall,  Material::stone, Material::stone}),
    tileSetting("FENCE", {TileKind::fence, Material::stone, Material::iron}),
    tileSetting("FLOOR", {TileKind::floor, Material::stone, Material::none}),
};
// clang-format on

} // namespace

void LegendType::apply(const String& argument, Surface& square, List<Target>& things) const {
    if (!make) {
        // A fill of none means that the square keeps its own. FLOOR on a square filled with wood
        // gives floor on stone, still with wood.
        square = {surface.kind, surface.ground, surface.fill == Material::none ? square.fill : surface.fill};
    } else if (takesArgument && !argument.isEmpty()) {
        // An argument asks for a thing of that name. Rows that take none, such as ITEM, ignore it
        // and make whatever comes.
        things.add(rerollUntilNamed(make(), argument));
    } else {
        things.add(make());
    }
}

// Case does not matter in the word looked up, but names in the table must be in capitals to be
// found. The result points into the table, so callers don't own it, and it is null for an unknown
// word.
const LegendType* findLegendType(const String& name) {
    const String wanted = name.upper();
    for (const LegendType& type : legendTypeTable) {
        if (wanted == type.name) return &type;
    }
    return nullptr;
}
