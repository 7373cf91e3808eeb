/*
 * Finds the file and the fixed-size slot that belong to a serial, and keeps lists of references in
 * such files. An inventory is stored as its total count and references to its things, not the
 * things themselves. The count is read back first and decides whether the overflow file has to be
 * opened too.
 */
#include "objects/swap_files.h"

#include <algorithm>

#include "core/save_files.h"

namespace {

constexpr int serialsPerFile = 4000;
// The count and five references take 4 + 5 * 4 = 24 bytes, exactly the slot size of contentsFile.
// Raising this number without enlarging the slot would trip the assertion in SlotFile::write.
constexpr int contentsPerSlot = 5;
constexpr int bytesPerReference = 4;
constexpr const char* overflowExtension = ".RTD";

int slotOf(Serial serial) {
    return serial.toLong() % serialsPerFile;
}

void addTargets(Reader& in, int count, List<Target>& targets) {
    for (int i = 0; i < count; ++i) targets.add(Target::loadNonNull(in));
}

} // namespace

String SlotFile::path(Serial serial) const {
    ASSERT(serial.toLong() > 0);
    // The file is named after the first serial of its block: 9001 has slot 1001, and 9001 - 1001 =
    // 8000 gives the name "866" plus the extension.
    return savePath(base36(serial.toLong() - slotOf(serial)) + extension);
}

Reader SlotFile::read(Serial serial) const {
    return readSaveSlot(path(serial), slotSize, slotOf(serial));
}

void SlotFile::write(Serial serial, const Writer& record) const {
    ASSERT(record.size() <= slotSize);
    writeSaveSlot(path(serial), slotSize, slotOf(serial), record);
}

String ownFilePath(Serial serial, const char* extension) {
    return savePath(serial.toString() + extension);
}

void saveContents(Serial container, const List<Target>& contents) {
    Writer slot;
    Writer overflow;
    // The total, not the number in this slot: with 7 things the slot holds a 7 and five
    // references, and the overflow file the other two.
    slot.int32(contents.numData());
    int index = 0;
    for (const Target& thing : contents) thing.save(index++ < contentsPerSlot ? slot : overflow);

    contentsFile.write(container, slot);
    if (overflow.size() > 0) writeSaveFile(ownFilePath(container, overflowExtension), overflow);
}

void loadContents(Serial container, List<Target>& contents) {
    Reader slot = contentsFile.read(container);
    const int count = slot.int32();
    slot.require(count > 0, "number of contents");
    addTargets(slot, std::min(count, contentsPerSlot), contents);
    if (count <= contentsPerSlot) return;

    Reader overflow = readSaveFile(ownFilePath(container, overflowExtension));
    addTargets(overflow, count - contentsPerSlot, contents);
}

void saveTargets(Writer& out, const List<Target>& targets) {
    out.int32(targets.numData());
    for (const Target& target : targets) target.save(out);
}

void loadTargets(Reader& in, List<Target>& targets) {
    addTargets(in, in.count(bytesPerReference), targets);
}
