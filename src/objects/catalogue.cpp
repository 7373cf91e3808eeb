/*
 * Tracks the live TargetValues in two ways: a map by serial, where find looks first, and a chain
 * through older and newer that starts at newest and also holds values without a serial. enrol and
 * withdraw maintain the chain, add and remove the map. closeObjectStore walks the chain to write
 * out what the disk needs and then nulls the values.
 */
#include "objects/catalogue.h"

#include <algorithm>
#include <unordered_map>

#include "core/file_registry.h"

namespace {

std::unordered_map<std::int32_t, TargetValue*> bySerial;
TargetValue* newest = nullptr;

} // namespace

Target Catalogue::find(Serial serial) {
    if (!serial.isSet()) return {};
    if (TargetValue* known = inMemory(serial)) return Target(known);

    auto* value = new TargetValue(serial);
    Target found(value);
    value->readSlot();
    return found;
}

int Catalogue::size() {
    const auto isStored = [](const auto& entry) { return entry.second->storedReferences() > 0; };
    return static_cast<int>(std::ranges::count_if(bySerial, isStored));
}

TargetValue* Catalogue::inMemory(Serial serial) {
    const auto entry = bySerial.find(serial.toLong());
    return entry == bySerial.end() ? nullptr : entry->second;
}

void Catalogue::add(TargetValue& value) {
    // A second value under the same serial would split one object in two, so a failed insertion
    // trips the ASSERT.
    const bool isTheOnlyOne = bySerial.emplace(value.serial.toLong(), &value).second;
    ASSERT(isTheOnlyOne);
}

void Catalogue::remove(TargetValue& value) {
    bySerial.erase(value.serial.toLong());
    if (bySerial.empty()) clear();
}

void Catalogue::clear() {
    decltype(bySerial)().swap(bySerial); // its buckets too, which would count as a leak at exit
}

void Catalogue::enrol(TargetValue& value) {
    value.older = std::exchange(newest, &value);
    if (value.older) value.older->newer = &value;
}

void Catalogue::withdraw(TargetValue& value) {
    if (value.serial.isSet()) remove(value);
    (value.newer ? value.newer->older : newest) = value.older;
    if (value.older) value.older->newer = value.newer;
}

std::vector<TargetValue*> Catalogue::allValues() {
    std::vector<TargetValue*> values;
    for (TargetValue* value = newest; value; value = value->older) values.push_back(value);
    // The chain leads from newest to oldest; reversed, the values come in the order in which they
    // were enrolled.
    std::ranges::reverse(values);
    return values;
}

void closeObjectStore() {
    const FileSession session;
    const std::vector<TargetValue*> values = Catalogue::allValues();
    // These references keep the raw pointers in the other lists valid until the last value has
    // been nulled.
    const std::vector<Target> keptUntilTheEnd(values.begin(), values.end());

    // Writing one object makes the disk refer to others, so this goes round until it finds no more.
    std::vector<TargetValue*> stored;
    std::vector<TargetValue*> others = values;
    // Suppose others holds B, then A, and A alone belongs on disk but refers to B. Round one
    // passes over B and stores A, round two stores B, round three erases nothing and ends the
    // loop.
    for (bool foundMore = true; foundMore;) {
        foundMore = std::erase_if(others, [&stored](TargetValue* value) {
            if (!value->belongsOnDisk() && !value->linkedFromDisk) return false;
            value->storeData();
            stored.push_back(value);
            return true;
        });
    }
    // Only now are the counts final.
    for (TargetValue* value : stored) value->writeSlot();

    Catalogue::clear();
    for (TargetValue* value : values) value->becomeNull();
}
