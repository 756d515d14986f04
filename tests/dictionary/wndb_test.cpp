// The lines of the database's files, as wndb(5) describes them, and the
// rules of detachment of morphy(7).

#include "dictionary/wndb.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Names each row of a table by its name field.
const auto caseName = [](const auto& row) { return std::string(row.param.name); };

using namespace dictionary::wndb;
using enum dictionary::PartOfSpeech;

// One row of the index-line table: the line, the part of speech it is read as, and the expected
// first offsets, or nullopt when the line must be refused.
struct IndexCase {
    // CTest lists the row by its name.
    friend void PrintTo(const IndexCase& row, std::ostream* out) { *out << row.name; }
    const char* name;
    std::string line;
    dictionary::PartOfSpeech partOfSpeech;
    std::optional<std::vector<std::uint64_t>> offsets;  // nullopt: refused
};

class IndexLines : public ::testing::TestWithParam<IndexCase> {};

// An accepted line must give the expected offsets, and a lemma equal to the text before its first
// space.
TEST_P(IndexLines, GiveTheFirstSynsetOffsetsOrAreRefused)
{
    const auto parsed = parseIndexLine(GetParam().line, GetParam().partOfSpeech);
    // ASSERT rather than EXPECT, so a mismatch stops the test before *offsets is read from a
    // nullopt row.
    ASSERT_EQ(parsed.has_value(), GetParam().offsets.has_value());
    if (parsed) {
        EXPECT_EQ(parsed->synsetOffsets, *GetParam().offsets);
        EXPECT_EQ(parsed->lemma, GetParam().line.substr(0, GetParam().line.find(' ')));
    }
}

// "FirstThreeOfMany" lists four offsets but expects only the first three. "MorePointersThanFields"
// claims far more pointer symbols than the line has fields. "NumberTooLong" gives an offset of
// sixteen digits whose value would fit. A carriage return is accepted only at the end of the line.
INSTANTIATE_TEST_SUITE_P(
    Wndb, IndexLines,
    ::testing::Values(
        IndexCase{"OneSense", "timescale n 1 1 @ 1 0 15135996  ", Noun, std::vector<std::uint64_t>{15135996}},
        IndexCase{"NoPointers", "zymurgy n 1 0 1 0 06093563  ", Noun, std::vector<std::uint64_t>{6093563}},
        IndexCase{"FirstThreeOfMany",
                  "goose n 4 3 @ ~ #m 4 2 01855672 07644967 10136283 13000001  ", Noun,
                  std::vector<std::uint64_t>{1855672, 7644967, 10136283}},
        IndexCase{"Adjective", "big a 2 1 & 2 0 01382086 01384438  ", Adjective,
                  std::vector<std::uint64_t>{1382086, 1384438}},
        IndexCase{"CarriageReturnAtTheEnd", "run v 1 0 1 0 01926311\r", Verb, std::vector<std::uint64_t>{1926311}},
        IndexCase{"OtherPartOfSpeech", "run v 1 0 1 0 01926311  ", Noun, std::nullopt},
        IndexCase{"SatelliteIsNoIndexPos", "big s 1 0 1 0 01382086  ", Adjective, std::nullopt},
        IndexCase{"LicenceLine", "  1 This software and database is being provided  ", Noun, std::nullopt},
        IndexCase{"CarriageReturnFirst", "\rbox n 1 0 1 0 01926311  ", Noun, std::nullopt},
        IndexCase{"CarriageReturnInsideTheLemma", "box\rn 1 0 1 0 01926311  ", Noun, std::nullopt},
        IndexCase{"FewerOffsetsThanSynsets", "goose n 3 0 3 0 01855672 07644967  ", Noun, std::nullopt},
        IndexCase{"NoSynsets", "goose n 0 0 0 0  ", Noun, std::nullopt},
        IndexCase{"MorePointersThanFields", "goose n 1 999999999 @ 1 0 01855672  ", Noun, std::nullopt},
        IndexCase{"NumberTooLong", "goose n 1 0 1 0 0000000001855672  ", Noun, std::nullopt},
        IndexCase{"NotANumber", "goose n one 0 1 0 01855672  ", Noun, std::nullopt},
        IndexCase{"Negative", "goose n -1 0 1 0 01855672  ", Noun, std::nullopt},
        IndexCase{"Truncated", "goose n 1 0", Noun, std::nullopt},
        IndexCase{"Empty", "", Noun, std::nullopt}),
    caseName);

