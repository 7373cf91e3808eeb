/*
 * Turns a file's bytes, held in memory, into typed values while one position moves forward through
 * them. Integers are assembled in littleEndian, which calls skip before it touches a byte, so the
 * check for a cut-off file sits in one place. Range checks go through require. Both kinds of
 * failure end in reportDamagedFile, which does not return, so a value that comes back has passed
 * its checks.
 */
#include "core/reader.h"

#include <utility>

#include "core/assertion.h"

Reader::Reader(String fileName, Bytes bytes) : fileName(std::move(fileName)), bytes(std::move(bytes)) {}

std::int8_t Reader::int8() {
    return static_cast<std::int8_t>(uint8());
}

std::uint8_t Reader::uint8() {
    return static_cast<std::uint8_t>(littleEndian(sizeof(std::uint8_t)));
}

std::uint16_t Reader::uint16() {
    return static_cast<std::uint16_t>(littleEndian(sizeof(std::uint16_t)));
}

std::int32_t Reader::int32() {
    return static_cast<std::int32_t>(uint32());
}

std::uint32_t Reader::uint32() {
    return littleEndian(sizeof(std::uint32_t));
}

bool Reader::flag() {
    const std::uint8_t value = uint8();
    require(value <= 1, "flag");
    return value != 0;
}

void Reader::skip(int byteCount) {
    // Comparing with the bytes that are left avoids a sum that could overflow, and position never
    // passes the end, so the subtraction cannot wrap.
    if (byteCount < 0 || std::cmp_greater(byteCount, bytes.size() - position)) {
        reportDamagedFile(fileName, "cut short");
    }
    position += byteCount;
}

std::int8_t Reader::int8In(int lowest, int highest) {
    const std::int8_t value = int8();
    require(lowest <= value && value <= highest, "value");
    return value;
}

std::int32_t Reader::int32In(std::int32_t lowest, std::int32_t highest) {
    const std::int32_t value = int32();
    require(lowest <= value && value <= highest, "value");
    return value;
}

int Reader::count(int bytesEach) {
    ASSERT(bytesEach > 0);
    const std::int32_t value = int32();
    // With 10 bytes left and 4 bytes each, 2 is accepted and 3 is refused, before a caller can
    // make room for a false count.
    require(value >= 0 && std::cmp_less_equal(value, (bytes.size() - position) / bytesEach), "count");
    return value;
}

Point Reader::point() {
    // Braces evaluate from left to right, so x is read before y. Parentheses would leave the order
    // open.
    return Point{int32(), int32()};
}

Point3d Reader::point3d() {
    return Point3d{int32(), int32(), int32()};
}

Rectangle Reader::rectangle() {
    return Rectangle{point(), point()};
}

void Reader::require(bool holds, const char* what) const {
    if (!holds) reportDamagedFile(fileName, String("impossible ") + what);
}

std::uint32_t Reader::littleEndian(int byteCount) {
    skip(byteCount);
    std::uint32_t value = 0;
    // position already lies past the value, so this starts at its last, most significant byte: 34
    // 12 becomes 0x12, then 0x1234.
    for (int back = 1; back <= byteCount; ++back) value = value << 8 | bytes[position - back];
    return value;
}

void reportDamagedFile(const String& fileName, const String& problem) {
    fatal(fileName + " is damaged: " + problem);
}
