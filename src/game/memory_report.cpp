/*
 * Draws the counts of allocations and deletions at the foot of the screen and turns their balance
 * into the exit status.
 */
#include "game/memory_report.h"

#include <cstdlib>

#include "screen/keys.h"
#include "screen/screen.h"

namespace {

constexpr int firstRow = screen_height - 2;

// The brackets around the sum matter: 3 and 2 give "total=5", while without them the numbers would
// be appended one after the other as "total=32".
void writeCounts(int y, const String& label, std::int64_t normal, std::int64_t array) {
    writeAt(1, y, label + " normal=" + normal + " array=" + array + " total=" + (normal + array), Colour::grey);
}

} // namespace

int memoryReport(AllocationCounts counts) {
    writeCounts(firstRow, "Allocated items:", counts.normalAllocations, counts.arrayAllocations);
    writeCounts(firstRow + 1, "Deleted items:", counts.normalDeletions, counts.arrayDeletions);
    writeAt(1, firstRow + 2, counts.isBalanced() ? "No errors." : "Memory leak detected.", Colour::grey);
    refreshScreen();
    if (counts.isBalanced()) return EXIT_SUCCESS;
    getKey();
    return EXIT_FAILURE;
}
