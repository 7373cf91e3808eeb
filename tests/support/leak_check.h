// A fixture's first base: by the time it goes, everything that was allocated since it came has to be deleted.
#pragma once

#include <gtest/gtest.h>

#include "core/allocation.h"

class LeakCheck {
protected:
    LeakCheck() {
        { SCOPED_TRACE("The first trace allocates a stack, which GoogleTest keeps."); }
        outstandingBefore = allocationCounts().outstanding();
    }
    ~LeakCheck() {
        if (!testing::Test::HasFailure()) {
            EXPECT_EQ(allocationCounts().outstanding(), outstandingBefore);
        }
    }

private:
    std::int64_t outstandingBefore = 0;
};
