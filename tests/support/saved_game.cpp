/*
 * Takes, puts back and compares snapshots of the save files, and runs a game sequence to its end
 * in the caller's own thread. The sequence asks for keys through a callback, which serves the
 * test's keys first and then a cycle that quits.
 */
#include "support/saved_game.h"

#include <filesystem>

#include "core/save_files.h"
#include "support/temporary_directory.h"

namespace fs = std::filesystem;

namespace {

// The last two are for the menus of a new level, which cannot be cancelled.
constexpr int keysToGetOut[] = {Key::escape, 'Q', Key::down, Key::enter};

constexpr int morePromptRow = 3;

} // namespace

SavedFiles savedFiles() {
    SavedFiles files;
    if (fs::exists(saveInfoFile)) files[saveInfoFile] = fileContents(saveInfoFile);
    for (const auto& entry : fs::recursive_directory_iterator(SAVEDIR))
        files[entry.path()] = fileContents(entry.path());
    return files;
}

void putSavedFiles(const SavedFiles& files) {
    fs::remove(saveInfoFile);
    fs::remove_all(SAVEDIR);
    fs::create_directory(SAVEDIR);
    for (const auto& [path, contents] : files) putFile(path, contents);
}

std::string differences(const SavedFiles& a, const SavedFiles& b) {
    std::string paths;
    for (const auto& [path, contents] : a) {
        if (!b.contains(path) || b.at(path) != contents) paths += path + ' ';
    }
    // Only paths missing from the first are added here, so one whose contents differ is listed
    // once.
    for (const auto& [path, contents] : b) {
        if (!a.contains(path)) paths += path + ' ';
    }
    return paths;
}

void playThrough(MemoryTerminal& terminal, void (*sequence)(), std::string_view keys) {
    std::size_t pressed = 0;
    terminal.keySource = [&]() -> int {
        // A prompt is answered without using up one of the test's keys.
        if (terminal.row(morePromptRow).find("--more--") != std::string::npos) return Key::space;
        const std::size_t next = pressed++;
        // With two keys given, requests 0 and 1 get those, 2 gets Escape, 5 gets Enter, and 6
        // starts over with Escape.
        return next < keys.size() ? keys[next] : keysToGetOut[(next - keys.size()) % std::size(keysToGetOut)];
    };
    sequence();
    // The callback refers to locals of this call, so it must not outlast it.
    terminal.keySource = nullptr;
}
