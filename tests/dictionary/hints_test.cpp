// The hints of words of small databases written by the test: the kind of
// thing and the masked meaning of the most frequent sense the game may show
// (by tag counts, never a proper noun's nor a sensitive one), its related
// words masked and a sense left with too little passed over; none without
// an entry or without a dictionary.  Also the sensitive synsets built into
// the library, and the details that never show them.

#include "dictionary/dictionary.h"
#include "dictionary/sensitive_senses.h"
#include "dictionary/word_tables.h"
#include "tests/dictionary/wndb_fixture.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>

namespace dictionary {
// Shown when a row fails.
void PrintTo(const Hints& hints, std::ostream* out)
{
    *out << "{\"" << hints.kindOfThing << "\", \"" << hints.maskedMeaning << "\", " << hints.lexicographerFile
         << ", \"" << hints.picture << "\"}";
}
}  // namespace dictionary

namespace {

// Names each row of a table by its name field.
const auto caseName = [](const auto& row) { return std::string(row.param.name); };

using dictionary::Hints;

// The rule that holds for a word the tables of senses do not list.
const dictionary::WordTables noTables{};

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
    dictionary::Dictionary database(dictionary::fixture::memoryOpener(dictionary::fixture::hintDatabase()),
                                    dictionary::Keep::Windows, &noTables);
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
        // "widgeon" shares the first five letters of "widget", and nothing more.
        HintsCase{"FileThatLexnamesDoesNotList", "widget", {"", "a small device, a widgeon's toy", 77}},
        HintsCase{"EverySenseAllBlanksGivesTheKindAlone", "echo", {"It is something that happens.", "", 11}},
        HintsCase{"NoEntry", "qwxyz", {}},
        HintsCase{"NotAWord", "fast1", {}},
        HintsCase{"Empty", "", {}}),
    caseName);

using dictionary::PartOfSpeech;
using Builder = dictionary::fixture::DatabaseBuilder;

// Where a sense the game never shows lies in the database: the first noun
// synset of dictionary/data/sensitive_synsets.tsv.
std::uint64_t sensitiveNounOffset()
{
    const auto listed = dictionary::sensitiveSynsets();
    const auto noun = std::find_if(listed.begin(), listed.end(), [](const auto& synset) {
        return synset.partOfSpeech == PartOfSpeech::Noun;
    });
    return noun == listed.end() ? 0 : noun->offset;
}

// Words whose senses test the choice of the sense a hint describes and the
// masking of its gloss, with cntlist.rev's tag counts when asked:
//   trot: a noun (tagged once), then a verb (tagged 5 times)
//   begin: a noun written "Begin", then a verb
//   cupid: an instance of something, then a common noun
//   tart: a noun below a sensitive synset (two hypernyms up), then a pastry
//   keen: an adjective satellite of "eager" (tagged 9 times), a noun (once)
//   winner: a noun whose derivation pointer leads to the verb win
//   booklet, intercept: nouns; freely: two adverbs, loosely: one
//   exceptions: verb trotting -> trot
dictionary::fixture::Files senseDatabase(bool withTagCounts)
{
    using enum PartOfSpeech;
    Builder builder;
    const auto sensitive = builder.addSynset({Noun, {"vice"}, "a sense never shown", 4, {}, false, sensitiveNounOffset()});
    const auto between = builder.addSynset({Noun, {"misdeed"}, "a sense below it", 4, {{"@", Noun, sensitive}}});
    const auto hiddenTart = builder.addSynset({Noun, {"tart"}, "a sense further below", 18, {{"@", Noun, between}}});
    const auto pastry = builder.addSynset({Noun, {"tart"}, "a pastry with a fruit filling", 13});
    builder.addLemma(Noun, "tart", {hiddenTart, pastry});

    builder.addLemma(Noun, "trot", {builder.addSynset({Noun, {"trot"}, "a slow gait of a horse", 4})});
    builder.addLemma(Verb, "trot", {builder.addSynset({Verb, {"trot"}, "run at a moderately swift pace", 38})});

    builder.addLemma(Noun, "begin", {builder.addSynset({Noun, {"Begin"}, "an Israeli statesman", 18})});
    builder.addLemma(Verb, "begin", {builder.addSynset({Verb, {"begin"}, "take the first step of a task", 30})});

    const auto god = builder.addSynset({Noun, {"god"}, "a being worshipped", 18});
    builder.addLemma(Noun, "cupid", {builder.addSynset({Noun, {"cupid"}, "a god of love in old stories", 18, {{"@i", Noun, god}}}),
                                     builder.addSynset({Noun, {"cupid"}, "a picture of a winged child with a bow", 6})});

    const auto eager = builder.addSynset({Adjective, {"eager"}, "having a strong wish", 0});
    builder.addLemma(Adjective, "eager", {eager});
    builder.addLemma(Adjective, "keen",
                     {builder.addSynset({Adjective, {"keen"}, "having a sharp edge that cuts well", 0,
                                         {{"&", Adjective, eager}}, true})});
    builder.addLemma(Noun, "keen", {builder.addSynset({Noun, {"keen"}, "a loud wail for the dead", 11})});

    const auto win = builder.addSynset({Verb, {"win"}, "be the victor", 33});
    builder.addLemma(Verb, "win", {win});
    builder.addLemma(Noun, "winner", {builder.addSynset({Noun, {"winner"}, "the contestant who wins the contest", 18,
                                                         {{"+", Verb, win, 1, 1}}})});
    const auto addWord = [&builder](PartOfSpeech partOfSpeech, std::string_view lemma, int lexicographerFile,
                                    const std::vector<std::string_view>& glosses) {
        std::vector<std::uint64_t> senses;
        for (const auto gloss : glosses)
            senses.push_back(builder.addSynset({partOfSpeech, {lemma}, gloss, lexicographerFile}));
        builder.addLemma(partOfSpeech, lemma, senses);
    };
    addWord(Noun, "booklet", 10, {"a small book with a paper cover"});
    addWord(Noun, "intercept", 23, {"the point at which a line intersects a coordinate axis"});
    addWord(Adverb, "freely", 2, {"in a free manner", "without restraint of any kind"});
    addWord(Adverb, "loosely", 2, {"in a loose manner"});
    builder.addException(Verb, "trotting", "trot");
    if (withTagCounts) {
        builder.addTagCount("trot%1:04:00::", 1);
        builder.addTagCount("trot%2:38:00::", 5);
        builder.addTagCount("keen%1:11:00::", 1);
        builder.addTagCount("keen%5:00:00:eager:00", 9);
    }
    return builder.files();
}

