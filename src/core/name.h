// Name, the proper name of a person or a place: a number that stands for a text. The text is in memory while it is in
// use and in a small file of its own otherwise. Copies of a Name stand for the same text.
#pragma once

#include <cstdint>

#include "core/string.h"

class Reader;
class Writer;

class Name {
public:
    bool isSet() const { return index != 0; }
    void clear() { index = 0; }
    void set(const String& text);
    String text() const;

    // A text that is not in memory equals nothing.
    bool equals(const String& text) const;

    // Drops the text from memory without writing it: for an object that is destroyed.
    void release() const;

    // An int32. Saving also moves the text to its file.
    void save(Writer& out) const;
    void load(Reader& in);

    void writeFile() const;
    static void readFile(std::int32_t index);

    static void saveCounter(); // once every text has been saved or released
    static void loadCounter();
    static void clearAll();

private:
    std::int32_t index = 0;
};
