// The number by which an object is known on disk, and the counter that hands the numbers out.
#pragma once

#include <cstdint>

#include "core/string.h"

class Reader;

class Serial {
public:
    Serial() = default;
    explicit Serial(std::int32_t number) : number(number) {}

    // Takes the given number; without one, an unassigned serial takes the counter's next.
    std::int32_t assign(std::int32_t given = 0);

    bool isSet() const { return number != 0; }
    std::int32_t toLong() const { return number; }
    String toString() const;
    bool operator==(const Serial&) const = default;

    // Unassigned, or one that the counter has handed out: so the counter is read before anything that holds a serial.
    static Serial load(Reader& in);

private:
    std::int32_t number = 0;
};

// The least significant digit comes first.
String base36(std::int32_t number);

void resetSerialCounter();
void saveSerialCounter();
void loadSerialCounter();
