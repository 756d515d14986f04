// Lookups against a small database written by the test, the details text,
// where the database is looked for, and the bounded binary search.

#include "dictionary/database_file.h"
#include "dictionary/dictionary.h"
#include "tests/dictionary/wndb_fixture.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Names each row of a table by its name field.
const auto caseName = [](const auto& row) { return std::string(row.param.name); };

using dictionary::Entry;
using enum dictionary::PartOfSpeech;
using dictionary::fixture::glossOf;

// An entry of the small database with its first `senses` glosses.
Entry entry(dictionary::PartOfSpeech partOfSpeech, const std::string& baseForm, int senses)
{
    // Glosses are appended for senses 1 through `senses` in order, so entry(Noun, "box", 2) holds
    // box's noun sense 1 then sense 2, and a count of zero or less leaves the glosses empty.
    Entry made{partOfSpeech, baseForm, {}};
    for (int sense = 1; sense <= senses; ++sense)
        made.glosses.push_back(glossOf(baseForm, partOfSpeech, sense));
    return made;
}

// The database written once into a folder, as the game reads it.
class SmallDatabase : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The files are written once for the whole suite and shared by every test in it; folder()
        // dereferences the optional, so it may only be called between this set-up and the
        // tear-down, which deletes the folder.
        folder_.emplace("dictionary-test");
        dictionary::fixture::writeFiles(*folder_, dictionary::fixture::smallDatabase());
    }
    static void TearDownTestSuite() { folder_.reset(); }
    static const std::filesystem::path& folder() { return folder_->path(); }

private:
    // Held in an optional so the folder is made in SetUpTestSuite rather than at static
    // initialisation, and removed by reset() at the suite's end.
    static inline std::optional<support::TempFolder> folder_;
};

struct LookupCase {
    // CTest lists the row by its name.
    friend void PrintTo(const LookupCase& row, std::ostream* out) { *out << row.name; }
    const char* name;
    const char* word;
    std::vector<Entry> expected;
};

class Lookup : public SmallDatabase, public ::testing::WithParamInterface<LookupCase> {};

TEST_P(Lookup, GivesEachBaseFormWithItsMostFrequentSenses)
{
    dictionary::Dictionary database(folder());
    // The whole vector is compared, so the order of entries and of each entry's glosses is part of
    // what is checked.
    EXPECT_EQ(database.lookUp(GetParam().word), GetParam().expected);
}

// Each lookup with a dictionary of its own, so the files' first opening is
// tested too, and again after other words have moved its reading windows.
TEST_P(Lookup, GivesTheSameWithFreshOrWellUsedFiles)
{
    dictionary::Dictionary used(folder());
    // The results are thrown away; the words include absent ones before and after every lemma, so
    // the reading windows end up elsewhere in the files before the word under test is looked up.
    for (const char* other : {"timescale", "axes", "zzz", "aaa", "fast"})
        used.lookUp(other);
    EXPECT_EQ(used.lookUp(GetParam().word), dictionary::Dictionary(folder()).lookUp(GetParam().word));
}

// The "ax" row builds its verb entry by hand: its base form is "ax" but its gloss is sense 1 of
// the verb "axe", which entry() cannot produce.
INSTANTIATE_TEST_SUITE_P(
    SmallDatabase, Lookup,
    ::testing::Values(
        LookupCase{"PlainNoun", "timescale", {entry(Noun, "timescale", 1)}},
        LookupCase{"NounPluralBySuffixRule", "timescales", {entry(Noun, "timescale", 1)}},
        LookupCase{"NounAndVerb", "box", {entry(Noun, "box", 2), entry(Verb, "box", 2)}},
        LookupCase{"NounAndVerbByXesAndEsRules", "boxes", {entry(Noun, "box", 2), entry(Verb, "box", 2)}},
        LookupCase{"VerbByIngRule", "boxing", {entry(Verb, "box", 2)}},
        LookupCase{"NounAndVerbBySRule", "runs", {entry(Noun, "run", 1), entry(Verb, "run", 3)}},
        LookupCase{"AtMostThreeSensesMostFrequentFirst", "goose", {entry(Noun, "goose", 3)}},
        LookupCase{"NounFromTheExceptionList", "geese", {entry(Noun, "goose", 3)}},
        LookupCase{"VerbFromTheExceptionList", "ran", {entry(Verb, "run", 3)}},
        LookupCase{"EveryBaseFormOfAnExceptionAndSameSensesOnce", "axes",
                   {entry(Noun, "ax", 1), entry(Noun, "axis", 1), entry(Verb, "axe", 1)}},
        LookupCase{"BaseFormWithTheSameSensesAsTheWord", "ax", {entry(Noun, "ax", 1), {Verb, "ax", {glossOf("axe", Verb, 1)}}}},
        LookupCase{"ComparativeFromTheExceptionList", "bigger", {entry(Adjective, "big", 1)}},
        LookupCase{"ComparativeByErRule", "taller", {entry(Adjective, "tall", 1)}},
        LookupCase{"SuperlativeByEstToERule", "nicest", {entry(Adjective, "nice", 1)}},
        LookupCase{"AdverbHasNoSuffixRules", "faster", {}},
        LookupCase{"NounInFulKeepsItsFul", "bucketsful", {entry(Noun, "bucketful", 1)}},
        LookupCase{"UpperCase", "GEESE", {entry(Noun, "goose", 3)}},
        LookupCase{"MixedCase", "BoXeS", {entry(Noun, "box", 2), entry(Verb, "box", 2)}},
        LookupCase{"NoEntry", "qwxyz", {}},
        LookupCase{"SuffixRuleNeedsTheBaseInTheIndex", "boxers", {}},
        LookupCase{"Empty", "", {}},
        LookupCase{"Digit", "box1", {}},
        LookupCase{"Blank", "bo x", {}},
        LookupCase{"Underscore", "box_", {}},
        LookupCase{"NotAscii", "b\xC3\xB6x", {}}),
    caseName);

