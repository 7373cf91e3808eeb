// File sessions. Saving and loading come back to the same few files again and again, so within a session each of them
// is opened once, and all are closed when the outermost session ends.
#pragma once

#include "core/file.h"

void openFileSession();
void closeFileSession();
bool isFileSessionOpen();

class FileSession {
public:
    FileSession() { openFileSession(); }
    FileSession(const FileSession&) = delete;
    FileSession& operator=(const FileSession&) = delete;
    ~FileSession() { closeFileSession(); }
};

// The session's stream of that file, opened at the first request; null, with the reason in errno, when it cannot be.
// Ask again for every access: a session that touches very many files closes the oldest.
FileStream* getFileStream(const String& path, FileStream::Mode mode = FileStream::Mode::update);
