// Which words of a hint are of the secret word's family: the rules on the
// spelling, with a few words standing in for the dictionary.

#include "dictionary/word_family.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <string>

namespace {

// Names each row of a table by its name field.
const auto caseName = [](const auto& row) { return std::string(row.param.name); };

// The words of a small dictionary, enough for the parts of the table's words.
bool isWord(std::string_view word)
{
    // The array's size must equal the number of words: more fail to compile, while fewer would pad
    // it with empty views and make the empty string a word.
    constexpr std::array<std::string_view, 26> words{
        "air",  "bath", "craft", "dis",  "ear",    "grace", "honor", "inter", "lace", "man",  "meth",
        "person", "plane", "rep", "ring", "sales", "sect",  "some",  "thing", "tub",  "tubs", "awe", "so", "hand", "book", "pet",
    };
    return std::find(words.begin(), words.end(), word) != words.end();
}

struct FamilyCase {
    // CTest lists the row by its name.
    friend void PrintTo(const FamilyCase& row, std::ostream* out) { *out << row.name; }
    const char* name;
    const char* word;
    const char* other;
    bool family;
};

class WordFamily : public ::testing::TestWithParam<FamilyCase> {};

// Both orders are checked, so each row also asserts that the answer does not depend on argument
// order.
TEST_P(WordFamily, IsTheSameWhicheverWordComesFirst)
{
    EXPECT_EQ(dictionary::isOfOneFamily(GetParam().word, GetParam().other, isWord), GetParam().family);
    EXPECT_EQ(dictionary::isOfOneFamily(GetParam().other, GetParam().word, isWord), GetParam().family);
}

// With the listed words, "earring" and "ring" are one family because "ear" is a word, while
// "hearing" and "ring" are not, since "hea" is not. "carpet" and "trumpet" share "pet", but a
// shared last word of three letters is not enough. "dishonor" and "disgrace" share only the prefix
// "dis", which is not enough either.
INSTANTIATE_TEST_SUITE_P(
    Words, WordFamily,
    ::testing::Values(
        FamilyCase{"Equal", "free", "free", true},
        FamilyCase{"BeginsWithTheOther", "booklet", "book", true},
        FamilyCase{"BeginsWithAWordOfThreeLetters", "cater", "cat", false},
        FamilyCase{"SharedStemWithEndings", "astronomer", "astronomy", true},
        FamilyCase{"StemOfFourLetters", "surgeon", "surgery", true},
        FamilyCase{"RespelledEnding", "science", "scientific", true},
        FamilyCase{"EndingAfterAStemInY", "happiness", "happy", true},
        FamilyCase{"EndingsOfWordAndLetters", "friendship", "friendly", true},
        FamilyCase{"TwoEndings", "carelessness", "careful", true},
        FamilyCase{"SharedStartWithoutAStem", "intercept", "intersect", false},
        FamilyCase{"ContainedInside", "hearing", "ring", false},
        FamilyCase{"JoinedAfterAWord", "earring", "ring", true},
        FamilyCase{"JoinedBeforeAWord", "earring", "ear", true},
        FamilyCase{"JoinedAfterAWordOfTheFamily", "handbook", "booklet", true},
        FamilyCase{"SameFirstWordOfFiveLetters", "salesman", "salesperson", true},
        FamilyCase{"SameShortFirstWordBeforeLongWords", "airplane", "aircraft", true},
        FamilyCase{"SameShortFirstWordBeforeAShortWord", "repair", "replace", false},
        FamilyCase{"SamePrefixIsNoFamily", "dishonor", "disgrace", false},
        FamilyCase{"AfterAPrefix", "dissimilar", "similar", true},
        FamilyCase{"AfterTwoPrefixes", "unresolved", "solve", true},
        FamilyCase{"AfterAPrefixOfAWordNotInTheDictionary", "undoubtedly", "doubt", true},
        FamilyCase{"AfterALetter", "neither", "either", true},
        FamilyCase{"AfterTwoLetters", "female", "male", true},
        FamilyCase{"TwoLetterWordsJoinNothing", "someth", "method", false},
        FamilyCase{"AnEndingJoinsNoWord", "awesome", "something", false},
        FamilyCase{"ThreeLettersBeforeANonWord", "sovereign", "reign", false},
        FamilyCase{"SameLastWord", "nowhere", "anywhere", true},
        FamilyCase{"SameLastWordOfThreeLetters", "carpet", "trumpet", false},
        FamilyCase{"ShortWordsInside", "relax", "ax", false}),
    caseName);

// Without the dictionary, only the spelling and the prefixes tell.
TEST(WordFamily, JoinsOnlyPrefixesWithoutADictionary)
{
    // With nullptr in place of isWord, the prefix "un" and the shared stem of "surgeon" and
    // "surgery" still tell a family. "earring" does not join "ring", because nothing can say that
    // "ear" is a word.
    EXPECT_TRUE(dictionary::isOfOneFamily("unfriendly", "friendship", nullptr));
    EXPECT_TRUE(dictionary::isOfOneFamily("surgeon", "surgery", nullptr));
    EXPECT_FALSE(dictionary::isOfOneFamily("earring", "ring", nullptr));
}

}  // namespace