TEST_F(SmallDatabase, MeaningOfReadsTheFolderNamedByWnsearchdir)
{
    ::setenv("WNSEARCHDIR", folder().c_str(), 1);
    // meaningOf takes the folder from WNSEARCHDIR at each call, so the two calls see different
    // databases; "Ran" in mixed case is expected to give the same text as "ran".
    const std::string meaning = dictionary::meaningOf("Ran");
    const support::TempFolder empty("dictionary-empty");
    ::setenv("WNSEARCHDIR", empty.path().c_str(), 1);
    const std::string none = dictionary::meaningOf("ran");
    ::unsetenv("WNSEARCHDIR");

    // One heading, then the glosses numbered from 1, with no line feed after the last.
    EXPECT_EQ(meaning, "run (verb)\n"
                       "1. sense 1 of the verb run\n"
                       "2. sense 2 of the verb run\n"
                       "3. sense 3 of the verb run");
    EXPECT_EQ(none, "");
}

struct FolderCase {
    // CTest lists the row by its name.
    friend void PrintTo(const FolderCase& row, std::ostream* out) { *out << row.name; }
    const char* name;
    const char* wnsearchdir;  // nullptr: unset
    const char* expected;
};

class DatabaseFolder : public ::testing::TestWithParam<FolderCase> {};

TEST_P(DatabaseFolder, IsWnsearchdirWhenSetAndNotEmpty)
{
    // A null row unsets the variable rather than setting it to an empty string, which is a
    // separate row.
    if (GetParam().wnsearchdir == nullptr)
        ::unsetenv("WNSEARCHDIR");
    else
        ::setenv("WNSEARCHDIR", GetParam().wnsearchdir, 1);
    // The folder is read before the variable is unset, so no later test inherits it.
    const auto folder = dictionary::databaseFolder();
    ::unsetenv("WNSEARCHDIR");
    EXPECT_EQ(folder, GetParam().expected);
}

// An unset variable and an empty one both fall back to the same default folder.
INSTANTIATE_TEST_SUITE_P(Environment, DatabaseFolder,
                         ::testing::Values(FolderCase{"Unset", nullptr, "/usr/share/wordnet"},
                                           FolderCase{"Empty", "", "/usr/share/wordnet"},
                                           FolderCase{"Set", "/opt/wordnet/dict", "/opt/wordnet/dict"}),
                         caseName);

TEST(DetailsText, HasAHeadingPerEntryAndItsNumberedGlossesWithABlankLineBetween)
{
    const std::vector<Entry> entries{
        {Noun, "box", {"a container", "a small room"}},
        {Verb, "box_in", {"enclose"}},
        {Adjective, "big", {"large"}},
        {Adverb, "fast", {"quickly"}},
    };
    // Underscores in a base form become spaces in its heading ("box_in" gives "box in"); a blank
    // line separates entries, and none follows the last.
    EXPECT_EQ(dictionary::detailsText(entries), "box (noun)\n"
                                                "1. a container\n"
                                                "2. a small room\n"
                                                "\n"
                                                "box in (verb)\n"
                                                "1. enclose\n"
                                                "\n"
                                                "big (adjective)\n"
                                                "1. large\n"
                                                "\n"
                                                "fast (adverb)\n"
                                                "1. quickly");
}

