/*
 * Checks how words are drawn at random: drawnPosition turns a value from a random source and a
 * word count into a 1-based list position, drawWord uses that position to take and upper-case an
 * entry, and shuffle reorders items from successive draws. ScriptedRandom hands out a fixed series
 * of values, so each draw in these tests is known in advance. TimeSeededRandom is checked on its
 * own, for repeatability from a seed and for staying in the unit interval.
 */
#include "words/word_draw.h"
#include "tests/support/scripted_random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace {

using support::ScriptedRandom;

// Entries are appended in the order given, so entry(1) is the first string passed.
words::WordList listOf(std::initializer_list<std::string_view> entries)
{
    words::WordList list;
    for (const auto entry : entries)
        list.append(entry);
    return list;
}

// The greatest float below 1, that is 1 − 2⁻²⁴, the top of the half-open range a source may
// return; it must still map to the last entry.
constexpr float largestBelowOne = 0x1.fffffep-1F;

TEST(DrawnPosition, SpansOneToWordCount)
{
    struct Case {
        float r;
        std::size_t wordCount;
        std::size_t expected;
    };
    // Expected positions follow floor(r × n) + 1: 0.5 with 2 words gives 1 + 1 = 2, while 0.4999
    // gives 0.9998, so 1. Values outside [0, 1), and NaN, are held to 1 to n.
    const Case cases[] = {
        {0.0F, 1, 1},
        {largestBelowOne, 1, 1},
        {0.0F, 7, 1},
        {largestBelowOne, 7, 7},
        {0.5F, 2, 2},
        {0.4999F, 2, 1},
        {largestBelowOne, words::wordListCapacity, words::wordListCapacity},
        {0.0F, words::wordListCapacity, 1},
        // A faulty source must still give an entry that exists.
        {1.0F, 7, 7},
        {-0.5F, 7, 1},
        {std::numeric_limits<float>::quiet_NaN(), 7, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(words::drawnPosition(c.r, c.wordCount), c.expected) << "r=" << c.r << " n=" << c.wordCount;
}

TEST(DrawnPosition, ReachesEveryEntryOfAShortList)
{
    constexpr std::size_t count = 9;
    std::set<std::size_t> reached;
    for (std::size_t i = 0; i < count; ++i)
        reached.insert(words::drawnPosition(static_cast<float>(i) / count + 0.01F, count));
    EXPECT_EQ(reached.size(), count);
    EXPECT_EQ(*reached.begin(), 1U);
    EXPECT_EQ(*reached.rbegin(), count);
}

TEST(DrawWord, UpperCasesTheDrawnEntryAndCanDrawTheLast)
{
    const auto list = listOf({"apple", "Banana", "cherry"});
    // With three entries, 0 gives position 1, 0.5 × 3 = 1.5 gives 2, and the largest value below
    // one gives 3.
    ScriptedRandom random({0.0F, 0.5F, largestBelowOne});
    EXPECT_EQ(words::drawWord(list, random), "APPLE");
    EXPECT_EQ(words::drawWord(list, random), "BANANA");
    EXPECT_EQ(words::drawWord(list, random), "CHERRY");
}

TEST(DrawWord, AOneWordListAlwaysDrawsThatWord)
{
    const auto list = listOf({"lonely"});
    ScriptedRandom random({0.0F, 0.3F, largestBelowOne});
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(words::drawWord(list, random), "LONELY");
}

// Three items have six orders; the first draw picks the last place's item,
// the second the middle one's, so six pairs of draws must give all six.
TEST(Shuffle, ReachesEveryOrderOfThreeItems)
{
    std::set<std::vector<std::size_t>> orders;
    for (const float forLast : {0.0F, 0.4F, largestBelowOne}) {
        for (const float forMiddle : {0.0F, largestBelowOne}) {
            std::vector<std::size_t> items{1, 2, 3};
            ScriptedRandom random({forLast, forMiddle});
            words::shuffle(items, random);
            orders.insert(items);
        }
    }
    // The unchanged order must be among the six, which is where drawing the highest position at
    // both steps leaves each item.
    EXPECT_EQ(orders.size(), 6U);
    EXPECT_TRUE(orders.contains({1, 2, 3}));
}

TEST(TimeSeededRandom, SameSeedDrawsTheSameWords)
{
    const auto list = listOf({"alpha", "bravo", "charlie", "delta", "echo", "foxtrot", "golf", "hotel"});
    // Two sources with the same seed must agree on all 20 draws; a seed a quarter higher must
    // differ somewhere among them.
    words::TimeSeededRandom first(45296.25F);
    words::TimeSeededRandom second(45296.25F);
    words::TimeSeededRandom later(45296.5F);
    std::vector<std::string> a, b, c;
    for (int i = 0; i < 20; ++i) {
        a.push_back(words::drawWord(list, first));
        b.push_back(words::drawWord(list, second));
        c.push_back(words::drawWord(list, later));
    }
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

TEST(TimeSeededRandom, StaysWithinTheUnitIntervalAndCoversIt)
{
    words::TimeSeededRandom random(1.0F);
    float lowest = 1.0F;
    float highest = 0.0F;
    // Across 100,000 values, none may reach 1 or fall below 0, and both ends of the range must be
    // approached within 0.001.
    for (int i = 0; i < 100000; ++i) {
        const float r = random.nextUnit();
        ASSERT_GE(r, 0.0F);
        ASSERT_LT(r, 1.0F);
        lowest = std::min(lowest, r);
        highest = std::max(highest, r);
    }
    EXPECT_LT(lowest, 0.001F);
    EXPECT_GT(highest, 0.999F);
}

TEST(SecondsSinceLocalMidnight, LiesWithinOneDay)
{
    const float seconds = words::secondsSinceLocalMidnight();
    EXPECT_GE(seconds, 0.0F);
    // The upper bound is one second above the 86,400 seconds of a day.
    EXPECT_LT(seconds, 86401.0F);
}

}  // namespace
