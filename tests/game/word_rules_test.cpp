/*
 * Checks the word rules. A playable word is one to twelve ASCII letters in either case. refusalOf
 * gives the reason a typed word is refused, or nothing when it is playable, and the two must agree
 * on every case.
 */
#include "game/word_rules.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(PlayableWord, IsOneToTwelveAsciiLetters)
{
    EXPECT_TRUE(game::isPlayableWord("a"));
    EXPECT_TRUE(game::isPlayableWord("ZebraCrossin"));
    EXPECT_FALSE(game::isPlayableWord(""));
    EXPECT_FALSE(game::isPlayableWord("zebracrossing"));
    EXPECT_FALSE(game::isPlayableWord("naïve"));
    // toUpperAscii changes only the letters a to z; the bytes of "ï" come through as they were.
    EXPECT_EQ(game::toUpperAscii("naïve Zz"), "NAïVE ZZ");
}

// An empty refusal stands for a word that is accepted.
struct RefusalCase {
    const char* name;
    std::string_view typed;
    const char* refusal;

    friend void PrintTo(const RefusalCase& row, std::ostream* out) { *out << row.name; }
};

class WordForAFriendTest : public testing::TestWithParam<RefusalCase> {};

// The box shows the rule under the field and refuses anything else with the
// reason, without repeating what was typed.
TEST_P(WordForAFriendTest, IsRefusedWithItsReason)
{
    const RefusalCase& row = GetParam();
    EXPECT_EQ(game::refusalOf(row.typed), row.refusal);
    // A word is playable exactly when its refusal is empty, so the two functions can never
    // disagree.
    EXPECT_EQ(game::isPlayableWord(row.typed), std::string_view(row.refusal).empty());
    EXPECT_EQ(game::playableWordRule(), "1 to 12 letters, A to Z");
}

// A word that is both too long and holds a digit expects the letters refusal, so the letter check
// is expected to win. The NUL case keeps its length of 4 through string_view, so the byte after
// the NUL is still part of what was typed.
INSTANTIATE_TEST_SUITE_P(
    Typed, WordForAFriendTest,
    testing::Values(RefusalCase{"one_letter", "a", ""}, RefusalCase{"twelve_letters", "ZebraCrossin", ""},
                    RefusalCase{"empty", "", "Type a word first."},
                    RefusalCase{"thirteen_letters", "zebracrossing", "Too long: a word has at most 12 letters."},
                    RefusalCase{"a_space", "ice cream",
                                "Only the letters A to Z: no spaces, digits, accents or other signs."},
                    RefusalCase{"an_accent", "naïve",
                                "Only the letters A to Z: no spaces, digits, accents or other signs."},
                    RefusalCase{"long_and_a_digit", "abcdefghijklm1",
                                "Only the letters A to Z: no spaces, digits, accents or other signs."},
                    RefusalCase{"a_nul", std::string_view("ab\0c", 4),
                                "Only the letters A to Z: no spaces, digits, accents or other signs."}),
    [](const testing::TestParamInfo<RefusalCase>& row) { return std::string(row.param.name); });

}  // namespace
