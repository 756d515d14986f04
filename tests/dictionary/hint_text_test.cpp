// The texts of the hints: the kind of thing by lexicographer file, a gloss
// without its examples, and masking.

#include "dictionary/hint_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

// Names each row of a table by its name field.
const auto caseName = [](const auto& row) { return std::string(row.param.name); };

// Covers files 0 to 44. set::insert returns false on a sentence it already holds, which is how a
// duplicate is caught.
TEST(KindOfThing, IsOneSentenceOfItsOwnForEachOfTheFortyFiveFiles)
{
    std::set<std::string> sentences;
    for (std::uint64_t file = 0; file < 45; ++file) {
        const std::string sentence = dictionary::kindOfThing(file);
        EXPECT_TRUE(sentence.starts_with("It is ") && sentence.ends_with(".")) << file << ": " << sentence;
        EXPECT_TRUE(sentences.insert(sentence).second) << file << " says what another file says: " << sentence;
    }
}

// Their numbers are lexnames(5)'s: one sentence out of place shifts the rest.
TEST(KindOfThing, FollowsTheNumbersOfTheFiles)
{
    // The checks at 0 and 44 pin both ends of the table, and the others pin points between them.
    EXPECT_EQ(dictionary::kindOfThing(0), "It is a word that describes something.");
    EXPECT_EQ(dictionary::kindOfThing(5), "It is an animal.");
    EXPECT_EQ(dictionary::kindOfThing(13), "It is a food or a drink.");
    EXPECT_EQ(dictionary::kindOfThing(38), "It is a word for an act of moving.");
    EXPECT_EQ(dictionary::kindOfThing(44), "It is a word that describes something by what was done to it.");
}

// Any number from 45 up gives the empty string, shown here by the first such number and by one far
// beyond it.
TEST(KindOfThing, IsEmptyForAFileThatLexnamesDoesNotList)
{
    EXPECT_EQ(dictionary::kindOfThing(45), "");
    EXPECT_EQ(dictionary::kindOfThing(999'999'999), "");
}

struct KindWithoutCase {
    // CTest lists the row by its name.
    friend void PrintTo(const KindWithoutCase& row, std::ostream* out) { *out << row.name; }
    // caseName turns this into the test's name, so each row's name must be unique and use only
    // letters, digits and underscores, as googletest requires.
    const char* name;
    std::uint64_t lexicographerFile;
    std::vector<std::string> formsOfTheWord;
    const char* sentence;
};

class KindOfThingWithout : public ::testing::TestWithParam<KindWithoutCase> {};

// isForm matches whole words exactly and with case, so "Eat" would not count as a form of "eat".
TEST_P(KindOfThingWithout, IsTheFirstSentenceThatHoldsNoFormOfTheWord)
{
    const auto& forms = GetParam().formsOfTheWord;
    const auto isForm = [&forms](std::string_view word) {
        return std::find(forms.begin(), forms.end(), word) != forms.end();
    };
    EXPECT_EQ(dictionary::kindOfThingWithout(GetParam().lexicographerFile, isForm), GetParam().sentence);
}

// The rows trace the fallbacks. For file 34, "eat" leaves the file's own sentence, while
// "drinking" forces "It is a word for an action." For file 42, "is" drops the "It is" and gives "A
// word for an action.". When every sentence holds a form, or the file is unknown, the result is
// empty.
INSTANTIATE_TEST_SUITE_P(
    HintText, KindOfThingWithout,
    ::testing::Values(KindWithoutCase{"OwnSentence", 34, {"eat"}, "It is a word for eating, drinking or using up."},
                      KindWithoutCase{"VerbInTheList", 34, {"drinking"}, "It is a word for an action."},
                      KindWithoutCase{"FormOfBe", 42, {"is", "being"}, "A word for an action."},
                      KindWithoutCase{"NounInTheSentence", 15, {"place"}, "It is a name for something."},
                      KindWithoutCase{"AdjectiveInTheSentence", 1, {"says"}, "It is a word that describes something."},
                      KindWithoutCase{"AdverbInTheSentence", 2, {"where"}, "It is a word that tells more about an action."},
                      KindWithoutCase{"WordInEverySentence", 32, {"word"}, "A verb."},
                      KindWithoutCase{"EverySentenceHoldsOne", 18, {"person", "something", "noun"}, ""},
                      KindWithoutCase{"NoSuchFile", 45, {}, ""}),
    caseName);

struct ExamplesCase {
    // CTest lists the row by its name.
    friend void PrintTo(const ExamplesCase& row, std::ostream* out) { *out << row.name; }
    const char* name;
    const char* gloss;
    const char* definition;
};

class WithoutExamples : public ::testing::TestWithParam<ExamplesCase> {};

