/*
 * Builds a new save beside the old one and switches over by renaming a directory. The first add
 * creates the unfinished directory, commit syncs the copies and renames it, and installFinished
 * moves the files into place. The safety of the old save rests on the order of syncs and renames,
 * so no step may move ahead of the one before it. paths lists what this run has staged, while
 * cleaning up and installing go by what is found on disk.
 */
#include "core/staging_area.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "core/assertion.h"
#include "core/save_files.h"

namespace {

using Mode = FileStream::Mode;

constexpr const char* unfinishedDirectory = "save/unfinished/";
constexpr const char* finishedDirectory = "save/finished/";
constexpr mode_t newDirectoryPermissions = 0777;

void checkWritten(bool succeeded, const String& path) {
    if (!succeeded) reportFileFailure("write", path);
}

void syncDirectory(const char* directory) {
    checkWritten(FileStream(directory, Mode::directory).sync(), directory);
}

// Nothing when the directory is not there.
std::optional<std::vector<String>> leftIn(const char* directory) {
    auto names = listDirectory(directory);
    // A missing directory is an ordinary answer. Other errors must not pass for one, or a finished
    // save would be left uninstalled without a word.
    if (!names && errno != ENOENT && errno != ENOTDIR) reportFileFailure("read", directory);
    return names;
}

void removeEmptied(const char* directory) {
    checkWritten(::rmdir(directory) == 0, directory);
}

void removeCopy(const String& copy) {
    checkWritten(::unlink(copy.c_str()) == 0, copy);
}

// Copied, since the current directory may lie on another file system than the save directory.
void installSaveInfo(const String& copy) {
    const std::optional<Bytes> contents = readWholeFile(copy);
    if (!contents) reportFileFailure("read", copy);
    FileStream file(saveInfoFile, Mode::update);
    // The new contents are synced before the copy is deleted. If the program is cut off in
    // between, the copy is still there and the next start writes the file again.
    checkWritten(file.write(0, *contents) && file.sync(), saveInfoFile);
    syncDirectory("./");
    removeCopy(copy);
}

void installFinished() {
    const auto names = leftIn(finishedDirectory);
    if (!names) return;
    syncDirectory(SAVEDIR); // the renaming must be on disk before the first old file is replaced
    // The names come from the directory, so an interrupted installation can resume: if 3 of 5
    // files were moved, the next start finds the other 2.
    for (const String& name : *names) {
        const String copy = finishedDirectory + name;
        if (name == saveInfoFile) {
            installSaveInfo(copy);
        } else {
            const String path = savePath(name);
            checkWritten(std::rename(copy.c_str(), path.c_str()) == 0, path);
        }
    }
    // The moves must be on disk before the directory that marks an incomplete installation goes
    // away.
    syncDirectory(SAVEDIR);
    removeEmptied(finishedDirectory);
}

} // namespace

bool StagingArea::holds(const String& path) const {
    return std::ranges::binary_search(paths, path.view(), {}, &String::view);
}

String StagingArea::copyOf(const String& path) {
    // This file has no SAVEDIR prefix to strip. Other paths lose theirs: "save/a.dat" becomes
    // "save/unfinished/a.dat".
    if (path == saveInfoFile) return unfinishedDirectory + path;
    const std::string_view directory = SAVEDIR;
    ASSERT(path.view().starts_with(directory));
    return unfinishedDirectory + String(path.view().substr(directory.size()));
}

void StagingArea::add(const String& path) {
    if (holds(path)) return;
    if (paths.empty()) {
        // Clears any leftover directory, on which mkdir would fail.
        discard();
        checkWritten(::mkdir(unfinishedDirectory, newDirectoryPermissions) == 0, path);
    }
    // Inserting at the lower bound keeps paths sorted, which the binary search in holds relies on.
    paths.insert(std::ranges::lower_bound(paths, path.view(), {}, &String::view), path);
}

void StagingArea::syncCopies() const {
    for (const String& path : paths) FileStream(copyOf(path), Mode::read).beginSync();
    // A copy that fails to sync ends the program here, before the rename, so the old save stays in
    // force.
    for (const String& path : paths) checkWritten(FileStream(copyOf(path), Mode::read).sync(), path);
    syncDirectory(unfinishedDirectory);
}

void StagingArea::commit() {
    if (paths.empty()) return;
    syncCopies();
    checkWritten(std::rename(unfinishedDirectory, finishedDirectory) == 0, SAVEDIR);
    // The copies have left the unfinished directory, so holds must stop sending reads there.
    paths = std::vector<String>();
    installFinished();
}

void StagingArea::discard() {
    paths = std::vector<String>();
    const auto names = leftIn(unfinishedDirectory);
    if (!names) return;
    for (const String& name : *names) removeCopy(unfinishedDirectory + name);
    removeEmptied(unfinishedDirectory);
}

void StagingArea::recover() {
    discard();
    installFinished();
}
