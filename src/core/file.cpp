/*
 * Wraps system descriptors so that each transfer names its own offset and a failure comes back as
 * false or an empty optional. A constructor that cannot open leaves the descriptor at -1. The
 * methods with a result then fail without touching errno, so the reason for the failed open is
 * still there for reportFileFailure. That is why the whole-file functions can open, transfer and
 * close without a check in between.
 */
#include "core/file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "core/assertion.h"

namespace {

// 67,108,864 bytes; a file of exactly this size is still read.
constexpr off_t largestFile = 64 << 20;
constexpr mode_t newFilePermissions = 0666;

int openFlags(FileStream::Mode mode) {
    switch (mode) {
    case FileStream::Mode::read: return O_RDONLY;
    case FileStream::Mode::update: return O_RDWR | O_CREAT;
    case FileStream::Mode::directory: return O_RDONLY | O_DIRECTORY;
    }
    UNREACHABLE();
}

// errno counts only after a negative result, since a successful call may leave an old EINTR in it.
auto retryIfInterrupted(auto systemCall) {
    auto result = systemCall();
    while (result < 0 && errno == EINTR) result = systemCall();
    return result;
}

} // namespace

FileStream::FileStream(const String& path, Mode mode) {
    // Non-blocking, or a pipe in a file's place would make the game wait for ever.
    const int flags = openFlags(mode) | O_CLOEXEC | O_NONBLOCK;
    descriptor = retryIfInterrupted([&] { return ::open(path.c_str(), flags, newFilePermissions); });
}

FileStream::FileStream(FileStream&& other) noexcept : descriptor(std::exchange(other.descriptor, -1)) {}

// After the swap the parameter carries the old descriptor, and its destructor closes that.
FileStream& FileStream::operator=(FileStream other) noexcept {
    std::swap(descriptor, other.descriptor);
    return *this;
}

FileStream::~FileStream() {
    // A stream may die between a failure and its report, as the temporary in readWholeFile does,
    // and closing may overwrite errno.
    const int earlierFailure = errno;
    if (isOpen()) ::close(descriptor);
    errno = earlierFailure;
}

std::optional<Bytes> FileStream::read(std::int64_t offset, std::size_t byteCount) const {
    if (!isOpen()) return std::nullopt;
    Bytes bytes(byteCount);
    std::size_t done = 0;
    // pread may deliver less than asked, so the rest is requested until it gives 0. With 100 bytes
    // wanted at offset 60 of a 100-byte file, 40 arrive, then 0, and the result shrinks to 40.
    while (done < byteCount) {
        const ssize_t got = retryIfInterrupted(
            [&] { return ::pread(descriptor, &bytes[done], byteCount - done, offset + static_cast<off_t>(done)); });
        if (got < 0) return std::nullopt;
        if (got == 0) break;
        done += got;
    }
    bytes.resize(done);
    return bytes;
}

std::optional<Bytes> FileStream::readAll() const {
    struct stat status;
    if (!isOpen() || ::fstat(descriptor, &status) != 0) return std::nullopt;
    if (status.st_size > largestFile) {
        errno = EFBIG;
        return std::nullopt;
    }
    return read(0, status.st_size);
}

bool FileStream::write(std::int64_t offset, std::span<const std::uint8_t> bytes) {
    if (!isOpen()) return false;
    while (!bytes.empty()) {
        const ssize_t put =
            retryIfInterrupted([&] { return ::pwrite(descriptor, bytes.data(), bytes.size(), offset); });
        // A count of 0 sets no errno, so a reason is supplied here; trying again instead could
        // loop for ever.
        if (put == 0) errno = ENOSPC;
        if (put <= 0) return false;
        bytes = bytes.subspan(put);
        offset += put;
    }
    return true;
}

bool FileStream::cutTo(std::int64_t size) {
    struct stat status;
    if (!isOpen() || ::fstat(descriptor, &status) != 0) return false;
    // ftruncate would lengthen a shorter file with zeros, hence the comparison first.
    return status.st_size <= size || retryIfInterrupted([&] { return ::ftruncate(descriptor, size); }) == 0;
}

void FileStream::beginSync() {
#ifdef SYNC_FILE_RANGE_WRITE
    ::sync_file_range(descriptor, 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
}

bool FileStream::sync() {
    if (!isOpen()) return false;
    // EINVAL: this file system has no way to sync such a thing, which is common for directories.
    return retryIfInterrupted([&] { return ::fsync(descriptor); }) == 0 || errno == EINVAL;
}

bool FileStream::lock() {
    return isOpen() && ::flock(descriptor, LOCK_EX | LOCK_NB) == 0;
}

bool FileStream::close() {
    // The member becomes -1 before the call, so the destructor cannot close the same number again,
    // which may by then belong to another file. EINTR counts as closed, since Linux has released
    // the descriptor by that point.
    return isOpen() && (::close(std::exchange(descriptor, -1)) == 0 || errno == EINTR);
}

std::optional<Bytes> readWholeFile(const String& path) {
    return FileStream(path, FileStream::Mode::read).readAll();
}

// Written over and then cut: a file that is emptied first is sent to the disk at once, and the game waits for that.
bool writeWholeFile(const String& path, std::span<const std::uint8_t> contents) {
    FileStream file(path, FileStream::Mode::update);
    // With 10 old bytes and 6 new ones, write replaces bytes 0 to 5 and cutTo drops the remaining
    // 4.
    return file.write(0, contents) && file.cutTo(std::ssize(contents)) && file.close();
}

bool writeWholeFile(const String& path, std::string_view text) {
    return writeWholeFile(path, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

std::optional<std::vector<String>> listDirectory(const String& directory) {
    DIR* listing = ::opendir(directory.c_str());
    if (!listing) return std::nullopt;
    std::vector<String> names;
    while (const dirent* entry = ::readdir(listing)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") names.emplace_back(name);
    }
    ::closedir(listing);
    return names;
}

bool fileExists(const String& name, const String& directory) {
    const auto names = listDirectory(directory);
    return names && std::ranges::find(*names, name) != names->end();
}

void reportFileFailure(const char* action, const String& path) {
    // Fetched first, because building the message allocates and may change errno.
    const char* reason = std::strerror(errno);
    fatal(String("Cannot ") + action + " " + path + ": " + reason);
}
