// The program's own operators new and delete count what they do, so that a leak shows at exit.
#pragma once

#include <cstdint>

struct AllocationCounts {
    std::int64_t normalAllocations = 0;
    std::int64_t normalDeletions = 0;
    std::int64_t arrayAllocations = 0;
    std::int64_t arrayDeletions = 0;

    std::int64_t allocations() const { return normalAllocations + arrayAllocations; }
    std::int64_t deletions() const { return normalDeletions + arrayDeletions; }
    std::int64_t outstanding() const { return allocations() - deletions(); }
    bool isBalanced() const { return normalAllocations == normalDeletions && arrayAllocations == arrayDeletions; }
};

AllocationCounts allocationCounts();
