// An array that is indexed by the ids of one family, and by nothing else.
#pragma once

#include "core/assertion.h"

// Keeps one row for each id of an enum and finds it by the id's number, so the ids must count up
// from 0 and the rows must stand in that same order.
template <typename Id, typename Row, int rowCount>
struct EnumTable {
    Row rows[rowCount];

    constexpr const Row& operator[](Id id) const { return rows[indexOf(id)]; }
    constexpr Row& operator[](Id id) { return rows[indexOf(id)]; }
    constexpr bool operator==(const EnumTable&) const = default;

    constexpr const Row* begin() const { return rows; }
    constexpr const Row* end() const { return rows + rowCount; }
    constexpr Row* begin() { return rows; }
    constexpr Row* end() { return rows + rowCount; }
    static constexpr int size() { return rowCount; }

private:
    static constexpr int indexOf(Id id) {
        const int index = static_cast<int>(id);
        // An id that only marks the end, with a number equal to rowCount, has no row and fails
        // here.
        ASSERT(index >= 0 && index < rowCount);
        return index;
    }
};
