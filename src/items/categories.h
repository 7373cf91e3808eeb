// A heap of things in a few words.
#pragma once

#include "core/list.h"
#include "core/string.h"
#include "objects/target.h"

// "weapons, a bowler and 3 apples": a thing that is alone in its category goes by its own label.
String describeItemCategories(const List<Target>& things);
