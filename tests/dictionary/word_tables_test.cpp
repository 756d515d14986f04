// The tables of senses and pictures: how their lines are read, and the
// sense and picture they give a word's hints on a small database written
// by the test, with the rule taking over where a table's sense cannot serve.
// Also the senses marked as offensive uses, shown nowhere.

#include "dictionary/dictionary.h"
#include "dictionary/word_tables.h"
#include "tests/dictionary/wndb_fixture.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

// Hints print as hints_test.cpp prints them, in the same program.
namespace {

using dictionary::Hints;
using dictionary::PartOfSpeech;

// Dropped: the line starting with '#', the blank line, the line with no tab, the one with an empty
// word, the one with an empty sense and the one with no field after the sense. A CR LF ending or a
// missing final line feed does not stop a line being kept.
TEST(WordTable, KeepsTheFirstTwoFieldsOfEachWellFormedLineByWord)
{
    const dictionary::WordTable table = dictionary::parseWordTable("# word\tsense\twhy\n"
                                                                   "runner\trunner%1:18:03::\ta reason\r\n"
                                                                   "\n"
                                                                   "apple\tapple%1:13:00::\trule: its picture\n"
                                                                   "apple\tapple%1:20:00::\tlisted twice\n"
                                                                   "notabs here\n"
                                                                   "\tno%1:18:00::\tno word\n"
                                                                   "noreason\tno%1:18:00::\n"
                                                                   "empty\t\tno sense\n"
                                                                   "last\tlast%1:28:00::\tno line feed");
    // The expected entries are listed in word order, and both apple lines survive, the first
    // before the second.
    EXPECT_EQ(table, (dictionary::WordTable{{"apple", "apple%1:13:00::"},
                                            {"apple", "apple%1:20:00::"},
                                            {"last", "last%1:28:00::"},
                                            {"runner", "runner%1:18:03::"}}));
    // For a repeated word valueOf gives the first line's sense. A word absent from the table, here
    // "apples" with no match to apple, gives an empty string.
    EXPECT_EQ(dictionary::valueOf(table, "apple"), "apple%1:13:00::");
    EXPECT_EQ(dictionary::valueOf(table, "apples"), "");
}

// runner: a smuggler (tagged most), then a plant's stem; shrimp: a
// disparaging term (tagged most), then the animal; trot: a noun and a verb;
// mutt: a sense marked by a usage pointer as disparagement, then a dog.
dictionary::fixture::Files tableDatabase()
{
    using enum PartOfSpeech;
    dictionary::fixture::DatabaseBuilder builder;
    // Each synset's last argument matches the middle number of the sense keys used below, so the
    // plant synset is the one the sense table names as runner%1:20:00::.
    builder.addLemma(Noun, "runner",
                     {builder.addSynset(Noun, "runner", "someone who imports or exports without paying duties", 18),
                      builder.addSynset(Noun, "runner", "a stem that grows along the ground and roots", 20)});
    builder.addLemma(Noun, "shrimp", {builder.addSynset(Noun, "shrimp", "disparaging terms for small people", 18),
                                      builder.addSynset(Noun, "shrimp", "a small sea animal with ten legs", 5)});
    builder.addLemma(Noun, "trot", {builder.addSynset(Noun, "trot", "a slow gait of a horse", 4)});
    builder.addLemma(Verb, "trot", {builder.addSynset(Verb, "trot", "run at a moderately swift pace", 38)});
    // trotted reaches only the verb trot through this exception, so the noun sense the table gives
    // trot cannot serve it.
    builder.addException(Verb, "trotted", "trot");
    const auto disparagement = builder.addSynset(Noun, "disparagement", "a communication that belittles", 10);
    // The ";u" pointer to the disparagement synset is what hides this sense of mutt.
    builder.addLemma(Noun, "mutt", {builder.addSynset({Noun, {"mutt"}, "a stupid person", 18,
                                                       {{";u", Noun, disparagement}}}),
                                    builder.addSynset(Noun, "mutt", "a dog of mixed breed", 5)});
    // Each count goes to the first sense's key, so without the table runner would get the
    // smuggler. For shrimp and mutt the hidden sense is also the most tagged, so the rule has to
    // skip it rather than merely pass over the table.
    builder.addTagCount("runner%1:18:00::", 9);
    builder.addTagCount("shrimp%1:18:00::", 9);
    builder.addTagCount("mutt%1:18:00::", 9);
    return builder.files();
}

// Senses first, pictures second. The Dictionary keeps only their address, so they must outlive it,
// which a namespace-scope object does. missing names no synset in the database, and shrimp and
// mutt name hidden senses.
const dictionary::WordTables tables{
    dictionary::parseWordTable("runner\trunner%1:20:00::\tthe plant\n"
                               "shrimp\tshrimp%1:18:00::\ta hidden sense\n"
                               "trot\ttrot%1:04:00::\tthe gait\n"
                               "mutt\tmutt%1:18:00::\ta hidden sense\n"
                               "missing\tmissing%1:05:00::\tnot in the database\n"),
    dictionary::parseWordTable("runner\t\U0001F331\tname\n"
                               "shrimp\t\U0001F990\tname\n"
                               "trot\t\U0001F40E\tkeyword: a horse trots\n"),
};

struct TableCase {
    // CTest lists the row by its name.
    friend void PrintTo(const TableCase& row, std::ostream* out) { *out << row.name; }
    const char* name;
    const char* word;
    Hints expected;
};

class HintsByTable : public ::testing::TestWithParam<TableCase> {};

// Each row builds a fresh Dictionary over in-memory files, so rows share no state.
TEST_P(HintsByTable, DescribeTheTablesSenseWhenItCanServe)
{
    dictionary::Dictionary database(dictionary::fixture::memoryOpener(tableDatabase()), dictionary::Keep::Windows,
                                    &tables);
    EXPECT_EQ(database.hintsFor(GetParam().word), GetParam().expected);
}

// Fields: the category sentence, the gloss, the synset's number and, last, the picture. In every
// row here a picture comes only with the table's own sense, which is why shrimp and trotted get
// none despite picture entries.
const Hints runnerThePlant{"It is a plant.", "a stem that grows along the ground and roots", 20, "\U0001F331"};
const Hints shrimpTheAnimal{"It is an animal.", "a small sea animal with ten legs", 5};

// The row name becomes the test name, so each must be unique and made only of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    TableDatabase, HintsByTable,
    ::testing::Values(TableCase{"SenseAndPictureOverTheMostTagged", "runner", runnerThePlant},
                      TableCase{"OfTheBaseForm", "runners", runnerThePlant},
                      TableCase{"HiddenSenseGivesWayToTheRule", "shrimp", shrimpTheAnimal},
                      TableCase{"UsagePointerHidesTheSense", "mutt", {"It is an animal.", "a dog of mixed breed", 5}},
                      TableCase{"BaseFormsSenseOfAnotherPartOfSpeechIgnored", "trotted",
                                {"It is a word for an act of moving.", "run at a moderately swift pace", 38}},
                      TableCase{"NoEntryNoPicture", "missing", {}}),
    [](const auto& row) { return std::string(row.param.name); });

// Each listing numbers its one remaining sense 1, so a hidden sense leaves no gap in the
// numbering.
TEST(Details, NeverShowAnOffensiveUse)
{
    dictionary::Dictionary database(dictionary::fixture::memoryOpener(tableDatabase()), dictionary::Keep::Windows,
                                    &tables);
    EXPECT_EQ(dictionary::detailsText(database.lookUp("shrimp")), "shrimp (noun)\n1. a small sea animal with ten legs");
    EXPECT_EQ(dictionary::detailsText(database.lookUp("mutt")), "mutt (noun)\n1. a dog of mixed breed");
}

}  // namespace
