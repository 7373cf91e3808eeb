/*
 * Checks that each allocation and deletion is counted under its own kind, normal or array,
 * whatever its size, alignment or nothrow form.
 */
#include "core/allocation.h"

#include <gtest/gtest.h>

#include <new>

// The operators are called by name, since a compiler may leave out a new-expression together with its delete.
TEST(Allocation, EveryFormOfTheOperatorsIsCountedUnderItsKind) {
    constexpr std::align_val_t wide{256};
    const AllocationCounts before = allocationCounts();
    operator delete(operator new(0));
    operator delete(operator new(8, std::nothrow), 8);
    operator delete[](operator new[](8), 8);
    operator delete[](operator new[](8, std::nothrow), std::nothrow);
    operator delete[](operator new[](8, wide, std::nothrow), 8, wide);
    void* aligned = operator new(8, wide);
    // Taken while the aligned block is still live, which is why three normal allocations stand
    // against two deletions.
    const AllocationCounts after = allocationCounts();

    EXPECT_EQ(after.normalAllocations - before.normalAllocations, 3);
    EXPECT_EQ(after.normalDeletions - before.normalDeletions, 2);
    EXPECT_EQ(after.arrayAllocations - before.arrayAllocations, 3);
    EXPECT_EQ(after.arrayDeletions - before.arrayDeletions, 3);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(aligned) % 256, 0U);
    operator delete(aligned, wide);
}

// Both totals are 7 in the second case, 5 + 2 against 6 + 1, yet each kind is off by one.
TEST(Allocation, EqualTotalsOfDifferentKindsDoNotBalance) {
    EXPECT_TRUE((AllocationCounts{5, 5, 2, 2}.isBalanced()));
    EXPECT_FALSE((AllocationCounts{5, 6, 2, 1}.isBalanced()));
}
