// The files in which objects wait outside memory: fixed slots by serial, 4000 serials to a file.
#pragma once

#include "core/list.h"
#include "core/reader.h"
#include "core/writer.h"
#include "objects/target.h"

// What a loading constructor reads from: the record of one object.
class ObjectReader : public Reader {
public:
    ObjectReader(Reader record, Serial serial) : Reader(std::move(record)), ownSerial(serial) {}
    Serial serial() const { return ownSerial; }

private:
    Serial ownSerial;
};

struct SlotFile {
    const char* extension;
    int slotSize;

    String path(Serial serial) const;
    Reader read(Serial serial) const;
    void write(Serial serial, const Writer& record) const;
};

inline constexpr SlotFile placeFile{".TV", 16};    // what an object's TargetValue knows
inline constexpr SlotFile bodyFile{".TBD", 128};   // its type tag and record
inline constexpr SlotFile contentsFile{".FX", 24}; // its inventory, of which all past the fifth go to a file of its own

// A file that belongs to one object alone, such as its ".RTD".
String ownFilePath(Serial serial, const char* extension);

void saveContents(Serial container, const List<Target>& contents);
void loadContents(Serial container, List<Target>& contents);

// An int32 count, then that many references; loading adds them to the list.
void saveTargets(Writer& out, const List<Target>& targets);
void loadTargets(Reader& in, List<Target>& targets);
