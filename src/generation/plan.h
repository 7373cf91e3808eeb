// One plan of the plans file: a small map drawn in characters, and the legend that says what they make.
#pragma once

#include "generation/legend_type.h"
#include "generation/special_room.h"

struct SpecialRoom::Data {
    struct Legend {
        char symbol;
        const LegendType* type; // null for an unknown word, which makes nothing
        String arg;
    };

    String name;
    List<String> map;
    List<Legend> legend; // its own entries, after those of every plan before it

    int width() const;
    int height() const { return map.numData(); }
};

// The first plan of that name in any case, or null.
const SpecialRoom::Data* findPlan(const String& name);
