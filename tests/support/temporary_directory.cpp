/*
 * Makes a uniquely named directory, moves into it, and on destruction moves back and deletes it.
 * Of the file helpers, reading turns failure into an empty string, while writing asserts success.
 */
#include "support/temporary_directory.h"

#include <cstdlib>
#include <filesystem>

#include "core/assertion.h"
#include "core/save_files.h"
#include "support/project_paths.h"

namespace fs = std::filesystem;

TemporaryDirectory::TemporaryDirectory()
    : root(fs::temp_directory_path() / "vormaline-XXXXXX"), previous(fs::current_path()) {
    // mkdtemp fills in the X's in place, so root holds the real name only from here on.
    ASSERT(mkdtemp(root.data()));
    fs::current_path(root);
    fs::create_directory("save");
    fs::create_directory("shots");
    fs::create_directory_symlink(infoDirectory(), "info");
}

TemporaryDirectory::~TemporaryDirectory() {
    releaseSaveFiles();
    fs::current_path(previous);
    // This deletes the info link itself, not the directory behind it.
    fs::remove_all(root);
}

std::string fileContents(const std::string& path) {
    const Bytes bytes = readWholeFile(path.c_str()).value_or(Bytes());
    return {bytes.begin(), bytes.end()};
}

void putFile(const std::string& path, const std::string& contents) {
    ASSERT(writeWholeFile(path.c_str(), contents));
}
