// A species has too many columns for one line, so they are written as the four tables in species/ and joined here,
// by the compiler. A row that is missing or out of place does not compile.
#include "rules/species.h"

#include "core/reader.h"
#include "rules/species/bodies.h"
#include "rules/species/combat.h"
#include "rules/species/haunts.h"
#include "rules/species/voices.h"

namespace {

// Builds speciesTable during compilation. joinTables counts through the species numbers, joinRows
// gathers the columns for one of them, and rowOf fetches each row by index after checking that it
// names the species asked for. Speech is found by a search instead, since a species may have no
// line.
template <typename Row>
constexpr const Row& rowOf(const Row (&rows)[NUM_SPECIES], Species species) {
    const Row& row = rows[static_cast<int>(species)];
    // Rows left off the end of a table are filled with zeroes, which read as human, so this check
    // fails for them too.
    ASSERT(row.species == species);
    return row;
}

constexpr const char* speechOf(Species species) {
    for (const speciesVoices::Line& line : speciesVoices::lines) {
        // The first match wins, so a second line for the same species is never reached.
        if (line.species == species) return line.text;
    }
    return nullptr;
}

constexpr SpeciesInfo joinRows(Species species) {
    const auto& voice = rowOf(speciesVoices::rows, species);
    const auto& combat = rowOf(speciesCombat::rows, species);
    const auto& body = rowOf(speciesBodies::rows, species);
    const auto& haunt = rowOf(speciesHaunts::rows, species);
    return {
        .name = voice.name,
        .maleName = voice.maleName,
        .femaleName = voice.femaleName,
        .youngName = voice.youngName,
        .minimumLevel = haunt.minimumLevel,
        .sound = voice.sound,
        .understandingSkill = voice.understandingSkill,
        .understandingLevel = voice.understandingLevel,
        .stats = combat.stats,
        .naturalDefence = combat.defence,
        .attackMask = combat.attacks,
        .attackAmount = combat.amount,
        .attackElement = combat.element,
        .elementPercent = combat.percent,
        .size = body.size,
        .image = body.image,
        .corpseChance = body.corpseChance,
        .material = body.material,
        .blood = body.blood,
        .region = haunt.region,
        .habitats = haunt.habitats,
        .diet = haunt.diet,
        .speech = speechOf(species),
    };
}

constexpr SpeciesTable joinTables() {
    SpeciesTable table{};
    for (int row = 0; row < NUM_SPECIES; ++row) table.rows[row] = joinRows(static_cast<Species>(row));
    return table;
}

} // namespace

// The extern declaration in species.h gives this external linkage; constexpr alone would make it
// private to this file.
constexpr SpeciesTable speciesTable = joinTables();

Species loadSpecies(Reader& in) {
    return in.enumerator<Species>(NUM_SPECIES);
}
