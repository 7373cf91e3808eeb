/*
 * Turns a reputation into a title: fame picks the row of the table, honour the column.
 */
#include "rules/reputation.h"

namespace {

struct Titles {
    int leastFame;
    const char* dishonourable;
    const char* neutral;
    const char* honourable;
};

// clang-format off
constexpr Titles reputationTitles[] = {
    {0,  "Unknown",    "Unknown",   "Unknown"}, // and for any fame below
    {5,  "Servile",    "Lowly",     "Modest"},
    {10, "Shady",      "Obscure",   "Humble"},
    {35, "Scandalous", "Noted",     "Eminent"},
    {60, "Dishonored", "Popular",   "Honored"},
    {85, "Infamous",   "Notorious", "Famous"},
};
// clang-format on

constexpr int neutralHonour = 33; // either way

} // namespace

String reputationTitle(Reputation reputation) {
    const Titles* reached = reputationTitles;
    for (const Titles& titles : reputationTitles) {
        // The rows rise by leastFame, so the last one that fits is the highest reached: fame 40
        // passes 35 but not 60. Below 0 none fits and the first row stands.
        if (reputation.fame >= titles.leastFame) reached = &titles;
    }
    // Exactly 33 or -33 is still neutral; fame 40 with honour 34 gives "Eminent".
    if (reputation.honour < -neutralHonour) return reached->dishonourable;
    return reputation.honour > neutralHonour ? reached->honourable : reached->neutral;
}
