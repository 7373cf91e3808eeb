/*
 * Tests the random generator and what draws from it: points, bits, dice and texts. The fixture
 * seeds it anew before each test, so every expected value depends on how many words were drawn
 * before it; an extra draw anywhere shifts the rest.
 */
#include "core/random.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <sstream>

#include "core/dice.h"
#include "core/flavour_text.h"
#include "support/printers.h"

namespace {

// The expected values below are worked out from the first words of this seed.
constexpr std::uint32_t knownSeed = 4357;
constexpr std::uint32_t knownWords[] = {3510405877, 4290933890, 2191955339, 564929546, 152112058};

class Random : public testing::Test {
    void SetUp() override { seedRandom(knownSeed); }
};

} // namespace

TEST_F(Random, AgreesWithTheStandardGeneratorGivenTheSameState) {
    // Builds the state in the text form that mt19937 reads: 624 words, each 69069 times the one
    // before, then the position. At 624 the block is used up, so the first draw makes a new one.
    // The 2000 comparisons cross several blocks.
    std::stringstream state;
    std::uint32_t word = knownSeed;
    for (std::size_t i = 0; i < std::mt19937::state_size; ++i, word *= 69069) state << word << ' ';
    state << std::mt19937::state_size;
    std::mt19937 reference;
    state >> reference;
    for (int i = 0; i < 2000; ++i) ASSERT_EQ(randomWord(), reference()) << "word " << i;
}

TEST_F(Random, NoChoiceDrawsNothingButOneChoiceDoes) {
    EXPECT_EQ(randInt(0) | randInt(-3) | randomBit(0), 0);
    EXPECT_EQ(randomWord(), knownWords[0]);
    // A rectangle of one point still takes a word for each coordinate, the second and third, so
    // the fourth comes next.
    EXPECT_EQ(randomPoint({3, 4, 3, 4}), Point(3, 4));
    EXPECT_EQ(randomWord(), knownWords[3]);
}

TEST_F(Random, DrawsArePlainRemainders) {
    // The first two words end in 77 and 90, which are added to 100 and 200.
    EXPECT_EQ(randomPoint({100, 200, 199, 299}), Point(177, 290));
    EXPECT_EQ(coinFlip(), 1);
    // The fourth word leaves 2 when divided by the four set bits, which picks the third from the
    // bottom.
    EXPECT_EQ(randomBit(0b1011'0100), 0b0010'0000);
    EXPECT_EQ(randInt(1000), 58);
}

TEST_F(Random, BorderPointGoesToTheEdgeThatTwoMoreWordsChoose) {
    // Starts from the same (177, 290); y then moves to the bottom edge.
    EXPECT_EQ(randomBorderPoint({100, 200, 199, 299}), Point(177, 299));
}

TEST_F(Random, DiceAddTheirRollsToTheBonus) {
    EXPECT_EQ((Dice{0, 6, 4}.roll()), 4);
    EXPECT_EQ((Dice{-2, 6, 1}.roll()), 1);
    // A die without sides counts 1 and draws nothing, so the next line still starts at the first
    // word: remainders 7, 0 and 9 give rolls of 8, 1 and 10.
    EXPECT_EQ((Dice{3, 0, 0}.roll()), 3);
    EXPECT_EQ((Dice{3, 10, -1}.roll()), 8 + 1 + 10 - 1);
}

TEST_F(Random, DiceAreWrittenTheUsualWay) {
    Dice dice{1, 4, -1};
    EXPECT_EQ(dice.toString(), "1d4-1");
    // Counts, sides and bonuses are each added up; the bonus of 0 is not written.
    dice.add({2, 4, 1});
    EXPECT_EQ(dice.toString(), "3d8");
    EXPECT_EQ((Dice{2, 6, 1}.toString()), "2d6+1");
    EXPECT_EQ((Dice{0, 6, 2}.toString()), "<_none>");
}

TEST_F(Random, EveryPickerReachesAllOfItsOwnList) {
    const struct {
        String (*pick)();
        std::size_t size;
        const char* member;
    } pickers[] = {
        {[] { return randomFirstName(true, 0x7F); }, 35, "Xerxes"},
        {[] { return randomFirstName(false, 0); }, 32, "Victoria"},
        {[] { return randomFirstName(true, navajoNameFlag); }, 24, "Yiska"},
        {[] { return randomFirstName(false, navajoNameFlag); }, 21, "Yazhi"},
        {randomTownName, 14, "Lud"},
        {randomEpitaph, 30, "R.I.P."},
        {randomFortune, 3, "sometimes trees bear more than fruit"},
        {randomGraffito, 8, "DEAD END"},
    };
    for (const auto& [pick, size, member] : pickers) {
        std::set<std::string> seen;
        // The set keeps its own copies, since the picked String lasts only for this statement.
        for (int i = 0; i < 1000; ++i) seen.emplace(pick().view());
        EXPECT_EQ(seen.size(), size) << member;
        EXPECT_TRUE(seen.contains(member)) << member;
    }
}
