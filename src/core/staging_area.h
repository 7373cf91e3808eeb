// How a saved game is replaced all at once. Only save_files.cpp needs to know.
//
// A game writes copies into save/unfinished/. At its end they are synced and that directory is renamed
// save/finished/: this one step is the moment when the new save takes over. The copies are then moved into place.
// So whatever a later start finds, it either deletes an unfinished directory or completes a finished one.
#pragma once

#include <vector>

#include "core/string.h"

// Paths are those that the player knows, such as "save/0.TBD", and failures are reported under them.
class StagingArea {
public:
    bool holds(const String& path) const;
    static String copyOf(const String& path);

    // From now on the file's copy counts. The caller writes it.
    void add(const String& path);

    void commit();
    void discard();
    void recover();

private:
    void syncCopies() const;

    std::vector<String> paths; // sorted
};
