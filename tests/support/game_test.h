// The fixture under every test that makes game objects: a temporary directory, the in-memory terminal, a fixed seed
// and the seams plugged in. When the test ends, every object is freed and every global is as it was at the start.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "objects/raw_target.h"
#include "support/memory_terminal.h"
#include "support/printers.h"
#include "support/temporary_directory.h"

class GameTest : public testing::Test {
protected:
    GameTest();
    ~GameTest() override;

    // The messages queued since the last call, joined by two blanks. The pronouns start afresh, as after a flush.
    static std::string takeMessages();

    // Runs the events that fall due in the next so many seconds, and leaves the clock at their end.
    static void runFor(int seconds);

    // Does to the object store what saving and restoring a game does, and answers the object as it is read back.
    // Pending events are dropped, and every other Target is null afterwards.
    static Target throughTheSwapFiles(Target object);

    // Drops events, messages and pronouns, and frees every object.
    static void freeAllObjects();

    TemporaryDirectory directory;
    MemoryTerminal terminal;
};

void PrintTo(const Target& target, std::ostream* out);
