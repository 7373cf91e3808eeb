/*
 * Directs the reads and writes of saved data to the right copy of a file. A path that the staging
 * area holds is read from its staged copy, any other from the finished save, and writes touch
 * staged copies alone until the commit. claimSaveFiles has to come before the rest, because it
 * takes the lock and settles what an earlier run left. Failures are reported under the path the
 * caller gave, not under that of the copy.
 */
#include "core/save_files.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "core/assertion.h"
#include "core/staging_area.h"

namespace {

using Mode = FileStream::Mode;

constinit StagingArea staging;
constinit FileStream claimedDirectory;

bool isOnDisk(const String& path) {
    // Only ENOENT counts as absent. After another error the file is taken to exist, so a later
    // read reports the trouble instead of starting from nothing.
    return ::access(path.c_str(), F_OK) == 0 || errno != ENOENT;
}

Bytes readOrReport(std::optional<Bytes> bytes, const String& path) {
    if (!bytes) reportFileFailure("read", path);
    return std::move(*bytes);
}

void stageWhole(const String& path, const Bytes& contents) {
    // Must come before the write, since adding the first path creates the directory for the
    // copies.
    staging.add(path);
    if (!writeWholeFile(StagingArea::copyOf(path), contents)) reportFileFailure("write", path);
}

std::int64_t slotOffset(int slotSize, int index) {
    ASSERT(index >= 0);
    // Widened before the multiplication, so a large index does not overflow an int.
    return std::int64_t{slotSize} * index;
}

void requireAccess(const char* path, int rights) {
    if (::access(path, rights) != 0) reportFileFailure("write", path);
}

} // namespace

String savePath(const String& name) {
    return SAVEDIR + name;
}

bool saveFileExists(const String& path) {
    return staging.holds(path) || isOnDisk(path);
}

Reader readSaveFile(const String& path) {
    const String source = staging.holds(path) ? StagingArea::copyOf(path) : path;
    return {path, readOrReport(readWholeFile(source), path)};
}

void writeSaveFile(const String& path, const Writer& contents) {
    stageWhole(path, contents.bytes());
}

Reader readSaveSlot(const String& path, int slotSize, int index) {
    const FileSession session;
    const FileStream* file =
        staging.holds(path) ? getFileStream(StagingArea::copyOf(path)) : getFileStream(path, Mode::read);
    if (!file) reportFileFailure("read", path);
    return {path, readOrReport(file->read(slotOffset(slotSize, index), slotSize), path)};
}

void writeSaveSlot(const String& path, int slotSize, int index, const Writer& record) {
    ASSERT(record.size() <= slotSize);
    // A slot is only part of a file, so the first write to it stages the whole old file, or an
    // empty one if there is none. Later writes patch that copy.
    if (!staging.holds(path)) stageWhole(path, isOnDisk(path) ? readOrReport(readWholeFile(path), path) : Bytes());
    const FileSession session;
    FileStream* file = getFileStream(StagingArea::copyOf(path));
    if (!file || !file->write(slotOffset(slotSize, index), record.bytes())) reportFileFailure("write", path);
}

void claimSaveFiles() {
    std::signal(SIGXFSZ, SIG_IGN); // a limit on file sizes then fails the write instead of killing the game
    claimedDirectory = FileStream(".", Mode::directory);
    // Any other failure means a file system without locks, which is no reason to refuse to play.
    if (!claimedDirectory.lock() && errno == EWOULDBLOCK) {
        fatal("Another copy of the game is already running in this directory.");
    }
    // Only after the lock: recovery deletes unfinished copies, which could belong to a running
    // game.
    staging.recover();
}

void requireWritableSaveDirectory() {
    requireAccess(SAVEDIR, R_OK | W_OK | X_OK);
    // An existing file must itself be writable. For a missing one the directory must allow its
    // creation.
    requireAccess(isOnDisk(saveInfoFile) ? saveInfoFile : "./", W_OK);
}

void commitSaveFiles() {
    ASSERT(!isFileSessionOpen());
    staging.commit();
}

void discardSaveFiles() {
    ASSERT(!isFileSessionOpen());
    staging.discard();
}

void releaseSaveFiles() {
    // Discarding comes before the claim is given up, because afterwards another copy of the game
    // may stage files in the same place.
    discardSaveFiles();
    claimedDirectory = FileStream();
}
