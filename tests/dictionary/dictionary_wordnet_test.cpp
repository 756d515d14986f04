// Lookups in the WordNet database as Debian's wordnet-base installs it, and
// a meaning for every word of the bundled list.  Each test skips itself when
// the database is not installed.

#include "dictionary/dictionary.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

namespace {

using enum dictionary::PartOfSpeech;

const std::filesystem::path installed = "/usr/share/wordnet";

// Names each row of a table by its name field.
const auto caseName = [](const auto& row) { return std::string(row.param.name); };

bool isInstalled()
{
    std::error_code ignored;
    return std::filesystem::is_regular_file(installed / "index.noun", ignored);
}

// What a test pins of an entry: the database's glosses are long.
struct Expected {
    dictionary::PartOfSpeech partOfSpeech;
    std::string baseForm;
    std::size_t senses;
    std::string firstGlossStart;

    friend bool operator==(const Expected&, const Expected&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Expected& entry)
    {
        return out << dictionary::nameOf(entry.partOfSpeech) << " " << entry.baseForm << " (" << entry.senses
                   << " senses): " << entry.firstGlossStart;
    }
};

struct InstalledCase {
    // CTest lists the row by its name.
    friend void PrintTo(const InstalledCase& row, std::ostream* out) { *out << row.name; }
    const char* name;
    const char* word;
    std::vector<Expected> expected;
};

class InstalledDatabase : public ::testing::TestWithParam<InstalledCase> {};

TEST_P(InstalledDatabase, GivesTheBaseFormsAndTheirMostFrequentSenses)
{
    if (!isInstalled())
        GTEST_SKIP() << "WordNet is not installed in " << installed;
    std::vector<Expected> found;
    for (const auto& entry : dictionary::Dictionary(installed).lookUp(GetParam().word)) {
        const auto& start = GetParam().expected.size() > found.size()
                                ? GetParam().expected[found.size()].firstGlossStart
                                : std::string();
        found.push_back({entry.partOfSpeech, entry.baseForm, entry.glosses.size(),
                         entry.glosses.front().substr(0, start.size())});
    }
    EXPECT_EQ(found, GetParam().expected);
}

const Expected goose{Noun, "goose", 3, "web-footed long-necked typically gregarious"};
const Expected run{Verb, "run", 3, "move fast by using one's feet"};

INSTANTIATE_TEST_SUITE_P(
    WordNet, InstalledDatabase,
    ::testing::Values(
        InstalledCase{"PlainNoun", "kettle", {{Noun, "kettle", 3, "a metal pot for stewing or boiling"}}},
        InstalledCase{"NounFromTheExceptionList", "geese", {goose}},
        InstalledCase{"VerbFromTheExceptionList", "ran", {run}},
        InstalledCase{"NounAndVerb", "boxes",
                      {{Noun, "box", 3, "a (usually rectangular) container"}, {Verb, "box", 3, "put into a box"}}},
        InstalledCase{"ComparativeBySuffixRule", "taller", {{Adjective, "tall", 3, "great in vertical dimension"}}},
        InstalledCase{"ComparativeInTheIndexAndFromTheExceptionList", "bigger",
                      {{Adjective, "bigger", 1, "large or big relative to something else"},
                       {Adjective, "big", 3, "above average in size"}}},
        InstalledCase{"SuperlativeFromTheExceptionList", "happiest",
                      {{Adjective, "happy", 3, "enjoying or showing or marked by joy"}}},
        InstalledCase{"TwoBaseFormsAndOneVerbWithTwoSpellings", "axes",
                      {{Noun, "ax", 1, "an edge tool with a heavy bladed head"},
                       {Noun, "axis", 3, "a straight line through a body"},
                       {Verb, "axe", 2, "chop or split with an ax"}}},
        InstalledCase{"NounInFul", "bucketsful", {{Noun, "bucketful", 1, "the quantity contained in a bucket"}}},
        // The database spells it "time scale"; the morphology joins no words.
        InstalledCase{"CompoundSpelledApart", "timescales", {}},
        InstalledCase{"NoEntry", "qzxv", {}},
        InstalledCase{"UpperCase", "GEESE", {goose}},
        InstalledCase{"MixedCase", "rAn", {run}}),
    caseName);

TEST(InstalledDatabase, DetailsOfARevealedWord)
{
    if (!isInstalled())
        GTEST_SKIP() << "WordNet is not installed in " << installed;
    EXPECT_EQ(dictionary::detailsText(dictionary::Dictionary(installed).lookUp("geese")),
              "goose (noun)\n"
              "1. web-footed long-necked typically gregarious migratory aquatic birds usually larger and less "
              "aquatic than ducks\n"
              "2. a man who is a stupid incompetent fool\n"
              "3. flesh of a goose (domestic or wild)");
}

// The bundled list keeps only words the dictionary explains.
TEST(BundledWordList, EveryWordHasAMeaning)
{
    if (!isInstalled())
        GTEST_SKIP() << "WordNet is not installed in " << installed;
    std::ifstream list(BUNDLED_WORD_LIST);
    ASSERT_TRUE(list) << BUNDLED_WORD_LIST;
    dictionary::Dictionary database(installed);
    std::size_t words = 0;
    std::vector<std::string> unexplained;
    for (std::string word; std::getline(list, word); ++words) {
        if (database.lookUp(word).empty())
            unexplained.push_back(word);
    }
    EXPECT_GT(words, 50'000U);
    EXPECT_TRUE(unexplained.empty()) << unexplained.size() << " words without a meaning, the first: "
                                     << unexplained.front();
}

}  // namespace
