// The operators share this file with allocationCounts, so whatever asks for the counts also links them in.
#include "core/allocation.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <new>

#include "core/assertion.h"

namespace {

using std::align_val_t;
using std::nothrow_t;
using std::size_t;

// Initialised at compile time, because static objects of other files may allocate before any
// start-up code of this file would have run.
constinit AllocationCounts counts;

// Serves every form of new. An alignment that malloc grants anyway, or none (zero), goes to
// malloc, and a larger one, such as 64, to posix_memalign. It never returns null: without memory
// the assertion ends the program, so no exception is thrown.
void* allocate(std::int64_t& counter, size_t size, align_val_t alignment = {}) {
    ++counter;
    const auto boundary = static_cast<size_t>(alignment);
    void* ret_val = nullptr;
    if (boundary <= alignof(std::max_align_t)) {
        // malloc may answer a request for 0 bytes with null, which the assertion would take for a
        // failure.
        ret_val = std::malloc(std::max<size_t>(size, 1));
    } else if (posix_memalign(&ret_val, boundary, std::max<size_t>(size, 1)) != 0) {
        // After a failure the pointer's value is not to be relied on, so it is set to null for the
        // assertion.
        ret_val = nullptr;
    }
    ASSERT(ret_val);
    return ret_val;
}

// free takes back memory from malloc and posix_memalign alike, so the callers can drop the size
// and the alignment.
void release(std::int64_t& counter, void* memory) {
    ++counter;
    std::free(memory);
}

} // namespace

// Hands out a copy, so a caller can keep it and compare it with a later one.
AllocationCounts allocationCounts() {
    return counts;
}

// clang-format off
void* operator new(size_t size)                            { return allocate(counts.normalAllocations, size); }
// The nothrow forms do not answer null either; they end the program like the others.
void* operator new(size_t size, const nothrow_t&) noexcept { return allocate(counts.normalAllocations, size); }
void* operator new(size_t size, align_val_t to)            { return allocate(counts.normalAllocations, size, to); }
// Passes on to the form above, which does the counting, so the call is counted once.
void* operator new(size_t size, align_val_t to, const nothrow_t&) noexcept { return operator new(size, to); }

// The compiler chooses among these forms by the type and what it knows of it, so each has to
// count.
void operator delete(void* p) noexcept                                { release(counts.normalDeletions, p); }
void operator delete(void* p, size_t) noexcept                        { release(counts.normalDeletions, p); }
void operator delete(void* p, const nothrow_t&) noexcept              { release(counts.normalDeletions, p); }
void operator delete(void* p, align_val_t) noexcept                   { release(counts.normalDeletions, p); }
void operator delete(void* p, size_t, align_val_t) noexcept           { release(counts.normalDeletions, p); }
void operator delete(void* p, align_val_t, const nothrow_t&) noexcept { release(counts.normalDeletions, p); }

// Arrays have their own pair of counters. One new[] given back by a plain delete leaves
// outstanding() at 0, but isBalanced() is false.
void* operator new[](size_t size)                            { return allocate(counts.arrayAllocations, size); }
void* operator new[](size_t size, const nothrow_t&) noexcept { return allocate(counts.arrayAllocations, size); }
void* operator new[](size_t size, align_val_t to)            { return allocate(counts.arrayAllocations, size, to); }
void* operator new[](size_t size, align_val_t to, const nothrow_t&) noexcept { return operator new[](size, to); }

void operator delete[](void* p) noexcept                                { release(counts.arrayDeletions, p); }
void operator delete[](void* p, size_t) noexcept                        { release(counts.arrayDeletions, p); }
void operator delete[](void* p, const nothrow_t&) noexcept              { release(counts.arrayDeletions, p); }
void operator delete[](void* p, align_val_t) noexcept                   { release(counts.arrayDeletions, p); }
void operator delete[](void* p, size_t, align_val_t) noexcept           { release(counts.arrayDeletions, p); }
void operator delete[](void* p, align_val_t, const nothrow_t&) noexcept { release(counts.arrayDeletions, p); }
// clang-format on