// One row of the data-line table; lexicographerFile is only compared for accepted rows, so refused
// rows leave it 0.
struct DataCase {
    // CTest lists the row by its name.
    friend void PrintTo(const DataCase& row, std::ostream* out) { *out << row.name; }
    const char* name;
    std::string line;
    std::uint64_t offset;
    dictionary::PartOfSpeech partOfSpeech;
    std::optional<std::string> gloss;  // nullopt: refused
    std::uint64_t lexicographerFile = 0;
};

class DataLines : public ::testing::TestWithParam<DataCase> {};

TEST_P(DataLines, GiveTheGlossAndLexicographerFileOrAreRefused)
{
    const auto synset = parseDataLine(GetParam().line, GetParam().offset, GetParam().partOfSpeech);
    // EXPECT is enough here: the if below dereferences only when both optionals hold a value.
    EXPECT_EQ(synset.has_value(), GetParam().gloss.has_value());
    if (synset && GetParam().gloss) {
        EXPECT_EQ(synset->gloss, *GetParam().gloss);
        EXPECT_EQ(synset->lexicographerFile, GetParam().lexicographerFile);
    }
}

// One byte over the limit; "GlossOfMaxLength" uses exactly maxGlossBytes and no trailing blanks.
const std::string longGloss(maxGlossBytes + 1, 'x');

// The expected glosses drop the trailing blanks and begin after the first bar, so "either | or"
// keeps its inner bar, while a gloss of blanks alone must be refused. "OtherOffset" refuses a line
// whose own offset, 1855672, is not the one it was read at, 1855673. "MiddleOfALine" stands for a
// read that began inside a line. Tabs, bytes outside ASCII and NUL bytes in the gloss are all
// refused.
INSTANTIATE_TEST_SUITE_P(
    Wndb, DataLines,
    ::testing::Values(
        DataCase{"Noun", "01855672 05 n 01 goose 0 002 @ 01846331 n 0000 | a bird; \"a goose\"  ", 1855672, Noun,
                 "a bird; \"a goose\"", 5},
        DataCase{"VerbWithFrames", "01926311 38 v 01 run 0 001 @ 01835496 v 0000 01 + 02 00 | move fast  ", 1926311,
                 Verb, "move fast", 38},
        DataCase{"AdjectiveSatellite", "01384438 00 s 01 big 0 001 & 01382086 a 0000 | significant  ", 1384438,
                 Adjective, "significant", 0},
        DataCase{"Adverb", "00086000 02 r 01 fast 0 000 | quickly  ", 86000, Adverb, "quickly", 2},
        DataCase{"GlossOfMaxLength", "00000001 05 n 01 w 0 000 | " + std::string(maxGlossBytes, 'x'), 1, Noun,
                 std::string(maxGlossBytes, 'x'), 5},
        DataCase{"BarInsideTheGloss", "00000001 05 n 01 w 0 000 | either | or  ", 1, Noun, "either | or", 5},
        // The gloss is worth showing even when the hint of its file is not.
        DataCase{"LexicographerFileLexnamesDoesNotList", "00000001 77 n 01 w 0 000 | a thing  ", 1, Noun, "a thing", 77},
        DataCase{"LexicographerFileNotANumber", "00000001 n5 n 01 w 0 000 | a thing  ", 1, Noun, std::nullopt},
        DataCase{"LexicographerFileMissing", "00000001", 1, Noun, std::nullopt},
        DataCase{"OtherOffset", "01855672 05 n 01 goose 0 000 | a bird  ", 1855673, Noun, std::nullopt},
        DataCase{"MiddleOfALine", "672 05 n 01 goose 0 000 | a bird  ", 1855672, Noun, std::nullopt},
        DataCase{"OtherPartOfSpeech", "01855672 05 n 01 goose 0 000 | a bird  ", 1855672, Verb, std::nullopt},
        DataCase{"SatelliteIsNoNoun", "01855672 05 s 01 goose 0 000 | a bird  ", 1855672, Noun, std::nullopt},
        DataCase{"NoBar", "01855672 05 n 01 goose 0 000 a bird  ", 1855672, Noun, std::nullopt},
        DataCase{"EmptyGloss", "01855672 05 n 01 goose 0 000 |   ", 1855672, Noun, std::nullopt},
        DataCase{"GlossTooLong", "00000001 05 n 01 w 0 000 | " + longGloss, 1, Noun, std::nullopt},
        DataCase{"ControlCharacter", "00000001 05 n 01 w 0 000 | a\tb", 1, Noun, std::nullopt},
        DataCase{"NotAscii", "00000001 05 n 01 w 0 000 | caf\xC3\xA9", 1, Noun, std::nullopt},
        DataCase{"NulByte", std::string("00000001 05 n 01 w 0 000 | a") + '\0' + "b", 1, Noun, std::nullopt},
        DataCase{"CarriageReturnFirst", "\r00086000 02 r 01 fast 0 000 | quickly  ", 86000, Adverb, std::nullopt},
        DataCase{"LicenceLine", "  1 This software and database | is being provided  ", 1, Noun, std::nullopt}),
    caseName);

