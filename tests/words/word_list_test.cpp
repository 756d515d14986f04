/*
 * Checks how the word list reader turns text into entries: parseWordList on a string, readWordList
 * on a file path, and WordListReader fed pieces and then finished. Each read reports the kept
 * words as a 1-based list, the count of refused fields, an outcome and, for a file that cannot be
 * opened, its errno. An optional observer is called for each refused field with its line, reason,
 * start and whether it was a blank line. Parameterized tables run the same texts through these
 * paths, so string, file and one-byte reads must agree.
 */
#include "words/word_list.h"

#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using support::TempFolder;
using words::ReadOutcome;

// Entries are numbered from 1, so the loop runs from 1 through size() inclusive; an empty list
// gives an empty vector.
std::vector<std::string> entriesOf(const words::WordList& list)
{
    std::vector<std::string> entries;
    for (std::size_t i = 1; i <= list.size(); ++i)
        entries.emplace_back(list.entry(i));
    return entries;
}

// One row of the field table: the text read, the words it must keep in order, and how many fields
// it must refuse.
struct FieldCase {
    const char* name;
    std::string text;
    std::vector<std::string> expected;
    std::size_t refused;
};

// Lets gtest name a failing row by its name rather than print its bytes.
void PrintTo(const FieldCase& c, std::ostream* out)
{
    *out << c.name;
}

class FieldRules : public testing::TestWithParam<FieldCase> {};

TEST_P(FieldRules, KeepsThePlayableFieldsInOrder)
{
    const auto& c = GetParam();
    const auto read = words::parseWordList(c.text);
    EXPECT_EQ(entriesOf(read.words), c.expected);
    // A refused field is counted but does not stop the read, so every row, however many refusals
    // it has, must still end Complete.
    EXPECT_EQ(read.refusedFields, c.refused);
    EXPECT_EQ(read.outcome, ReadOutcome::Complete);
}

TEST_P(FieldRules, ReadsTheSameFromAFile)
{
    const auto& c = GetParam();
    TempFolder folder;
    // The same text, written to a file, must give the same entries; only the string path checks
    // the refusal count.
    const auto read = words::readWordList(folder.write("HangWordList.txt", c.text));
    EXPECT_EQ(entriesOf(read.words), c.expected);
    EXPECT_EQ(read.outcome, ReadOutcome::Complete);
}

