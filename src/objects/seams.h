// What this floor needs of the higher ones. game/seams.cpp plugs them in.
#pragma once

#include "core/point.h"
#include "objects/target.h"
#include "rules/calendar.h"
#include "rules/type_tag.h"

class ObjectReader;

struct ObjectSeams {
    // The type factory. Null for a tag that no loadable class has.
    RawTarget* (*rebuildObject)(TypeTag tag, ObjectReader& in) = nullptr;

    // Sends a thing flying from `start` by `push`, beginning now.
    void (*launchFlight)(Target thing, Point3d start, Point push) = nullptr;

    void (*reportDayPhase)(DayPhase phase) = nullptr;
};

inline ObjectSeams objectSeams;
