// The words of a plan's legend: each either makes something or changes what its square is made of.
#pragma once

#include "generation/site.h"

struct LegendType {
    const char* name;
    Target (*make)() = nullptr;
    bool takesArgument = true;
    Surface surface; // of those that make nothing; a fill of none leaves the fill as it is

    // The argument is empty, or the name with its article that the new thing must have.
    void apply(const String& argument, Surface& square, List<Target>& things) const;
};

// In any case. Null for an unknown word.
const LegendType* findLegendType(const String& name);
