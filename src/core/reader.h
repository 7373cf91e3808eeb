// The one reader of saved data: little-endian, and checked. Whatever is cut short or out of range ends the
// program with one line that names the file, so the classes that load themselves need no checks of their own.
#pragma once

#include <cstdint>

#include "core/file.h"
#include "core/point.h"
#include "core/rectangle.h"
#include "core/string.h"

class Reader {
public:
    Reader(String fileName, Bytes bytes);

    std::int8_t int8();
    std::uint8_t uint8();
    std::uint16_t uint16();
    std::int32_t int32();
    std::uint32_t uint32();
    bool flag(); // one byte, 0 or 1
    void skip(int byteCount);
    bool atEnd() const { return position == bytes.size(); }

    // Both bounds are allowed values.
    std::int8_t int8In(int lowest, int highest);
    std::int32_t int32In(std::int32_t lowest, std::int32_t highest);

    // An enumerator of 0 .. limit - 1, stored as an int32.
    template <typename Enum>
    Enum enumerator(int limit) {
        return static_cast<Enum>(int32In(0, limit - 1));
    }

    // How many elements follow: never negative, never more than the bytes that are left could hold.
    int count(int bytesEach);

    Point point();
    Point3d point3d();
    Rectangle rectangle();

    // For the typed reads of the other floors. `what` completes "impossible ...".
    void require(bool holds, const char* what) const;

private:
    std::uint32_t littleEndian(int byteCount);

    String fileName;
    Bytes bytes;
    std::size_t position = 0;
};

[[noreturn]] void reportDamagedFile(const String& fileName, const String& problem);
