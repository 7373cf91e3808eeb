// Makes one chosen change to the disk go wrong: creating, writing, syncing, renaming or removing something.
// The linker sends those system calls through here (see tests/CMakeLists.txt); the game has no switch for it.
#pragma once

#include <functional>
#include <string>

enum class DiskFault {
    none,
    kill,      // the process dies by SIGKILL before the change; a write gets half way
    diskFull,  // the change and every later one fail
    interrupt, // from then on, every other call that may be interrupted is, and writes take one byte at a time
    otherDisk, // from then on, nothing can be renamed out of save/
};

struct FaultyRun {
    bool faultStruck = false; // false once `change` lies beyond the last change that the work makes
    int status = -1;          // the exit status, or -1 after a signal
    long peakKilobytes = 0;   // of memory
    std::string errors;       // the error stream
    std::string changes;      // a letter for each: mkdir, open, pwrite, fsync, rename, unlink or rmdir ("u")
};

// Does the work in a child process, where the change with this number, counted from 0, meets the fault.
FaultyRun runWithDiskFault(DiskFault fault, int change, const std::function<void()>& work);
