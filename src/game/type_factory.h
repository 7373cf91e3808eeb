// Turns a record of the swap files back into an object of the class that its type tag names.
#pragma once

#include "objects/raw_target.h"

// Null for a tag that no loadable class has.
RawTarget* rebuildObject(TypeTag tag, ObjectReader& in);
