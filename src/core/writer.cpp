/*
 * Appends plain values to one growing byte buffer: signed numbers are cast to the unsigned type of
 * their width, points and rectangles break down into int32s, and littleEndian stores the bytes.
 */
#include "core/writer.h"

void Writer::int8(std::int8_t value) {
    uint8(static_cast<std::uint8_t>(value));
}

void Writer::uint8(std::uint8_t value) {
    littleEndian(value, sizeof value);
}

void Writer::uint16(std::uint16_t value) {
    littleEndian(value, sizeof value);
}

void Writer::int32(std::int32_t value) {
    uint32(static_cast<std::uint32_t>(value));
}

void Writer::uint32(std::uint32_t value) {
    littleEndian(value, sizeof value);
}

void Writer::flag(bool value) {
    uint8(value ? 1 : 0);
}

void Writer::point(Point value) {
    int32(value.x);
    int32(value.y);
}

void Writer::point3d(Point3d value) {
    point(value.toPoint());
    int32(value.z);
}

void Writer::rectangle(Rectangle value) {
    point(value.p1);
    point(value.p2);
}

// Lowest byte first: 0x1234 with a byteCount of 2 appends 0x34, then 0x12.
void Writer::littleEndian(std::uint32_t value, int byteCount) {
    for (; byteCount > 0; --byteCount, value >>= 8) written.push_back(static_cast<std::uint8_t>(value));
}
