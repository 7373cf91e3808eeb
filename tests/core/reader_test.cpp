/*
 * Checks that a Reader takes back what a Writer put out, and that short or impossible input ends
 * the program with exit code 1 and one line naming the damaged file. Reads must follow the order
 * of the writes, since the bytes carry no field names.
 */
#include "core/reader.h"

#include <gtest/gtest.h>

#include "core/dice.h"
#include "core/writer.h"
#include "support/printers.h"

TEST(Reader, ReadsBackTheLittleEndianBytesOfTheWriter) {
    Writer out;
    out.int32(-2);
    out.uint16(0x1234);
    out.flag(true);
    Dice{2, 6, -1}.save(out);
    out.point3d({1, 2, 3});
    EXPECT_EQ(out.bytes(),
              (Bytes{0xFE, 0xFF, 0xFF, 0xFF, 0x34, 0x12, 1, 2, 6, 0xFF, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0}));
    // A count of 4 with things of 4 bytes each just fits the 16 bytes of the rectangle that follow
    // it.
    out.int32(4);
    out.rectangle({5, 6, 7, 8});

    Reader in("file", out.bytes());
    EXPECT_EQ(in.int32In(-2, -2), -2);
    EXPECT_EQ(in.uint16(), 0x1234);
    EXPECT_TRUE(in.flag());
    Dice dice;
    dice.load(in);
    EXPECT_EQ(dice, (Dice{2, 6, -1}));
    EXPECT_EQ(in.point3d(), Point3d(1, 2, 3));
    EXPECT_EQ(in.count(4), 4);
    EXPECT_EQ(in.rectangle(), Rectangle(5, 6, 7, 8));
}

TEST(Reader, WhatIsShortOrImpossibleEndsTheProgramNamingTheFile) {
    enum class Kind { first, second };
    // In the first count case two things of 2 bytes need 4 bytes and only 3 follow; in the second
    // the count is -1.
    const struct {
        Bytes bytes;
        void (*read)(Reader&);
        std::string problem;
    } cases[] = {
        {{1, 2, 3}, [](Reader& in) { in.int32(); }, "cut short"},
        {{1}, [](Reader& in) { in.skip(-1); }, "cut short"},
        {{2}, [](Reader& in) { in.flag(); }, "impossible flag"},
        {{0xFF}, [](Reader& in) { in.int8In(0, 255); }, "impossible value"},
        {{2, 0, 0, 0}, [](Reader& in) { in.enumerator<Kind>(2); }, "impossible value"},
        {{2, 0, 0, 0, 9, 9, 9}, [](Reader& in) { in.count(2); }, "impossible count"},
        {{0xFF, 0xFF, 0xFF, 0xFF}, [](Reader& in) { in.count(1); }, "impossible count"},
    };
    for (const auto& [bytes, read, problem] : cases) {
        Reader in("save/0.TV", bytes);
        EXPECT_EXIT(read(in), testing::ExitedWithCode(1), "^save/0.TV is damaged: " + problem + "\n$");
    }
}
