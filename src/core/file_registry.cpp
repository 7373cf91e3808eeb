/*
 * Keeps the streams opened during a session in a list, oldest first, so that repeated requests for
 * one path and mode share a stream until the outermost session closes them all.
 */
#include "core/file_registry.h"

#include "core/list.h"

namespace {

constexpr int mostOpenFiles = 128; // well below what any system allows a process

struct file_Handle {
    String name;
    FileStream::Mode mode;
    FileStream stream;
};

List<file_Handle> registry;
int sessionDepth = 0;

} // namespace

void openFileSession() {
    ++sessionDepth;
}

void closeFileSession() {
    if (--sessionDepth == 0) registry.clear();
}

bool isFileSessionOpen() {
    return sessionDepth > 0;
}

FileStream* getFileStream(const String& path, FileStream::Mode mode) {
    for (bool more = registry.toEnd(); more; more = registry.prev()) {
        file_Handle& file = registry.get();
        if (file.mode == mode && file.name == path) return &file.stream;
    }
    FileStream stream(path, mode);
    if (!stream.isOpen()) return nullptr;
    // Dropping the oldest closes its file and ends the pointers handed out for it.
    if (registry.numData() == mostOpenFiles) registry.removeFirst();
    registry.add({path, mode, std::move(stream)});
    return &registry.back().stream;
}