struct LinksCase {
    // CTest lists the row by its name.
    friend void PrintTo(const LinksCase& row, std::ostream* out) { *out << row.name; }
    const char* name;
    std::string line;
    dictionary::PartOfSpeech partOfSpeech;
    // When false, the remaining fields are never compared.
    bool accepted;
    bool satellite = false;
    std::vector<SynsetWord> words{};
    std::vector<Pointer> pointers{};
};

class SynsetLinksOf : public ::testing::TestWithParam<LinksCase> {};

TEST_P(SynsetLinksOf, GiveTheWordsAndPointersOrAreRefused)
{
    // Offset 1 matches the "00000001" that begins every row's line.
    const auto links = parseSynsetLinks(GetParam().line, 1, GetParam().partOfSpeech);
    ASSERT_EQ(links.has_value(), GetParam().accepted);
    if (links) {
        EXPECT_EQ(links->satellite, GetParam().satellite);
        EXPECT_EQ(links->words, GetParam().words);
        EXPECT_EQ(links->pointers, GetParam().pointers);
    }
}

// Lex ids follow each word: "winner 0 Victor 1" gives 0 and 1. The pointer field "010a" gives
// source word 1 and target word 10. "galore(ip) a" drops the marker and reads the lex id "a" as
// hexadecimal, giving 10. A pointer to an 's' synset is read as Adjective. A pointer count of "1"
// rather than "001" is refused, and so is a line whose gloss is refused even when its words and
// pointers are well formed.
INSTANTIATE_TEST_SUITE_P(
    Wndb, SynsetLinksOf,
    ::testing::Values(
        LinksCase{"NounWithLexicalAndSemanticPointers",
                  "00000001 18 n 02 winner 0 Victor 1 002 @ 00007846 n 0000 + 01100145 v 010a | one who wins  ", Noun,
                  true, false, {{"winner", 0}, {"Victor", 1}},
                  {{"@", {Noun, 7846}, 0, 0}, {"+", {Verb, 1100145}, 1, 10}}},
        LinksCase{"VerbWithFrames", "00000001 38 v 01 run 0 001 @ 01835496 v 0000 01 + 02 00 | move fast  ", Verb,
                  true, false, {{"run", 0}}, {{"@", {Verb, 1835496}, 0, 0}}},
        LinksCase{"SatelliteWithAMarkerAndAHexLexId", "00000001 00 s 01 galore(ip) a 001 & 01382086 a 0000 | plenty  ",
                  Adjective, true, true, {{"galore", 10}}, {{"&", {Adjective, 1382086}, 0, 0}}},
        LinksCase{"PointerToASatellite", "00000001 02 r 01 fast 0 001 \\ 01384438 s 0101 | quickly  ", Adverb, true,
                  false, {{"fast", 0}}, {{"\\", {Adjective, 1384438}, 1, 1}}},
        LinksCase{"NoWords", "00000001 05 n 00 000 | a thing  ", Noun, false},
        LinksCase{"FewerWordsThanCounted", "00000001 05 n 03 a 0 b 0 000 | a thing  ", Noun, false},
        LinksCase{"FewerPointersThanCounted", "00000001 05 n 01 w 0 002 @ 00000002 n 0000 | a thing  ", Noun, false},
        LinksCase{"PointerCountNotThreeDigits", "00000001 05 n 01 w 0 1 @ 00000002 n 0000 | a thing  ", Noun, false},
        LinksCase{"PointerToNoPartOfSpeech", "00000001 05 n 01 w 0 001 @ 00000002 x 0000 | a thing  ", Noun, false},
        LinksCase{"WordNumbersNotHexadecimal", "00000001 05 n 01 w 0 001 + 00000002 v 01zz | a thing  ", Noun, false},
        LinksCase{"GlossRefused", "00000001 05 n 01 w 0 000 |   ", Noun, false}),
    caseName);

