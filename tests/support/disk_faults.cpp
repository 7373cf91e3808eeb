/*
 * Runs work in a forked child and spoils its changes to the disk from a chosen one on. The
 * wrappers stand in for the system calls: each asks faultOfNext for the fate of a change, then
 * fails, dies or passes the call on to its __real_ counterpart. The plan lies in shared memory,
 * where the parent reads the counts and letters once the child has ended. In the parent the plan
 * pointer stays null, so there the wrappers only forward.
 */
#include "support/disk_faults.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <new>
#include <string_view>

#include "core/assertion.h"

namespace {

// Lies in memory that the child shares with its parent, so it outlives a kill.
struct Plan {
    DiskFault fault;
    int faultyChange;
    // Goes on counting after the letters have run out of room.
    int changesSeen = 0;
    // The last byte stays zero, so the letters can be read as a C string; at most 4095 are kept.
    char changes[4096] = {}; // the earliest ones
};

Plan* plan = nullptr; // set in the child only

// Counts a change and says what happens to it.
DiskFault faultOfNext(char call) {
    if (!plan) return DiskFault::none;
    const int change = plan->changesSeen++;
    if (change < std::ssize(plan->changes) - 1) plan->changes[change] = call;
    // The fault lasts: with faultyChange 2, changes 0 and 1 pass and all from 2 on meet it.
    return change >= plan->faultyChange ? plan->fault : DiskFault::none;
}

// Answers true so that it can end a condition that decides on failure.
bool failWith(int reason) {
    errno = reason;
    return true;
}

bool fails(DiskFault fault) {
    // The signal cannot be caught, so a killed child does not come back from here.
    if (fault == DiskFault::kill) std::raise(SIGKILL);
    return fault == DiskFault::diskFull && failWith(ENOSPC);
}

bool failsOrIsInterrupted(DiskFault fault) {
    // This call is already counted, so an even count means an odd change number: change 1 is
    // interrupted, and a retry as change 2 goes through. The plan is read only under a fault, when
    // it cannot be null.
    return fails(fault) || (fault == DiskFault::interrupt && plan->changesSeen % 2 == 0 && failWith(EINTR));
}

std::string readToEnd(int descriptor) {
    std::string text;
    char piece[256];
    for (ssize_t got; (got = read(descriptor, piece, sizeof piece)) > 0;) text.append(piece, got);
    return text;
}

} // namespace

extern "C" {

int __real_open(const char* path, int flags, ...);
ssize_t __real_pwrite(int descriptor, const void* bytes, size_t size, off_t offset);
int __real_fsync(int descriptor);
int __real_rename(const char* from, const char* to);
int __real_mkdir(const char* path, mode_t mode);
int __real_rmdir(const char* path);
int __real_unlink(const char* path);

int __wrap_open(const char* path, int flags, ...) {
    // Opening without O_CREAT is not counted as a change, and the caller need not have passed a
    // mode.
    if (!(flags & O_CREAT)) return __real_open(path, flags);
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = va_arg(arguments, mode_t);
    va_end(arguments);
    return failsOrIsInterrupted(faultOfNext('o')) ? -1 : __real_open(path, flags, mode);
}

ssize_t __wrap_pwrite(int descriptor, const void* bytes, size_t size, off_t offset) {
    const DiskFault fault = faultOfNext('p');
    // Leaves a torn write behind: of 100 bytes, 50 are written before the process dies.
    if (fault == DiskFault::kill) __real_pwrite(descriptor, bytes, size / 2, offset);
    if (failsOrIsInterrupted(fault)) return -1;
    // Under interruption even a write that succeeds is short, so the caller has to loop to get its
    // bytes out.
    return __real_pwrite(descriptor, bytes, fault == DiskFault::interrupt ? 1 : size, offset);
}

// No test cuts the power, so a child need not wait for the disk.
int __wrap_fsync(int descriptor) {
    if (!plan) return __real_fsync(descriptor);
    return failsOrIsInterrupted(faultOfNext('f')) ? -1 : 0;
}

int __wrap_rename(const char* from, const char* to) {
    const DiskFault fault = faultOfNext('r');
    // A rename whose target is inside save/ still works; others fail with EXDEV, as between two
    // file systems.
    const bool crossesDisks = fault == DiskFault::otherDisk && !std::string_view(to).starts_with("save/");
    return fails(fault) || (crossesDisks && failWith(EXDEV)) ? -1 : __real_rename(from, to);
}

int __wrap_mkdir(const char* path, mode_t mode) {
    // Interruption does not touch this call or the two removals below, though they count as
    // changes and so shift which call is interrupted next.
    return fails(faultOfNext('m')) ? -1 : __real_mkdir(path, mode);
}

int __wrap_rmdir(const char* path) {
    return fails(faultOfNext('u')) ? -1 : __real_rmdir(path);
}

int __wrap_unlink(const char* path) {
    return fails(faultOfNext('u')) ? -1 : __real_unlink(path);
}

} // extern "C"

FaultyRun runWithDiskFault(DiskFault fault, int change, const std::function<void()>& work) {
    void* memory = mmap(nullptr, sizeof(Plan), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    int errorPipe[2];
    ASSERT(memory != MAP_FAILED && pipe(errorPipe) == 0);
    Plan* shared = new (memory) Plan{fault, change};

    // Text still in the buffers would be copied by the fork and could be written twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT(child >= 0);
    if (child == 0) {
        dup2(errorPipe[1], STDERR_FILENO);
        plan = shared;
        work();
        // Skips the exit handlers and static destructors that the child has inherited from the
        // test program.
        _exit(0);
    }

    // The pipe reports its end only when every writing end is closed, the parent's own included.
    close(errorPipe[1]);
    // Read before waiting: a child that fills the pipe would block for good if nobody emptied it.
    FaultyRun run{.errors = readToEnd(errorPipe[0])};
    close(errorPipe[0]);
    int ending = 0;
    rusage usage{};
    wait4(child, &ending, 0, &usage);
    run.peakKilobytes = usage.ru_maxrss;
    if (WIFEXITED(ending)) run.status = WEXITSTATUS(ending);
    // Changes count from 0, so change 3 was reached once four have been seen.
    run.faultStruck = fault != DiskFault::none && shared->changesSeen > change;
    run.changes = shared->changes;
    munmap(memory, sizeof(Plan));
    return run;
}