// Rows worth tracing: in "\"ice,cream\"\nlemon\n" the quotes keep the comma inside one field,
// which is refused for it; "apple\n\n\nbanana\n" has two empty lines and so two refused fields,
// while its final line end opens none; the two bytes "\xEF\xBB" are not a whole byte order mark,
// so they stay in the first field and get it refused.
INSTANTIATE_TEST_SUITE_P(
    WordList, FieldRules,
    testing::Values(
        FieldCase{"OneWordPerLine", "apple\nbanana\ncherry\n", {"apple", "banana", "cherry"}, 0},
        FieldCase{"LastLineWithoutLineEnd", "apple\nbanana", {"apple", "banana"}, 0},
        FieldCase{"CrLfLineEnds", "apple\r\nbanana\r\n", {"apple", "banana"}, 0},
        FieldCase{"LoneCrLineEnds", "apple\rbanana\rcherry", {"apple", "banana", "cherry"}, 0},
        FieldCase{"CommasSeparateFields", "apple,banana\ncherry", {"apple", "banana", "cherry"}, 0},
        FieldCase{"CaseIsKeptAsRead", "Apple\nbAnAnA\n", {"Apple", "bAnAnA"}, 0},
        FieldCase{"BlanksAroundAFieldAreDropped", "  apple  ,\tbanana \r\n", {"apple", "banana"}, 0},
        FieldCase{"QuotedFieldDropsItsQuotes", "\"apple\",\"banana\"\n", {"apple", "banana"}, 0},
        FieldCase{"CommaInsideQuotesStaysInTheField", "\"ice,cream\"\nlemon\n", {"lemon"}, 1},
        FieldCase{"TextAfterAClosingQuoteIsDropped", "\"apple\"xyz,banana\n", {"apple", "banana"}, 0},
        FieldCase{"OpenQuoteEndsAtItsLineEnd", "\"apple\nbanana\ncherry\n", {"apple", "banana", "cherry"}, 0},
        FieldCase{"ByteOrderMarkIsSkipped", "\xEF\xBB\xBF" "apple\nbanana\n", {"apple", "banana"}, 0},
        FieldCase{"BlankLinesAreRefusedFields", "apple\n\n\nbanana\n", {"apple", "banana"}, 2},
        FieldCase{"TwelveLettersFit", "abcdefghijkl\nabcdefghijklm\n", {"abcdefghijkl"}, 1},
        FieldCase{"NonLettersAreRefused", "don't\ncafé\nice cream\nx1\napple\n", {"apple"}, 4},
        FieldCase{"OneLetterIsAWord", "a\n", {"a"}, 0},
        FieldCase{"OneWordIsEnough", "apple", {"apple"}, 0},
        FieldCase{"EmptyText", "", {}, 0},
        FieldCase{"OnlyCommas", ",,,\n", {}, 4},
        FieldCase{"ACommaAtTheEndLeavesAnEmptyField", "apple,", {"apple"}, 1},
        FieldCase{"BlanksAfterTheLastLineEndAreAnEmptyField", "apple\n \t", {"apple"}, 1},
        FieldCase{"NothingAfterTheLastLineEndIsNoField", "apple\r\n", {"apple"}, 0},
        FieldCase{"NulBytesAreNotLetters", std::string("ap\0le\napple\n", 12), {"apple"}, 1},
        FieldCase{"HalfAByteOrderMarkIsNotSkipped", "\xEF\xBB" "apple\nbanana\n", {"banana"}, 1}),
    [](const testing::TestParamInfo<FieldCase>& param) { return std::string(param.param.name); });

// A refused field as the observer saw it, its start copied out of the call.
struct Refused {
    std::size_t line;
    words::RefusalReason reason;
    std::string start;
    bool blankLine = false;

    // Defaulted equality compares all four members, so every row must match the line, reason,
    // start and blank-line flag.
    bool operator==(const Refused&) const = default;
};

void PrintTo(const Refused& refused, std::ostream* out)
{
    // Indexed by the reason's integer value, so these names must stay in RefusalReason's order.
    static constexpr const char* reasons[] = {"Empty", "TooLong", "NotALetter"};
    *out << "{line " << refused.line << ", " << reasons[static_cast<int>(refused.reason)] << ", "
         << testing::PrintToString(refused.start) << (refused.blankLine ? ", a blank line" : "") << "}";
}

// The returned observer holds a reference to `refused`, which must outlive every call made to it.
words::RefusedFieldObserver recorderInto(std::vector<Refused>& refused)
{
    return [&refused](const words::RefusedField& field) {
        refused.push_back({field.line, field.reason, std::string(field.start), field.blankLine});
    };
}

struct RefusalCase {
    const char* name;
    std::string text;
    std::vector<Refused> expected;
};

void PrintTo(const RefusalCase& c, std::ostream* out)
{
    *out << c.name;
}

using words::RefusalReason;

class RefusedFields : public testing::TestWithParam<RefusalCase> {};

TEST_P(RefusedFields, AreSeenWithTheirLineReasonAndStart)
{
    const auto& c = GetParam();
    std::vector<Refused> refused;
    const auto read = words::parseWordList(c.text, recorderInto(refused));
    EXPECT_EQ(refused, c.expected);
    // The count in the result must equal the number of observer calls, so every counted refusal
    // reached the observer.
    EXPECT_EQ(read.refusedFields, c.expected.size());
}