// The expected keys are lemma%type:file:id:head:headid, where type is 1 to 4 by part of speech and
// 5 for a satellite. The file and id are two decimal digits, and id comes from the fourth
// argument: the adjective's word has lex id 0, yet its key reads 02.
TEST(SenseKeys, AreSpelledAsSenseidxSpellsThem)
{
    SynsetLinks noun{18, false, {{"Sweet", 0}}, {}};
    EXPECT_EQ(senseKey("sweet", Noun, noun, 0), "sweet%1:18:00::");
    SynsetLinks verb{30, false, {{"begin", 0}}, {}};
    EXPECT_EQ(senseKey("begin", Verb, verb, 0), "begin%2:30:00::");
    SynsetLinks adjective{0, false, {{"sweet", 0}}, {}};
    EXPECT_EQ(senseKey("sweet", Adjective, adjective, 2), "sweet%3:00:02::");
    SynsetLinks adverb{2, false, {{"straight", 0}}, {}};
    EXPECT_EQ(senseKey("straight", Adverb, adverb, 5), "straight%4:02:05::");
    SynsetLinks satellite{0, true, {{"sweet", 0}}, {}};
    const SynsetWord head{"Fragrant", 0};
    // Only a satellite fills the last two fields; the head word "Fragrant" is written lower case,
    // with its lex id 0 as "00".
    EXPECT_EQ(senseKey("sweet", Adjective, satellite, 0, &head), "sweet%5:00:00:fragrant:00");
    SynsetLinks twelfthSense{0, false, {{"w", 12}}, {}};
    EXPECT_EQ(senseKey("w", Adjective, twelfthSense, 12), "w%3:00:12::");
}

// Only the third field is the count, yet a second field that is not a number, a missing third
// field or a line starting with a space all give nullopt. A trailing carriage return is ignored:
// "7 2\r" gives 2.
TEST(TagCounts, AreTheThirdFieldOfACntlistLine)
{
    EXPECT_EQ(parseTagCount("sweet%3:00:02:: 1 9"), 9U);
    EXPECT_EQ(parseTagCount("sweet%5:00:00:fragrant:00 7 2\r"), 2U);
    EXPECT_EQ(parseTagCount("sweet%3:00:02:: 1"), std::nullopt);
    EXPECT_EQ(parseTagCount("sweet%3:00:02:: one 9"), std::nullopt);
    EXPECT_EQ(parseTagCount(" 1 9"), std::nullopt);
    EXPECT_EQ(parseTagCount(""), std::nullopt);
}

