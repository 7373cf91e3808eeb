// The one writer of saved data. A record is put together in memory, little-endian, and goes to its file in one piece.
#pragma once

#include <cstdint>
#include <type_traits>

#include "core/reader.h"

class Writer {
public:
    void int8(std::int8_t value);
    void uint8(std::uint8_t value);
    void uint16(std::uint16_t value);
    void int32(std::int32_t value);
    void uint32(std::uint32_t value);
    void flag(bool value); // one byte

    // As an int32.
    template <typename Enum>
    void enumerator(Enum value) {
        static_assert(std::is_enum_v<Enum>);
        int32(static_cast<std::int32_t>(value));
    }

    void point(Point value);
    void point3d(Point3d value);
    void rectangle(Rectangle value);

    const Bytes& bytes() const { return written; }
    int size() const { return static_cast<int>(written.size()); }

private:
    void littleEndian(std::uint32_t value, int byteCount);

    Bytes written;
};
