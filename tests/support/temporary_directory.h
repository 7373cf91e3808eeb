// A fresh directory to play in, with save/, shots/ and info/. It is the current one for as long as the guard lives.
#pragma once

#include <string>

class TemporaryDirectory {
public:
    TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
    ~TemporaryDirectory();

    const std::string& path() const { return root; }

private:
    std::string root;
    std::string previous;
};

// A file as it lies on disk, past the save layer: what a game writes gets there with commitSaveFiles.
std::string fileContents(const std::string& path); // empty when it is missing
void putFile(const std::string& path, const std::string& contents);
