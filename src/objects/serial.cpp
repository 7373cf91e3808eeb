/*
 * Hands out the serial numbers of objects from one counter shared by the whole program, and saves
 * and restores that counter. Serial::load checks what it reads against the counter.
 */
#include "objects/serial.h"

#include "core/save_files.h"

namespace {

constexpr const char* counterFile = "SERIAL.NUM";
constexpr std::int32_t firstSerial = 1;
constexpr std::int32_t highestCounter = 1 << 30; // leaves room to count on

std::int32_t nextSerial = firstSerial;

} // namespace

std::int32_t Serial::assign(std::int32_t given) {
    if (given != 0) {
        // A given number replaces the present one and leaves the counter alone.
        number = given;
    } else if (number == 0) {
        number = nextSerial++;
    }
    return number;
}

String Serial::toString() const {
    return base36(number);
}

Serial Serial::load(Reader& in) {
    const std::int32_t number = in.int32();
    in.require(number >= 0 && number < nextSerial, "serial");
    return Serial(number);
}

// For example, 4000 leaves the remainders 4, 3 and 3 and becomes "433". The loop body runs before
// the test, so 0 gives "0" and not an empty text.
String base36(std::int32_t number) {
    constexpr std::string_view digits = "0123456789abcdefghijklmnopqrstuvwxyz";
    constexpr int base = digits.size();
    if (number < 0) return "ERROR";

    String text;
    do {
        text += digits[number % base];
        number /= base;
    } while (number != 0);
    return text;
}

void resetSerialCounter() {
    nextSerial = firstSerial;
}

void saveSerialCounter() {
    Writer out;
    out.int32(nextSerial);
    writeSaveFile(savePath(counterFile), out);
}

void loadSerialCounter() {
    nextSerial = readSaveFile(savePath(counterFile)).int32In(firstSerial, highestCounter);
}