TEST(DetailsText, IsEmptyWithoutEntries)
{
    EXPECT_EQ(dictionary::detailsText({}), "");
}

// The binary search over a file of its own: sorted lines after licence
// lines, the last without a line feed, many windows long.
class FindLine : public ::testing::Test {
protected:
    // Lemmas are "w" and an even number padded to five digits, so text order matches number order
    // and every odd number lies between two lines; 3000 lines reach w05998.
    static std::string sortedFile(int lines)
    {
        std::vector<std::string> lemmas;
        for (int line = 0; line < lines; ++line) {
            // Sixteen bytes hold "w", five digits and the terminator.
            char lemma[16];
            std::snprintf(lemma, sizeof lemma, "w%05d", line * 2);
            lemmas.emplace_back(lemma);
        }
        std::string text = dictionary::fixture::licenceLines();
        for (const auto& lemma : lemmas)
            text += lemma + " n 1 0 1 0 00000000  \n";
        // Drops the final line feed, so the last line ends at the end of the file.
        text.pop_back();
        return text;
    }

    static dictionary::LineReader reader(std::string text)
    {
        // The opener serves the text from memory under the name "file", and the reader reads it
        // through what that opener returns.
        auto open = dictionary::fixture::memoryOpener({{"file", std::move(text)}});
        return dictionary::LineReader(open("file"));
    }
};

TEST_F(FindLine, FindsEveryLineAndNothingBetweenThem)
{
    constexpr int lines = 3000;
    auto file = reader(sortedFile(lines));
    for (int line = 0; line < lines; ++line) {
        char present[16];
        char absent[16];
        std::snprintf(present, sizeof present, "w%05d", line * 2);
        std::snprintf(absent, sizeof absent, "w%05d", line * 2 + 1);
        const auto found = file.findLine(present);
        ASSERT_TRUE(found) << present;
        // Only the first field is compared, since the rest of the line is the same for every
        // lemma.
        EXPECT_EQ(found->substr(0, found->find(' ')), present);
        EXPECT_FALSE(file.findLine(absent)) << absent;
    }
}

TEST_F(FindLine, MatchesTheWholeFirstFieldOnly)
{
    // The keys "bo" and "boxe" are prefixes of lemmas, "n" and "1" are later fields, "a" sorts
    // before every lemma and "zzz" after all of them; a match gives the whole line.
    auto file = reader(dictionary::fixture::licenceLines() + "box n 1\nbox_in v 1\nboxer n 1\nboxes x 1\n");
    struct Case {
        const char* key;
        std::optional<std::string_view> expected;
    };
    for (const Case& row : {Case{"box", "box n 1"}, Case{"boxer", "boxer n 1"}, Case{"bo", std::nullopt},
                            Case{"boxe", std::nullopt}, Case{"boxers", std::nullopt}, Case{"a", std::nullopt},
                            Case{"n", std::nullopt}, Case{"1", std::nullopt}, Case{"zzz", std::nullopt}})
        EXPECT_EQ(file.findLine(row.key), row.expected) << row.key;
}

TEST_F(FindLine, FindsNothingInAnEmptyFile)
{
    auto file = reader("");
    EXPECT_FALSE(file.findLine("box"));
    // Even offset 0 gives no line when the file has no bytes.
    EXPECT_FALSE(file.lineAt(0));
}

TEST_F(FindLine, EndsOnUnsortedLinesAndGivesOnlyAMatchingLine)
{
    std::string text = sortedFile(2000);
    // Reversing every character both unsorts the lines and garbles them; the test only requires
    // that each search ends and that any line it does give starts with the key.
    std::reverse(text.begin(), text.end());
    auto file = reader(text);
    for (const char* key : {"w00000", "00000000", "w01000", "zzz", "a"}) {
        if (const auto found = file.findLine(key)) {
            EXPECT_EQ(found->substr(0, found->find(' ')), key);
        }
    }
}

TEST_F(FindLine, GivesTheLineAtAnOffsetWithoutItsLineFeed)
{
    // "first line" and its line feed take 11 bytes and "second" with its line feed 7 more, so the
    // last line starts at 18 and, being 22 bytes long, ends at 40.
    auto file = reader("first line\nsecond\nlast without line feed");
    EXPECT_EQ(file.lineAt(0), "first line");
    EXPECT_EQ(file.lineAt(11), "second");
    // An offset inside a line gives the rest of that line.
    EXPECT_EQ(file.lineAt(13), "cond");
    EXPECT_EQ(file.lineAt(18), "last without line feed");
    // Offset 40 is the end of the text, so there is no line there.
    EXPECT_FALSE(file.lineAt(40));
    EXPECT_FALSE(file.lineAt(4000));
}

}  // namespace