// By the rows, a gloss splits at semicolons outside quotes, parts that begin with a quote are
// dropped along with any source after them, and the rest are rejoined with "; " and trimmed.
TEST_P(WithoutExamples, KeepsTheDefinitionOnly)
{
    EXPECT_EQ(dictionary::withoutExamples(GetParam().gloss), GetParam().definition);
}

// For example, "move fast; \"run; do not walk\"; on foot" splits into "move fast", the quoted part
// and "on foot", because the semicolon inside the quotes does not split. Dropping the quoted part
// leaves "move fast; on foot".
INSTANTIATE_TEST_SUITE_P(
    Glosses, WithoutExamples,
    ::testing::Values(ExamplesCase{"NoExample", "a metal pot", "a metal pot"},
                      ExamplesCase{"OneExample", "a metal pot; \"put the kettle on\"", "a metal pot"},
                      ExamplesCase{"DefinitionGoesOnAfterASemicolon",
                                   "a metal pot; usually has a lid; \"the kettle boiled\"; \"a new kettle\"",
                                   "a metal pot; usually has a lid"},
                      ExamplesCase{"SemicolonInsideAnExample", "move fast; \"run; do not walk\"; on foot",
                                   "move fast; on foot"},
                      ExamplesCase{"QuotedWordInsideTheDefinition", "the letter \"z\"; \"zed\"", "the letter \"z\""},
                      ExamplesCase{"ExampleWithItsSource", "wise; \"a word to the wise\" - Shakespeare", "wise"},
                      ExamplesCase{"BlanksAroundTheParts", "  a pot ;   \"a kettle\"  ", "a pot"},
                      ExamplesCase{"NothingButExamples", "\"hello\"; \"hi\"", ""},
                      ExamplesCase{"Empty", "", ""}),
    caseName);

// Every matched word becomes four underscores whatever its length, so the five-letter "Geese" also
// becomes "____". "goosed" is kept because the predicate matches whole words only.
TEST(Masked, HidesThePickedWordsAndKeepsEverythingElse)
{
    // Records the words masked passes to the predicate, in order, so the test can check how text
    // is cut into words.
    std::vector<std::string> asked;
    const auto isGoose = [&asked](std::string_view word) {
        asked.emplace_back(word);
        return word == "goose" || word == "Geese";
    };
    EXPECT_EQ(dictionary::masked("goose-step, one's Geese (2) goosed!", isGoose), "____-step, one's ____ (2) goosed!");
    // Words are runs of letters: a hyphen, an apostrophe and a digit part them.
    EXPECT_EQ(asked, (std::vector<std::string>{"goose", "step", "one", "s", "Geese", "goosed"}));
}

// With no letters there is no word to ask about, so even a predicate that accepts everything
// leaves the text unchanged.
TEST(Masked, KeepsATextWithoutWords)
{
    EXPECT_EQ(dictionary::masked("", [](std::string_view) { return true; }), "");
    EXPECT_EQ(dictionary::masked("(1, 2); -", [](std::string_view) { return true; }), "(1, 2); -");
}

// Underscores, spaces and punctuation do not count, so "____ 2" shows something only because of
// its digit.
TEST(ShowsSomething, NeedsALetterOrDigitOutsideTheMaskedWords)
{
    EXPECT_FALSE(dictionary::showsSomething(""));
    EXPECT_FALSE(dictionary::showsSomething("____"));
    EXPECT_FALSE(dictionary::showsSomething("____ (____); ____-____."));
    EXPECT_TRUE(dictionary::showsSomething("a ____"));
    EXPECT_TRUE(dictionary::showsSomething("____ 2"));
}

struct ContentCase {
    // CTest lists the row by its name.
    friend void PrintTo(const ContentCase& row, std::ostream* out) { *out << row.name; }
    const char* name;
    const char* maskedText;
    std::size_t contentWords;
};

class ContentWords : public ::testing::TestWithParam<ContentCase> {};

// Joining words are recognised in any case. For example, "a small ____ with a paper cover" counts
// small, paper and cover for 3, and "____-like; (wooden)" counts like and wooden for 2.
TEST_P(ContentWords, AreTheWordsBesidesBlanksAndJoiningWords)
{
    EXPECT_EQ(dictionary::contentWordCount(GetParam().maskedText), GetParam().contentWords);
}

INSTANTIATE_TEST_SUITE_P(
    HintText, ContentWords,
    ::testing::Values(ContentCase{"OnlyJoiningWords", "in an ____ manner", 0},
                      ContentCase{"JoiningWordsInAnyCase", "The ____ OF your father Or ____", 1},
                      ContentCase{"TwoContentWords", "a small ____ with a paper cover", 3},
                      ContentCase{"PunctuationSeparates", "____-like; (wooden)", 2},
                      ContentCase{"Empty", "", 0}),
    caseName);

}  // namespace
