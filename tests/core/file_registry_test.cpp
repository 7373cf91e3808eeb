/*
 * Tests the sharing of open files within a session, and what the file helpers report on failure.
 * Sessions nest: a stream obtained in an inner one lives on, with its lock, until the outermost
 * ends. The tests use relative paths, which the fixture's temporary directory serves.
 */
#include "core/file_registry.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "support/temporary_directory.h"

namespace {

class FileRegistry : public testing::Test {
protected:
    TemporaryDirectory directory;
};

} // namespace

TEST_F(FileRegistry, StreamStaysOpenUntilTheOutermostSessionEnds) {
    {
        const FileSession outer;
        FileStream* stream = nullptr;
        {
            const FileSession inner;
            stream = getFileStream("save/new");
            ASSERT_TRUE(stream->lock());
        }
        EXPECT_NE(getFileStream("save/other"), stream);
        EXPECT_EQ(getFileStream("save/new"), stream);
        // A separate stream on the same file cannot lock it while the session's stream holds the
        // lock.
        EXPECT_FALSE(FileStream("save/new", FileStream::Mode::read).lock());
    }
    EXPECT_TRUE(FileStream("save/new", FileStream::Mode::read).lock());
}

TEST_F(FileRegistry, RequestingAFileNeverCutsIt) {
    putFile("save/old", "abcd");
    const FileSession session;
    ASSERT_TRUE(getFileStream("save/old")->write(1, Bytes{'X'}));
    // Asks for 10 bytes and gets the 4 there are: only the byte at offset 1 has changed.
    EXPECT_EQ(getFileStream("save/old")->read(0, 10), (Bytes{'a', 'X', 'c', 'd'}));
}

TEST_F(FileRegistry, FailuresLeaveTheirReason) {
    const FileSession session;
    EXPECT_EQ(getFileStream("nowhere/file"), nullptr);
    EXPECT_EQ(errno, ENOENT);
    // The name belongs to a directory, so it cannot be written as a file.
    EXPECT_FALSE(writeWholeFile("shots", "text"));
    EXPECT_EQ(errno, EISDIR);
    EXPECT_FALSE(readWholeFile("missing"));
    EXPECT_EQ(errno, ENOENT);
}

TEST_F(FileRegistry, FileExistsOnlyUnderItsExactName) {
    putFile("shots/0.txt", "");
    EXPECT_TRUE(fileExists("0.txt", "shots/"));
    EXPECT_FALSE(fileExists("0.TXT", "shots/"));
    EXPECT_FALSE(fileExists("0.txt", "nowhere/"));
}
