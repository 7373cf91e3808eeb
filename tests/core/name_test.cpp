/*
 * Tests names, which are saved as numbers while their texts go to files of their own. The texts in
 * memory and the counter that numbers them are shared by all names, so the fixture clears them
 * before and after each test.
 */
#include "core/name.h"

#include <gtest/gtest.h>

#include "core/save_files.h"
#include "support/printers.h"
#include "support/temporary_directory.h"

namespace {

using namespace std::string_literals;
using testing::ExitedWithCode;

class NameStore : public testing::Test {
protected:
    NameStore() { Name::clearAll(); }
    ~NameStore() override { Name::clearAll(); }

    static Name named(const char* text) {
        Name name;
        name.set(text);
        return name;
    }

    static Name loaded(const Bytes& bytes) {
        Reader in("record", bytes);
        Name name;
        name.load(in);
        return name;
    }

    TemporaryDirectory directory;
    Writer record;
};

} // namespace

TEST_F(NameStore, TextsAndCounterComeBackFromTheirFiles) {
    named("").save(record);
    named("Ike").save(record);
    Name().save(record);
    Name::saveCounter();
    commitSaveFiles();
    // The names have the numbers 1 and 2, and an unset Name has 0, each in four bytes with the
    // lowest first. A text file holds the length, the text and a closing zero.
    EXPECT_EQ(record.bytes(), (Bytes{1, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(fileContents("save/1.nam"), "\0\0\0\0\0"s);
    EXPECT_EQ(fileContents("save/2.nam"), "\3\0\0\0Ike\0"s);
    EXPECT_EQ(fileContents("save/name.dat"), "\2\0\0\0"s);

    Name::clearAll();
    Name::loadCounter();
    // The counter resumes after 2, so this name gets 3.
    named("Maud");
    EXPECT_EQ(loaded({1, 0, 0, 0}).text(), "");
    EXPECT_EQ(loaded({2, 0, 0, 0}).text(), "Ike");
    EXPECT_EQ(loaded({3, 0, 0, 0}).text(), "Maud");
}

TEST_F(NameStore, CopiesShareOneTextWhichLeavesMemoryWhenSaved) {
    const Name name = named("Ike");
    Name copy = name;
    copy.set("Wyatt");
    name.save(record);
    // Saving has taken the text out of memory, where equals() looks. The call of text() below
    // reads it back, after which the copy compares equal too.
    EXPECT_FALSE(name.equals("Wyatt"));
    EXPECT_EQ(name.text(), "Wyatt");
    EXPECT_TRUE(copy.equals("Wyatt"));

    // The counter may be saved only when no text is left in memory.
    EXPECT_EXIT(Name::saveCounter(), ExitedWithCode(1), "string_list.numData");
    copy.release();
    Name::saveCounter();
    EXPECT_EQ(name.text(), "Wyatt");
}

TEST_F(NameStore, DamageIsReportedWithItsFile) {
    const Name name = named("Ike");
    // Drops the text unsaved, so text() has to look for a file that does not exist.
    name.release();
    EXPECT_EXIT(Name().text(), ExitedWithCode(1), "index != 0");
    EXPECT_EXIT(loaded({2, 0, 0, 0}), ExitedWithCode(1), "record is damaged");
    EXPECT_EXIT(name.text(), ExitedWithCode(1), "Cannot read save/1.nam");
    // The first text lacks its closing zero; the second claims a length far beyond its three
    // letters.
    for (const std::string& contents : {"\3\0\0\0Ike"s, "\xff\xff\xff\x7fIke\0"s}) {
        putFile("save/1.nam", contents);
        EXPECT_EXIT(name.text(), ExitedWithCode(1), "save/1.nam is damaged");
    }
    putFile("save/name.dat", "\xff\xff\xff\x7f");
    EXPECT_EXIT(Name::loadCounter(), ExitedWithCode(1), "save/name.dat is damaged");
}