TEST_P(RefusedFields, AreSeenTheSameFromAFileAndFromOneBytePieces)
{
    const auto& c = GetParam();
    TempFolder folder;
    std::vector<Refused> fromFile;
    words::readWordList(folder.write("HangWordList.txt", c.text), recorderInto(fromFile));
    EXPECT_EQ(fromFile, c.expected);

    std::vector<Refused> fromPieces;
    // One byte at a time splits every CR LF pair, quote, blank run and byte order mark across feed
    // calls; the refusals must still match the whole-text read.
    words::WordListReader reader(0, recorderInto(fromPieces));
    for (const char byte : c.text)
        reader.feed(std::string_view(&byte, 1));
    // Rows such as "apple," and "\"x y" end without a line end; their last refused field is
    // expected only once finish() has closed the text.
    reader.finish();
    EXPECT_EQ(fromPieces, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    WordList, RefusedFields,
    testing::Values(
        RefusalCase{"NothingBetweenCommasIsEmpty", "apple,,pear\n", {{1, RefusalReason::Empty, ""}}},
        RefusalCase{"BlanksAloneAreEmpty", "apple, \t ,pear", {{1, RefusalReason::Empty, ""}}},
        RefusalCase{"EmptyQuotesAreEmpty", "\"\"\napple", {{1, RefusalReason::Empty, ""}}},
        RefusalCase{"AnEmptyLineIsAnEmptyField", "apple\n\npear", {{2, RefusalReason::Empty, "", true}}},
        RefusalCase{"BlanksAloneOnALineAreABlankLine", "apple\n \t \nbanana,\n  ",
                    {{2, RefusalReason::Empty, "", true}, {3, RefusalReason::Empty, ""}, {4, RefusalReason::Empty, "", true}}},
        RefusalCase{"ACommaAtTheEndLeavesAnEmptyField", "apple,", {{1, RefusalReason::Empty, ""}}},
        RefusalCase{"ThirteenLettersAreTooLong", "abcdefghijklm\n", {{1, RefusalReason::TooLong, "abcdefghijklm"}}},
        RefusalCase{"TooLongWhenTheThirteenthLetterComesFirst", "abcdefghijklm-n\n",
                    {{1, RefusalReason::TooLong, "abcdefghijklm-n"}}},
        RefusalCase{"NotALetterBeforeTheThirteenthLetter", "abcdefghijkl-mnop\n",
                    {{1, RefusalReason::NotALetter, "abcdefghijkl-mnop"}}},
        RefusalCase{"ABlankInsideIsNotALetterAndTheBlanksAroundAreDropped", "  ice cream \t,pear",
                    {{1, RefusalReason::NotALetter, "ice cream"}}},
        RefusalCase{"ABlankInsideQuotesCounts", "\" apple\"\n", {{1, RefusalReason::NotALetter, " apple"}}},
        RefusalCase{"QuotedFieldHoldsItsCommas", "apple,\"ice,cream\",pear\n",
                    {{1, RefusalReason::NotALetter, "ice,cream"}}},
        RefusalCase{"WhatFollowsAClosingQuoteIsNotInTheStart", "\"ab1\"xyz,pear",
                    {{1, RefusalReason::NotALetter, "ab1"}}},
        RefusalCase{"AQuoteLeftOpenRunsToItsLineEnd", "\"open, quote\r\nnext\n\"x y",
                    {{1, RefusalReason::NotALetter, "open, quote"}, {3, RefusalReason::NotALetter, "x y"}}},
        RefusalCase{"CrLfEndsALine", "a\r\nb b\r\n\r\nc",
                    {{2, RefusalReason::NotALetter, "b b"}, {3, RefusalReason::Empty, "", true}}},
        RefusalCase{"ALoneCrEndsALine", "a\rb b\r\rc",
                    {{2, RefusalReason::NotALetter, "b b"}, {3, RefusalReason::Empty, "", true}}},
        RefusalCase{"LfThenCrAreTwoLineEnds", "a\n\rb\r\n\nx y",
                    {{2, RefusalReason::Empty, "", true}, {4, RefusalReason::Empty, "", true},
                     {5, RefusalReason::NotALetter, "x y"}}},
        RefusalCase{"AByteOrderMarkIsNotInTheField", "\xEF\xBB\xBFx y\n", {{1, RefusalReason::NotALetter, "x y"}}},
        RefusalCase{"APartialByteOrderMarkStartsTheField", "\xEF\xBB" "apple\nb b",
                    {{1, RefusalReason::NotALetter, "\xEF\xBB" "apple"}, {2, RefusalReason::NotALetter, "b b"}}}),
    [](const testing::TestParamInfo<RefusalCase>& param) { return std::string(param.param.name); });

TEST(RefusedField, StartsWithAtMost160BytesOfALongField)
{
    const std::string letters(1000, 'x');
    // The z makes the 150 blanks inner rather than trailing, so they are kept and refuse the
    // field; 10 + 150 = 160 bytes, so a 160-byte start keeps the blanks and ends just before the
    // z.
    const std::string blanksInside = std::string(10, 'y') + std::string(150, ' ') + "z";
    std::vector<Refused> refused;
    words::parseWordList(letters + "\n\"" + letters + "\n" + blanksInside + "\n", recorderInto(refused));
    const std::vector<Refused> expected{
        {1, RefusalReason::TooLong, letters.substr(0, words::refusedFieldStartBytes)},
        {2, RefusalReason::TooLong, letters.substr(0, words::refusedFieldStartBytes)},
        {3, RefusalReason::NotALetter, blanksInside.substr(0, words::refusedFieldStartBytes)},
    };
    EXPECT_EQ(refused, expected);
}

TEST(RefusedField, KeepsItsLineAndStartAcrossReadChunkEdges)
{
    // The file is read 64 KiB at a time.  An empty line's CR ends the first
    // chunk and its LF opens the second; a long field straddles the second edge.
    constexpr std::size_t chunk = 64 * 1024;
    std::string text;
    std::size_t line = 0;
    // Appends "ab\n" lines while a whole one still fits within `size` bytes, counting them in
    // `line`.
    const auto addPlainLinesUpTo = [&](std::size_t size) {
        while (text.size() + 3 <= size) {
            text += "ab\n";
            ++line;
        }
    };
    // 65535 = 3 × 21845, so 21845 plain lines fill the first chunk all but its last byte.
    addPlainLinesUpTo(chunk - 1);
    ASSERT_EQ(text.size(), chunk - 1);
    text += "\r\nx y\n";
    addPlainLinesUpTo(2 * chunk - 200);
    std::string longField;
    for (std::size_t i = 0; i < 400; ++i)
        longField += static_cast<char>('a' + i % 26);
    // The long field starts within 200 bytes before 2 × chunk and runs 400 bytes, so it crosses
    // the second edge; its line follows the plain lines, the empty line and "x y", hence line + 3.
    text += longField + "\r\n";

    TempFolder folder;
    std::vector<Refused> refused;
    words::readWordList(folder.write("HangWordList.txt", text), recorderInto(refused));
    const std::vector<Refused> expected{
        {chunk / 3 + 1, RefusalReason::Empty, "", true},
        {chunk / 3 + 2, RefusalReason::NotALetter, "x y"},
        {line + 3, RefusalReason::TooLong, longField.substr(0, words::refusedFieldStartBytes)},
    };
    EXPECT_EQ(refused, expected);
}

TEST(WordListRead, MissingFileGivesAnEmptyListNotOpened)
{
    TempFolder folder;
    const auto read = words::readWordList(folder.path() / "HangWordList.txt");
    EXPECT_TRUE(read.words.empty());
    EXPECT_EQ(read.outcome, ReadOutcome::NotOpened);
    EXPECT_EQ(read.openError, ENOENT);
}

TEST(WordListRead, FolderInPlaceOfTheFileGivesAnEmptyListNotOpened)
{
    TempFolder folder;
    std::filesystem::create_directory(folder.path() / "HangWordList.txt");
    const auto read = words::readWordList(folder.path() / "HangWordList.txt");
    EXPECT_TRUE(read.words.empty());
    EXPECT_EQ(read.outcome, ReadOutcome::NotOpened);
    EXPECT_EQ(read.openError, EISDIR);
}

TEST(WordListRead, UnreadableFileGivesAnEmptyListNotOpened)
{
    // With effective user id 0 the open succeeds despite mode 0, so the expected EACCES cannot be
    // seen.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads any file; the end-to-end tests cover this as another user";
    TempFolder folder;
    // Written first and then given mode 0, which removes read permission, so the open fails with
    // EACCES.
    const auto file = folder.write("HangWordList.txt", "apple\nbanana\n");
    ::chmod(file.c_str(), 0);
    const auto read = words::readWordList(file);
    EXPECT_TRUE(read.words.empty());
    EXPECT_EQ(read.outcome, ReadOutcome::NotOpened);
    EXPECT_EQ(read.openError, EACCES);
}

TEST(WordListRead, StopsAtCapacityAndKeepsTheFirstEntries)
{
    // 500,000 words: the last one does not fit.
    std::string text;
    // The loop runs capacity + 1 times, one word more than fits. Word i is "word" followed by i's
    // base-26 digits as letters, least significant first: 0 gives "word", 1 gives "wordb", 26
    // gives "wordab". The last digit written is never zero, so all words differ.
    for (std::size_t i = 0; i <= words::wordListCapacity; ++i) {
        std::string word = "word";
        for (std::size_t n = i; n > 0; n /= 26)
            word += static_cast<char>('a' + n % 26);
        text += word + "\n";
    }
    TempFolder folder;
    const auto read = words::readWordList(folder.write("HangWordList.txt", text));
    ASSERT_EQ(read.words.size(), words::wordListCapacity);
    EXPECT_EQ(read.outcome, ReadOutcome::CapacityReached);
    EXPECT_EQ(read.words.entry(1), "word");
    EXPECT_EQ(read.words.entry(2), "wordb");
    // A full list must stay under 8 MiB of held bytes.
    EXPECT_LT(read.words.bytesHeld(), 8U * 1024 * 1024);
}

TEST(WordListRead, RefusedFieldsDoNotUseUpTheCapacity)
{
    // More empty fields than the capacity come before "apple", so apple is kept only if refused
    // fields take no place in the list.
    std::string text(words::wordListCapacity + 10, ',');
    text += "apple\n";
    const auto read = words::parseWordList(text);
    ASSERT_EQ(read.words.size(), 1U);
    EXPECT_EQ(read.words.entry(1), "apple");
}

TEST(WordListRead, FieldsSplitAcrossReadChunksReadWhole)
{
    // Put field boundaries, a CR LF pair and a quote on both sides of the 64 KiB chunk edges.
    std::string text;
    std::vector<std::string> expected;
    // Each round is 25 bytes: 12 for "\"quoted\" ,\r\n", 8 for "  plain\r" and 5 for "pad\r\n",
    // whose lone CR and CR LF end lines differently.
    while (text.size() < 200 * 1024) {
        text += "\"quoted\" ,\r\n";
        expected.emplace_back("quoted");
        text += "  plain\r";
        expected.emplace_back("plain");
        text += "pad\r\n";
        expected.emplace_back("pad");
    }
    // 65536 = 2621 × 25 + 11, so the second chunk starts at offset 11 − shift of a round; shifts 0
    // to 11 start it at every byte of the quoted piece, from its LF back to its opening quote. The
    // leading blanks are dropped from the first field, so the entries never change.
    for (std::size_t shift = 0; shift < 12; ++shift) {
        TempFolder folder;
        const auto read = words::readWordList(folder.write("HangWordList.txt", std::string(shift, ' ') + text));
        ASSERT_EQ(entriesOf(read.words), expected) << "shift " << shift;
    }
}

TEST(WordListRead, ALongLineWithoutSeparatorIsRefusedInBoundedMemory)
{
    const std::string text(8 * 1024 * 1024, 'a');
    const auto read = words::parseWordList(text + "\nbanana\n");
    ASSERT_EQ(entriesOf(read.words), std::vector<std::string>{"banana"});
    EXPECT_EQ(read.refusedFields, 1U);
    // An 8 MiB field with no separator is refused as one field, and holding under 1 KiB shows that
    // its bytes are not kept in the list.
    EXPECT_LT(read.words.bytesHeld(), 1024U);
}

}  // namespace
