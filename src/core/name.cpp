/*
 * Keeps texts in a cache keyed by number, and moves each to a save file of its own when a Name is
 * saved. text() brings it back on demand and caches it again. Since load accepts only numbers up
 * to nameCounter, loadCounter has to run before any Name is loaded.
 */
#include "core/name.h"

#include <limits>

#include "core/list.h"
#include "core/save_files.h"

namespace {

struct IndexedString {
    std::int32_t index;
    String text;
};

constexpr const char* counterFile = "name.dat";
constexpr std::int32_t highestCounter = std::numeric_limits<std::int32_t>::max() / 2; // leaves room to play on

List<IndexedString> string_list;
std::int32_t nameCounter = 0;

String fileOf(std::int32_t index) {
    return savePath(String(index) + ".nam");
}

// Leaves the cursor on the entry.
bool findCached(std::int32_t index) {
    // Searched from the end, where cache puts what was last set or read.
    for (bool more = string_list.toEnd(); more; more = string_list.prev()) {
        if (string_list.get().index == index) return true;
    }
    return false;
}

void cache(std::int32_t index, const String& text) {
    // The older entry goes first, so an index never has two.
    if (findCached(index)) string_list.remove();
    string_list.add({index, text});
}

} // namespace

void Name::set(const String& text) {
    // A number once given is kept, so copies of this Name see the new text too.
    if (!isSet()) index = ++nameCounter;
    cache(index, text);
}

String Name::text() const {
    ASSERT(index != 0);
    if (findCached(index)) return string_list.get().text;
    readFile(index);
    // readFile ends in cache, which adds at the end.
    return string_list.back().text;
}

bool Name::equals(const String& text) const {
    return findCached(index) && string_list.get().text == text;
}

void Name::release() const {
    if (findCached(index)) string_list.remove();
}

void Name::save(Writer& out) const {
    out.int32(index);
    writeFile();
}

void Name::load(Reader& in) {
    index = in.int32In(0, nameCounter);
}

void Name::writeFile() const {
    // Saving a copy may already have moved the text to its file.
    if (!findCached(index)) return;
    const String text = string_list.remove().text;
    Writer out;
    out.int32(text.length());
    for (char character : text.view()) out.int8(character);
    out.int8('\0');
    writeSaveFile(fileOf(index), out);
}

void Name::readFile(std::int32_t index) {
    Reader in = readSaveFile(fileOf(index));
    std::vector<char> characters(in.count(sizeof(char)));
    for (char& character : characters) character = in.int8();
    in.skip(sizeof '\0');
    cache(index, String(std::string_view(characters.data(), characters.size())));
}

void Name::saveCounter() {
    Writer out;
    out.int32(nameCounter);
    writeSaveFile(savePath(counterFile), out);
    ASSERT(!string_list.numData());
}

void Name::loadCounter() {
    nameCounter = readSaveFile(savePath(counterFile)).int32In(0, highestCounter);
    string_list.clear();
}

void Name::clearAll() {
    string_list.clear();
    nameCounter = 0;
}