struct SenseCase {
    // CTest lists the row by its name.
    friend void PrintTo(const SenseCase& row, std::ostream* out) { *out << row.name; }
    const char* name;
    const char* word;
    bool withTagCounts;
    Hints expected;
};

class HintedSense : public ::testing::TestWithParam<SenseCase> {};

TEST_P(HintedSense, IsTheMostFrequentOneTheGameMayShowWithItsRelatedWordsMasked)
{
    dictionary::Dictionary database(dictionary::fixture::memoryOpener(senseDatabase(GetParam().withTagCounts)),
                                    dictionary::Keep::Windows, &noTables);
    EXPECT_EQ(database.hintsFor(GetParam().word), GetParam().expected);
}

const Hints trotAsVerb{"It is a word for an act of moving.", "run at a moderately swift pace", 38};

INSTANTIATE_TEST_SUITE_P(
    SenseDatabase, HintedSense,
    ::testing::Values(
        SenseCase{"VerbTaggedMoreOftenThanTheNoun", "trot", true, trotAsVerb},
        SenseCase{"TaggedCountsOfAnInflection", "trotting", true, trotAsVerb},
        SenseCase{"WithoutTagCountsTheNounFirst", "trot", false, {"It is an act or an action.", "a slow gait of a horse", 4}},
        SenseCase{"SatelliteByTheSenseKeyOfItsHead", "keen", true,
                  {"It is a word that describes something.", "having a sharp edge that cuts well", 0}},
        SenseCase{"CapitalisedNameSkipped", "begin", false,
                  {"It is a word for a change.", "take the first step of a task", 30}},
        SenseCase{"InstanceSkipped", "cupid", false,
                  {"It is something made by people.", "a picture of a winged child with a bow", 6}},
        SenseCase{"SensitiveSenseSkipped", "tart", false, {"It is a food or a drink.", "a pastry with a fruit filling", 13}},
        SenseCase{"DerivedWordAndItsInflectionMasked", "winner", false,
                  {"It is a person.", "the contestant who ____ the contest", 18}},
        SenseCase{"ContainedBaseFormMasked", "booklets", false,
                  {"It is a way of telling: words, signs or messages.", "a small ____ with a paper cover", 10}},
        SenseCase{"UnrelatedWordLeftAlone", "intercept", false,
                  {"It is an amount or a unit of measure.", "the point at which a line intersects a coordinate axis", 23}},
        SenseCase{"TooLittleLeftGivesWayToTheNextSense", "freely", false,
                  {"It is a word that tells how, when or where.", "without restraint of any kind", 2}},
        SenseCase{"TooLittleLeftInEverySenseGivesNoMeaning", "loosely", false,
                  {"It is a word that tells how, when or where.", "", 2}}),
    caseName);

TEST(SensitiveSynsets, AreReadFromTheirLinesInOrder)
{
    using Synsets = std::vector<dictionary::wndb::SynsetAddress>;
    EXPECT_EQ(dictionary::parseSensitiveSynsets("# offset\tpos\tlemma\treason\n"
                                                "00844254\tn\tsexual_activity\ta reason\n"
                                                "\n"
                                                "01234567\tv\tverb\ta reason\r\n"
                                                "00000010\tn\tfirst\n"
                                                "0000000x\tn\tnot a number\n"
                                                "00000011\ta\tan adjective has no hypernyms\n"
                                                "1234567890\tn\ttoo long\n"
                                                "\tn\tno offset\n"
                                                "00000012 n no tabs\n"
                                                "00000013\tn"),
              (Synsets{{PartOfSpeech::Noun, 10}, {PartOfSpeech::Noun, 13}, {PartOfSpeech::Noun, 844254},
                       {PartOfSpeech::Verb, 1234567}}));
}

TEST(SensitiveSynsets, BuiltIntoTheLibraryAreThoseOfTheRepositorysFile)
{
    const auto builtIn = dictionary::sensitiveSynsets();
    EXPECT_FALSE(builtIn.empty());
    EXPECT_EQ(std::vector(builtIn.begin(), builtIn.end()),
              dictionary::parseSensitiveSynsets(support::contentOf(SENSITIVE_SYNSETS_FILE)));
}

TEST(Details, NeverShowASensitiveSense)
{
    dictionary::Dictionary database(dictionary::fixture::memoryOpener(senseDatabase(false)),
                                    dictionary::Keep::Windows, &noTables);
    EXPECT_EQ(database.lookUp("tart"),
              (std::vector<dictionary::Entry>{{PartOfSpeech::Noun, "tart", {"a pastry with a fruit filling"}}}));
}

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
    // The tables built into the library give goose this sense and its picture.
    Hints withPicture = geese;
    withPicture.picture = "\U0001FABF";
    EXPECT_EQ(found, withPicture);
}

}  // namespace
