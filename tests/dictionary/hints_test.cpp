// The hints of words of a small database written by the test: the kind of
// thing and the masked meaning of the most frequent sense that shows
// something, and none without an entry or without a dictionary.

#include "dictionary/dictionary.h"
#include "tests/dictionary/wndb_fixture.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>

namespace dictionary {
// Shown when a row fails.
void PrintTo(const Hints& hints, std::ostream* out)
{
    *out << "{\"" << hints.kindOfThing << "\", \"" << hints.maskedMeaning << "\", " << hints.lexicographerFile << "}";
}
}  // namespace dictionary

namespace {

// Names each row of a table by its name field.
const auto caseName = [](const auto& row) { return std::string(row.param.name); };

using dictionary::Hints;

const Hints geese{"It is an animal.", "a ____, ____ eater; ____ and ____ ____ a gosling", 5};

struct HintsCase {
    // CTest lists the row by its name.
    friend void PrintTo(const HintsCase& row, std::ostream* out) { *out << row.name; }
    const char* name;
    const char* word;
    Hints expected;
};

class HintsOf : public ::testing::TestWithParam<HintsCase> {};

TEST_P(HintsOf, AreTheKindAndMaskedMeaningOfTheFirstSenseThatShowsSomething)
{
    dictionary::Dictionary database(dictionary::fixture::memoryOpener(dictionary::fixture::hintDatabase()));
    EXPECT_EQ(database.hintsFor(GetParam().word), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    HintDatabase, HintsOf,
    ::testing::Values(
        // "geesewards" begins with the first five letters of "geese", not of "goose".
        HintsCase{"AnimalWithEveryFormOfTheWordMasked", "goose",
                  {"It is an animal.", "a ____, ____ eater; ____ and geesewards ____ a gosling", 5}},
        HintsCase{"FormsOfTheExceptionListsBaseForm", "geese", geese},
        HintsCase{"UpperCase", "GEESE", geese},
        HintsCase{"FirstSenseAllBlanksGivesWayToTheNext", "fiddle",
                  {"It is something made by people.", "a bowed stringed instrument", 6}},
        HintsCase{"NounAllBlanksGivesWayToTheVerb", "hurries",
                  {"It is a word for an act of moving.", "move very fast", 38}},
        HintsCase{"Adjective", "taller", {"It is a word that describes something.", "great in height", 0}},
        HintsCase{"Adverb", "fast", {"It is a word that tells how, when or where.", "quickly; without delay", 2}},
        HintsCase{"KindThatNamesTheWord", "drinks", {"It is a food or a ____.", "a serving of a beverage", 13}},
        // "widgeon" shares the first five letters of "widget".
        HintsCase{"FileThatLexnamesDoesNotList", "widget", {"", "a small device, a ____'s toy", 77}},
        HintsCase{"EverySenseAllBlanksGivesTheKindAlone", "echo", {"It is something that happens.", "", 11}},
        HintsCase{"NoEntry", "qwxyz", {}},
        HintsCase{"NotAWord", "fast1", {}},
        HintsCase{"Empty", "", {}}),
    caseName);

TEST(Hints, AreEmptyWithoutADictionary)
{
    const support::TempFolder empty("hints-no-dictionary");
    EXPECT_EQ(dictionary::Dictionary(empty.path()).hintsFor("goose"), Hints{});
}

TEST(Hints, AreReadFromTheFolderNamedByWnsearchdir)
{
    const support::TempFolder folder("hints-dictionary");
    dictionary::fixture::writeFiles(folder, dictionary::fixture::hintDatabase());
    ::setenv("WNSEARCHDIR", folder.path().c_str(), 1);
    const Hints found = dictionary::hintsFor("geese");
    ::unsetenv("WNSEARCHDIR");
    EXPECT_EQ(found, geese);
}

}  // namespace
