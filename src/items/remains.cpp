/*
 * Makes a bone out of a species, which decides its name, sort order, stacking and picture.
 * Creation and mutation both go through become(), so species and image change together, and the
 * glyph tells a mutated bone from a fresh one.
 */
#include "items/remains.h"

#include "core/random.h"
#include "rules/money.h"

namespace {

constexpr char freshGlyph = ';';
constexpr char mutatedGlyph = '~';

Species randomSpecies() {
    return static_cast<Species>(randInt(NUM_SPECIES));
}

} // namespace

Remains::Remains(const ItemRequest& request, Species wanted) : Item(request) {
    become(wanted == crInvalid ? randomSpecies() : wanted, freshGlyph);
}

Remains::Remains(ObjectReader& in) : Item(in), species(loadSpecies(in)) {}

void Remains::save(Writer& out) const {
    Item::save(out);
    out.enumerator(species);
}

String Remains::getName(NameForm form) const {
    return String("#") + speciesTable[species].name + " bone~" + Item::getName(form);
}

bool Remains::perform(Message message, Target other) {
    // The draw may give the present species again; the glyph still turns from ';' to '~'.
    if (message == msg_mutate) become(randomSpecies(), mutatedGlyph);
    return Item::perform(message, other);
}

int Remains::getVal(Query query) const {
    switch (query) {
    case val_kind: return static_cast<int>(species);
    case val_price: return fromDollars(1);
    case val_sortKey: return Item::getVal(query) + static_cast<int>(species);
    default: return Item::getVal(query);
    }
}

bool Remains::stacksWith(const Target& other) const {
    return Item::stacksWith(other) && other.as<Remains>()->species == species;
}

std::optional<CombatValues> Remains::getCombatValues(CombatKind wanted) const {
    // A bone can be used to attack, with default values that are nonetheless present; for other
    // kinds of combat it has none.
    if (wanted != CombatKind::attack) return std::nullopt;
    return CombatValues();
}

void Remains::become(Species other, char glyph) {
    species = other;
    // Replaces the whole image, so nothing of the former species' look remains.
    image = speciesTable[species].image.withGlyph(glyph);
}
