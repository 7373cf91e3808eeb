// Plain access to files. Whatever fails here says so in its result and leaves the reason in errno.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/string.h"

using Bytes = std::vector<std::uint8_t>;

// An open file or directory. It has no position: every read and write says where.
class FileStream {
public:
    enum class Mode {
        read,
        update,   // reading and writing; created when missing, never cut
        directory // to sync or to lock
    };

    FileStream() = default;
    FileStream(const String& path, Mode mode);
    FileStream(FileStream&& other) noexcept;
    FileStream& operator=(FileStream other) noexcept;
    ~FileStream();

    bool isOpen() const { return descriptor >= 0; }

    // Fewer bytes than asked for where the file ends.
    std::optional<Bytes> read(std::int64_t offset, std::size_t byteCount) const;
    // Refuses a file that is far larger than any of the game's.
    std::optional<Bytes> readAll() const;
    [[nodiscard]] bool write(std::int64_t offset, std::span<const std::uint8_t> bytes);
    // Leaves alone a file that is no longer than that.
    [[nodiscard]] bool cutTo(std::int64_t size);

    // Sets the disk to work without waiting, so that syncing many files afterwards costs little more than one.
    void beginSync();
    [[nodiscard]] bool sync();
    // Keeps other processes from locking it for as long as it is open. Does not wait.
    [[nodiscard]] bool lock();
    // Some file systems report a failed write only here.
    [[nodiscard]] bool close();

private:
    int descriptor = -1;
};

std::optional<Bytes> readWholeFile(const String& path);
[[nodiscard]] bool writeWholeFile(const String& path, std::span<const std::uint8_t> contents);
[[nodiscard]] bool writeWholeFile(const String& path, std::string_view text);

// The names in a directory, without "." and "..".
std::optional<std::vector<String>> listDirectory(const String& directory);

// Whether the directory lists exactly this name, case included.
bool fileExists(const String& name, const String& directory);

// Ends the program with "Cannot <action> <path>: <the reason in errno>".
[[noreturn]] void reportFileFailure(const char* action, const String& path);
