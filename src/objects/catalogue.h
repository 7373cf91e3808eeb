// The values in memory, by serial: two references to one object share a value, whenever each was read.
#pragma once

#include <vector>

#include "objects/target.h"

class Catalogue {
public:
    // The one value of that serial, made from its slot when none is in memory. Null for an unassigned serial.
    static Target find(Serial serial);

    // How many values have references on disk.
    static int size();

private:
    friend class TargetLink;
    friend class TargetValue;
    friend void closeObjectStore();

    // Every value is enrolled for as long as it lives, and added under its serial once it has one.
    static void enrol(TargetValue& value);
    static void withdraw(TargetValue& value);
    static void add(TargetValue& value);
    static void remove(TargetValue& value);
    static void clear();

    static TargetValue* inMemory(Serial serial);
    static std::vector<TargetValue*> allValues();
};

// The closing step of a game, after everything else that holds a Target has been saved and before the counters are:
// writes every object that something on disk refers to, and frees every object in memory, cycles included.
// The Catalogue is empty afterwards, and every Target that is left is null.
void closeObjectStore();