// The base forms are the fields after the first. A line of one field, a licence line or one
// starting with a carriage return gives none.
TEST(ExceptionLines, GiveTheirBaseFormsUpToTheLimit)
{
    using Forms = std::vector<std::string_view>;
    EXPECT_EQ(parseExceptionLine("geese goose"), Forms{"goose"});
    EXPECT_EQ(parseExceptionLine("axes ax axis\r"), (Forms{"ax", "axis"}));
    EXPECT_EQ(parseExceptionLine("lonely"), Forms{});
    EXPECT_EQ(parseExceptionLine(""), Forms{});
    EXPECT_EQ(parseExceptionLine("  1 licence"), Forms{});
    EXPECT_EQ(parseExceptionLine("\rgeese goose"), Forms{});
    std::string many = "x";
    for (int form = 0; form < 1000; ++form)
        many += " b" + std::to_string(form);
    // 1000 base forms are offered; only maxExceptionBaseForms of them must come back.
    EXPECT_EQ(parseExceptionLine(many).size(), maxExceptionBaseForms);
}

// ASCII letters are lower-cased; 64 letters are accepted and 65 refused. Digits, blanks,
// underscores, hyphens, bytes outside ASCII and the empty word all give nullopt.
TEST(IndexSpelling, IsLowerCaseLettersOnly)
{
    EXPECT_EQ(indexSpelling("GeEsE"), "geese");
    EXPECT_EQ(indexSpelling("a"), "a");
    EXPECT_EQ(indexSpelling(std::string(64, 'Z')), std::string(64, 'z'));
    // The streamed word names the failing row in the test output.
    for (const std::string& word : std::vector<std::string>{"", "box1", "a b", "a_b", "a-b", "caf\xC3\xA9", std::string(65, 'a')})
        EXPECT_EQ(indexSpelling(word), std::nullopt) << word;
}

struct DetachCase {
    // CTest lists the row by its name.
    friend void PrintTo(const DetachCase& row, std::ostream* out) { *out << row.name; }
    const char* name;
    const char* word;
    dictionary::PartOfSpeech partOfSpeech;
    std::vector<std::string> forms;
};

class Detachment : public ::testing::TestWithParam<DetachCase> {};

// Every rule whose ending matches adds its form, duplicates kept: verb "boxes" gives "boxe" by
// dropping s, "boxe" again by es to e, then "box" by dropping es. A rule that would leave no
// letters adds nothing, as "s" and "ing" show.
TEST_P(Detachment, GivesTheFormsOfEveryMatchingRuleInTableOrder)
{
    EXPECT_EQ(detachedForms(GetParam().word, GetParam().partOfSpeech), GetParam().forms);
}

INSTANTIATE_TEST_SUITE_P(
    Morphy, Detachment,
    ::testing::Values(DetachCase{"NounS", "timescales", Noun, {"timescale"}},
                      DetachCase{"NounSes", "buses", Noun, {"buse", "bus"}},
                      DetachCase{"NounXes", "boxes", Noun, {"boxe", "box"}},
                      DetachCase{"NounZes", "waltzes", Noun, {"waltze", "waltz"}},
                      DetachCase{"NounChes", "churches", Noun, {"churche", "church"}},
                      DetachCase{"NounShes", "dishes", Noun, {"dishe", "dish"}},
                      DetachCase{"NounMen", "firemen", Noun, {"fireman"}},
                      DetachCase{"NounIes", "ponies", Noun, {"ponie", "pony"}},
                      DetachCase{"VerbEs", "boxes", Verb, {"boxe", "boxe", "box"}},
                      DetachCase{"VerbIes", "tries", Verb, {"trie", "try", "trie", "tri"}},
                      DetachCase{"VerbEd", "hoped", Verb, {"hope", "hop"}},
                      DetachCase{"VerbIng", "hoping", Verb, {"hope", "hop"}},
                      DetachCase{"AdjectiveEr", "nicer", Adjective, {"nic", "nice"}},
                      DetachCase{"AdjectiveEst", "tallest", Adjective, {"tall", "talle"}},
                      DetachCase{"AdverbHasNoRules", "faster", Adverb, {}},
                      DetachCase{"ALetterMustStay", "s", Noun, {}},
                      DetachCase{"ALetterMustStayBeforeIng", "ing", Verb, {}},
                      DetachCase{"NoEnding", "goose", Noun, {}}),
    caseName);

}  // namespace
