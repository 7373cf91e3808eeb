/*
 * Sums up a heap of things as a short phrase, with one entry for each category present. Each thing
 * falls into the first table row whose tag it answers to, and the phrase follows the order of the
 * table, not that of the heap.
 */
#include "items/categories.h"

#include <iterator>

#include "core/noun_phrase.h"
#include "objects/raw_target.h"

namespace {

struct Category {
    TypeTag tag;
    const char* plural;
};

// In the order of the phrase. The last row catches whatever the others do not.
// clang-format off
constexpr Category itemCategories[] = {
    {tg_trap,        "traps"},
    {tg_weapon,      "weapons"},
    {tg_clothing,    "clothing"},
    {tg_ammo,        "ammunition"},
    {tg_bag,         "bags"},
    {tg_bottle,      "bottles"},
    {tg_creature,    "corpses"},
    {tg_food,        "food"},
    {tg_fluid,       "fluids"},
    {tg_money,       "currency"},
    {tg_book,        "books"},
    {tg_remains,     "remains"},
    {tg_machinepart, "machine parts"},
    {tg_scope,       "optical devices"},
    {tg_rawtarget,   "misc. items"},
};
// clang-format on

int categoryOf(const Target& thing) {
    // The search has no bound of its own and relies on the last row to match. A row placed after
    // that one would never be reached.
    int row = 0;
    while (!thing->istype(itemCategories[row].tag)) ++row;
    return row;
}

} // namespace

String describeItemCategories(const List<Target>& things) {
    String texts[std::size(itemCategories)];
    for (const Target& thing : things) {
        const int row = categoryOf(thing);
        // An empty text means the category has not been met yet. The first thing puts in its label
        // and a second replaces it with the plural, so one bowler keeps its name while two hats
        // become "clothing".
        texts[row] = texts[row].isEmpty() ? thing->getLabel() : itemCategories[row].plural;
    }

    List<String> found;
    for (const String& text : texts) {
        if (!text.isEmpty()) found.add(text);
    }
    return listPhrase(found);
}
