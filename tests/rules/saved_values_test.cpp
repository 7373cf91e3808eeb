/*
 * Pins down the binary layout of saved values and the limits that loading enforces. One helper
 * compares the saved bytes and then loads from the expected bytes, the other turns 32-bit words
 * into a reader for input that save() might never produce. An impossible value must end the
 * program with a message that names the file.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/writer.h"
#include "rules/species.h"
#include "rules/world_size.h"
#include "support/printers.h"

namespace {

template <typename Value>
void expectSavedAs(const Value& value, const Bytes& bytes) {
    Writer out;
    value.save(out);
    EXPECT_EQ(out.bytes(), bytes);
    Reader in("test.dat", bytes);
    EXPECT_EQ(Value::load(in), value);
}

Reader readerOf(const std::vector<std::int32_t>& words) {
    Writer out;
    for (const std::int32_t word : words) out.int32(word);
    return {"test.dat", out.bytes()};
}

} // namespace

TEST(SavedValues, HaveTheirLayoutsByteForByte) {
    expectSavedAs(Image{'\xb0', Colour::rainbow}, {0xb0, 21, 0, 0});
    // The first eight numbers take one byte each, while the last takes four, lowest byte first, so
    // -2 becomes fe ff ff ff.
    expectSavedAs(StatBlock{1, 2, 3, 4, 5, 6, 7, -1, -2}, {1, 2, 3, 4, 5, 6, 7, 0xff, 0xfe, 0xff, 0xff, 0xff});

    SkillVal skill(258, Skill::stealth);
    skill.base = 3;
    skill.flag = true;
    expectSavedAs(skill, {2, 1, 0, 0, 3, 0, 0, 0, 12, 0, 0, 0, 1, 0, 0, 0});
}

TEST(SavedValues, TheBytesAfterASkillsFlagMayHoldAnything) {
    // Only the low byte of the fourth word is the flag, here 0. Reading 77 afterwards proves that
    // load() consumed all four words.
    Reader in = readerOf({1, 0, 5, 0x7f7f7f00, 77});
    EXPECT_EQ(SkillVal::load(in), SkillVal(1, Skill::fighting));
    EXPECT_EQ(in.int32(), 77);
}

TEST(SavedValues, TheLastPossibleValuesAreRead) {
    Reader in = readerOf({1599, 279, -128, 79, 19, 0, -1, -1, -1, -1, -1, -1, 45, 46, 86});
    EXPECT_EQ(loadLocation(in), Point3d(1599, 279, -128));
    EXPECT_EQ(loadMapCell(in), Point3d(79, 19, 0));
    EXPECT_EQ(loadLocationOrOffMap(in), OFF_MAP);
    EXPECT_EQ(loadMapCellOrOffMap(in), OFF_MAP);
    EXPECT_EQ(loadMaterial(in), Material::glass);
    EXPECT_EQ(loadMaterialOrNone(in), Material::none);
    EXPECT_EQ(loadSpecies(in), Species::wraith);
}

TEST(SavedValuesDeathTest, AnImpossibleValueNamesItsFile) {
    // Most rows lie just past a limit. In 0x1640 the colour byte is 22, one above the highest;
    // 0x10740 has a valid colour but a nonzero byte after it. A partly off-map point is refused
    // even where the off-map one is allowed.
    const struct {
        std::function<void(Reader&)> load;
        std::vector<std::int32_t> words;
    } cases[] = {
        {Image::load, {0x1640}},
        {Image::load, {0x10740}},
        {loadMaterial, {46}},
        {loadMaterialOrNone, {47}},
        {loadMaterialByte, {0xff}},
        {loadSpecies, {NUM_SPECIES}},
        {StatBlock::load, {0, 0, INT32_MIN}},
        {SkillVal::load, {0, 0, 13, 0}},
        {SkillVal::load, {0, INT32_MAX, 3, 0}},
        {loadLocation, {1600, 0, 0}},
        {loadLocation, {0, 0, 1}},
        {loadLocation, {0, 0, -129}},
        {loadLocation, {-1, -1, -1}},
        {loadLocationOrOffMap, {-1, -1, 0}},
        {loadMapCell, {-1, -1, -1}},
        {loadMapCellOrOffMap, {0, 20, 0}},
    };
    for (const auto& bad : cases) {
        Reader in = readerOf(bad.words);
        EXPECT_EXIT(bad.load(in), testing::ExitedWithCode(1), "test.dat is damaged: impossible")
            << "case " << &bad - cases;
    }
}
