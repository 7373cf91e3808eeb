// The program's last picture: whether everything that was allocated has been deleted.
#pragma once

#include "core/allocation.h"

// Answers the exit status: 0, or 1 for a leak, which is only left at the press of a key.
int memoryReport(AllocationCounts counts = allocationCounts());
