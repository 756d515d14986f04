/*
 * Checks the word-list report: printableText turns any bytes into escaped, printable text cut at a
 * character limit, and withThousands and countRepeats supply its figures. Text or a file goes
 * through checkWordListText or checkWordList into a WordListCheck. formatReport renders that check
 * as report lines, and exitStatusOf turns it into a status: 0 when the game can play the list, 1
 * when nothing is playable, 2 when the file cannot be opened. formatHintLines writes one
 * tab-separated line per kept word, with its level, topics, picture, kind and meaning.
 */
#include "words/word_list_report.h"

#include "game/level.h"
#include "words/built_in_lists.h"

#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace {

using words::ReadOutcome;

// One printableText call: the limit counts characters rather than bytes, and continues marks text
// that goes on past what was read, so the result ends in "..." even under the limit.
struct ShownCase {
    const char* name;
    std::string text;
    std::size_t maxCharacters;
    bool continues;
    std::string shown;
};

// Gives each parameterised case its name in test output instead of a byte dump.
void PrintTo(const ShownCase& c, std::ostream* out)
{
    *out << c.name;
}

class PrintableText : public testing::TestWithParam<ShownCase> {};

TEST_P(PrintableText, ShowsEveryByteSafelyAndCutsAtTheLimit)
{
    const auto& c = GetParam();
    EXPECT_EQ(words::printableText(c.text, c.maxCharacters, c.continues), c.shown);
}

// Exactly the 40-character limit most cases use, so it fits, and one more character is cut.
const std::string forty(40, 'x');

INSTANTIATE_TEST_SUITE_P(
    WordListReport, PrintableText,
    testing::Values(
        ShownCase{"PlainTextAsItIs", "don't stop", 40, false, "don't stop"},
        ShownCase{"NamedEscapes", "a\tb\rc\nd", 40, false, "a\\tb\\rc\\nd"},
        ShownCase{"BackslashAndQuoteAreEscaped", "a\\b\"c", 40, false, "a\\\\b\\\"c"},
        ShownCase{"ControlBytesInHex", "\x1b[31m\x7f", 40, false, "\\x1b[31m\\x7f"},
        ShownCase{"NulByte", std::string("a\0b", 3), 40, false, "a\\x00b"},
        ShownCase{"Utf8LettersAsTheyAre", "caf\xC3\xA9 \xF0\x9F\x90\x88", 40, false, "caf\xC3\xA9 \xF0\x9F\x90\x88"},
        ShownCase{"LoneBytesThatAreNotUtf8", "a\xFF\xFE" "b\x80", 40, false, "a\\xff\\xfeb\\x80"},
        ShownCase{"OverlongFormIsNotUtf8", "\xC0\xAF", 40, false, "\\xc0\\xaf"},
        ShownCase{"SurrogateIsNotUtf8", "\xED\xA0\x80", 40, false, "\\xed\\xa0\\x80"},
        ShownCase{"AboveTheLastCodePointIsNotUtf8", "\xF4\x90\x80\x80", 40, false, "\\xf4\\x90\\x80\\x80"},
        ShownCase{"UnfinishedSequenceInsideTheText", "\xE2\x82" "x", 40, false, "\\xe2\\x82x"},
        ShownCase{"InvisibleCharactersByCodePoint", "a\xC2\x85" "b\xE2\x80\xAE" "c\xEF\xBB\xBF", 40, false,
                  "a\\u0085b\\u202ec\\ufeff"},
        ShownCase{"FortyCharactersFit", forty, 40, false, forty},
        ShownCase{"FortyOneAreCut", forty + "y", 40, false, forty + "..."},
        ShownCase{"AnEscapeCountsAsOneCharacter", "\t\t\t", 2, false, "\\t\\t..."},
        ShownCase{"AMultiByteCharacterCountsAsOne", "\xC3\xA9\xC3\xA9\xC3\xA9", 2, false, "\xC3\xA9\xC3\xA9..."},
        ShownCase{"TextThatContinuesEndsInDots", "abc", 40, true, "abc..."},
        ShownCase{"ASequenceCutByTheReaderIsNotShown", "ab\xE2\x82", 40, true, "ab..."},
        ShownCase{"EmptyText", "", 40, false, ""}));

// Whatever the bytes, what the report shows is printable: no control byte,
// and shown once more it changes only by its backslashes and quotes being
// escaped again, so it is well-formed UTF-8 with nothing invisible in it.
TEST(WordListReport, ShownTextIsPrintableForAnyBytes)
{
    // A fixed seed keeps the 5,000 rounds identical on every run and platform, since mt19937's
    // output is standard.
    std::mt19937 random(20261213);
    // A mix of letters, backslash, quote, control bytes and bytes of 0x80 and above, so random
    // picks build both valid and broken multi-byte sequences.
    const std::string alphabet =
        "aZ\\\"\t\r\n\x1b\x7f\xC2\x85\xE2\x80\xAE\xED\xA0\xF0\x9F\x90\x88\xF4\x90\xFF\xC3\xA9";
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    for (int round = 0; round < 5000; ++round) {
        // Lengths run from 0 to 49 bytes, some under and some over the 40-character limit, and
        // even rounds mark the text as continuing.
        std::string bytes(static_cast<std::size_t>(round % 50), '\0');
        for (char& c : bytes)
            c = alphabet[pick(random)];
        const std::string shown = words::printableText(bytes, 40, round % 2 == 0);
        std::string escapedAgain;
        for (const char c : shown) {
            // Bytes of 0x80 and above pass this check through the unsigned cast; only bytes below
            // 0x20 and DEL fail.
            ASSERT_TRUE(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) << shown;
            if (c == '\\' || c == '"')
                escapedAgain += '\\';
            escapedAgain += c;
        }
        // With no limit, a second pass over shown text may only double its backslashes and quotes;
        // any invalid or invisible sequence left in it would be escaped further and make the two
        // differ.
        ASSERT_EQ(words::printableText(shown, std::string::npos), escapedAgain) << shown;
    }
}

TEST(WordListReport, GroupsThousands)
{
    // Commas go between groups of three digits counted from the right, so 1000 is the first number
    // to get one.
    EXPECT_EQ(words::withThousands(0), "0");
    EXPECT_EQ(words::withThousands(999), "999");
    EXPECT_EQ(words::withThousands(1000), "1,000");
    EXPECT_EQ(words::withThousands(499'999), "499,999");
    EXPECT_EQ(words::withThousands(1'234'567), "1,234,567");
}

struct RepeatCase {
    const char* name;
    std::string text;
    std::size_t repeats;
};

void PrintTo(const RepeatCase& c, std::ostream* out)
{
    *out << c.name;
}

class Repeats : public testing::TestWithParam<RepeatCase> {};

// Each kept entry equal in upper case to an earlier kept entry counts once: "a b a b a" has three
// entries after the first a and b, so 3.
TEST_P(Repeats, CountsKeptEntriesEqualToAnEarlierOneInUpperCase)
{
    const auto& c = GetParam();
    EXPECT_EQ(words::countRepeats(words::parseWordList(c.text).words), c.repeats);
}

// Twelve-letter words are compared in full, so a difference in the last letter is no repeat, and
// refused entries are never counted against kept ones.
INSTANTIATE_TEST_SUITE_P(
    WordListReport, Repeats,
    testing::Values(
        RepeatCase{"NoRepeat", "apple\nbanana\n", 0},
        RepeatCase{"SameSpelling", "apple\nbanana\napple\n", 1},
        RepeatCase{"CaseDoesNotMatter", "apple\nApple\nAPPLE\n", 2},
        RepeatCase{"EachCopyAfterTheFirstCounts", "a\nb\na\nb\na\n", 3},
        RepeatCase{"APrefixIsAnotherWord", "a\naa\naaa\nab\nba\n", 0},
        RepeatCase{"TwelveLettersDifferingInTheLast", "abcdefghijkl\nabcdefghijkm\nABCDEFGHIJKL\n", 1},
        RepeatCase{"ZAndYAreTold", "zzzzzzzzzzzz\nzzzzzzzzzzzy\nyzzzzzzzzzzz\n", 0},
        RepeatCase{"RefusedEntriesAreNotCounted", "apple\napple!\napple 1\n", 0}));

// The whole report for small lists, where every line shows.
struct ReportCase {
    const char* name;
    // The list exactly as the file would hold it, blank lines and separators included.
    std::string text;
    std::string report;
    // 0 when the game can play the list, 1 when no entry is playable, as the cases show.
    int exitStatus;
};

void PrintTo(const ReportCase& c, std::ostream* out)
{
    *out << c.name;
}

class Report : public testing::TestWithParam<ReportCase> {};

// One check feeds both the report text and the exit status, so the two always describe the same
// read.
TEST_P(Report, SaysWhatTheGameKeepsAndRefuses)
{
    const auto& c = GetParam();
    const words::WordListCheck check = words::checkWordListText(c.text);
    EXPECT_EQ(words::formatReport("list.txt", check), c.report);
    EXPECT_EQ(words::exitStatusOf(check), c.exitStatus);
}

INSTANTIATE_TEST_SUITE_P(
    WordListReport, Report,
    testing::Values(
        ReportCase{"PlainWords", "apple\nbanana\n",
                   "Word list: list.txt\n"
                   "Entries kept: 2\n"
                   "Blank lines: 0\n"
                   "Entries refused: 0\n"
                   "  empty: 0\n"
                   "  longer than 12 letters: 0\n"
                   "  a character other than a to z or A to Z: 0\n"
                   "Repeats among the kept entries (compared in upper case, as the game plays every word): 0\n"
                   "Kept entries in the game's word levels (compared in upper case):\n"
                   "  Easy: 2\n"
                   "  Medium: 0\n"
                   "  Hard: 0\n"
                   "  in no level: 0\n"
                   "Reading stopped at the capacity of 499,999 entries: no\n"
                   "The game can play this list.\n",
                   0},
        ReportCase{"EachReasonWithItsLine",
                   "apple\n\nabcdefghijklmnop\r\n\"ice,cream\",kiwi\ndon't\n\x1b[1mbold\xFF\nAPPLE\n",
                   "Word list: list.txt\n"
                   "Entries kept: 3\n"
                   "Blank lines: 1\n"
                   "Entries refused: 4\n"
                   "  empty: 0\n"
                   "  longer than 12 letters: 1\n"
                   "  a character other than a to z or A to Z: 3\n"
                   "Refused entries:\n"
                   "  line 3: longer than 12 letters: \"abcdefghijklmnop\"\n"
                   "  line 4: a character other than a to z or A to Z: \"ice,cream\"\n"
                   "  line 5: a character other than a to z or A to Z: \"don't\"\n"
                   "  line 6: a character other than a to z or A to Z: \"\\x1b[1mbold\\xff\"\n"
                   "Repeats among the kept entries (compared in upper case, as the game plays every word): 1\n"
                   "Repeated words, as first written:\n"
                   "  apple: 2 times\n"
                   "Kept entries in the game's word levels (compared in upper case):\n"
                   "  Easy: 2\n"
                   "  Medium: 0\n"
                   "  Hard: 0\n"
                   "  in no level: 1\n"
                   "Reading stopped at the capacity of 499,999 entries: no\n"
                   "The game can play this list.\n",
                   0},
        ReportCase{"NothingPlayable", "don't\n,\n",
                   "Word list: list.txt\n"
                   "Entries kept: 0\n"
                   "Blank lines: 0\n"
                   "Entries refused: 3\n"
                   "  empty: 2\n"
                   "  longer than 12 letters: 0\n"
                   "  a character other than a to z or A to Z: 1\n"
                   "Refused entries:\n"
                   "  line 1: a character other than a to z or A to Z: \"don't\"\n"
                   "  line 2: empty: \"\"\n"
                   "  line 2: empty: \"\"\n"
                   "Repeats among the kept entries (compared in upper case, as the game plays every word): 0\n"
                   "Kept entries in the game's word levels (compared in upper case):\n"
                   "  Easy: 0\n"
                   "  Medium: 0\n"
                   "  Hard: 0\n"
                   "  in no level: 0\n"
                   "Reading stopped at the capacity of 499,999 entries: no\n"
                   "The game cannot play this list: it holds no playable entry, so the game says \"NO WORDS!\".\n",
                   1},
        // Only a line of nothing but blanks is blank: not one of commas, of
        // empty quotes, or with a word beside an empty field.
        ReportCase{"BlankLinesApart", "apple\r\r\n   \n\t\n,\n\"\"\n  ,Banana\nbanana,\nAPPLE\n  ",
                   "Word list: list.txt\n"
                   "Entries kept: 4\n"
                   "Blank lines: 4\n"
                   "Entries refused: 5\n"
                   "  empty: 5\n"
                   "  longer than 12 letters: 0\n"
                   "  a character other than a to z or A to Z: 0\n"
                   "Refused entries:\n"
                   "  line 5: empty: \"\"\n"
                   "  line 5: empty: \"\"\n"
                   "  line 6: empty: \"\"\n"
                   "  line 7: empty: \"\"\n"
                   "  line 8: empty: \"\"\n"
                   "Repeats among the kept entries (compared in upper case, as the game plays every word): 2\n"
                   "Repeated words, as first written:\n"
                   "  apple: 2 times\n"
                   "  Banana: 2 times\n"
                   "Kept entries in the game's word levels (compared in upper case):\n"
                   "  Easy: 4\n"
                   "  Medium: 0\n"
                   "  Hard: 0\n"
                   "  in no level: 0\n"
                   "Reading stopped at the capacity of 499,999 entries: no\n"
                   "The game can play this list.\n",
                   0}));

// Lines of a report, for checks on a few of them.
std::vector<std::string> linesOf(const std::string& report)
{
    std::vector<std::string> lines;
    std::size_t from = 0;
    // Each line ends at a newline and the text after the last one is dropped, so a report ending
    // in '\n' yields no empty last element.
    for (std::size_t end; (end = report.find('\n', from)) != std::string::npos; from = end + 1)
        lines.push_back(report.substr(from, end - from));
    return lines;
}

TEST(WordListReport, ListsOnlyTheFirstTwentyRefusedEntriesAndRepeatedWords)
{
    // The 25 "noN" entries are refused for their digits. The letters that follow, together with
    // the final "a" and "A", make y appear 2 times, a 4 times and the others up to x 2 times, so
    // 25 words repeat. They are listed in first-written order: y, then a to s fill the 20 places.
    std::string text;
    for (int line = 1; line <= 25; ++line)
        text += "no" + std::to_string(line) + "\n";
    // 25 words, each twice, the 25th first: "y" comes first, then "a" to "x".
    text += "y\n";
    for (const char last : {'y', 'x'}) {
        for (char letter = 'a'; letter <= last; ++letter)
            text += std::string(1, letter) + "\n";
    }
    const auto lines = linesOf(words::formatReport("list.txt", words::checkWordListText(text + "a\nA\n")));
    const auto header = std::find(lines.begin(), lines.end(), "The first 20 of 25 refused entries:");
    ASSERT_NE(header, lines.end());
    // The refusal header, its 20 entries and the Repeats line need indexes 0 to 21.
    ASSERT_GE(lines.end() - header, 22);
    EXPECT_EQ(header[1], "  line 1: a character other than a to z or A to Z: \"no1\"");
    EXPECT_EQ(header[20], "  line 20: a character other than a to z or A to Z: \"no20\"");
    // rfind from position 0 returning 0 is a starts-with test.
    EXPECT_EQ(header[21].rfind("Repeats", 0), 0U) << header[21];
    ASSERT_GE(lines.end() - header, 43);
    EXPECT_EQ(header[22], "The first 20 of 25 repeated words, as first written:");
    EXPECT_EQ(header[23], "  y: 2 times");
    EXPECT_EQ(header[24], "  a: 4 times");
    EXPECT_EQ(header[42], "  s: 2 times");
    EXPECT_EQ(header[43].rfind("Kept entries", 0), 0U) << header[43];
}

// A teacher sees how many of the list's words each level of the game holds.
// Entries are compared in upper case, and each occurrence counts.
TEST(WordListReport, CountsTheKeptEntriesInEachLevel)
{
    // "don't" is refused, so only the other 7 entries are counted, split 2 + 1 + 1 among the
    // levels and 3 in none; both "world" and "WORLD" count as separate occurrences.
    const words::WordListCheck check =
        words::checkWordListText("world\nWORLD\nHippo\ncorncob\nkiwi\nqwrtz\nbananas\ndon't\n");
    // Counts are indexed Easy, Medium, Hard, the order the report prints them.
    EXPECT_EQ(check.inLevel, (std::array<std::size_t, 3>{2, 1, 1}));
    EXPECT_EQ(check.inNoLevel, 3U);
    const auto lines = linesOf(words::formatReport("list.txt", check));
    const auto header = std::find(lines.begin(), lines.end(),
                                  "Kept entries in the game's word levels (compared in upper case):");
    ASSERT_NE(header, lines.end());
    ASSERT_GE(lines.end() - header, 5);
    EXPECT_EQ(std::vector<std::string>(header + 1, header + 5),
              (std::vector<std::string>{"  Easy: 2", "  Medium: 1", "  Hard: 1", "  in no level: 3"}));
}

// Every word of the built-in lists, checked as one list in upper case,
// falls in its own level and none in no level.
TEST(WordListReport, PutsEveryBuiltInWordInItsLevel)
{
    std::string text;
    std::array<std::size_t, 3> sizes{};
    for (const game::Level level : {game::Level::Easy, game::Level::Medium, game::Level::Hard}) {
        const std::string_view listText = words::builtInListText(level);
        // Only a to z are upper-cased, so separators and line ends stay as they are and the joined
        // text still splits into the same entries.
        std::transform(listText.begin(), listText.end(), std::back_inserter(text),
                       [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
        // Indexed by the level's numeric value, as inLevel is; at() throws if a value fell outside
        // 0 to 2.
        sizes.at(static_cast<std::size_t>(level)) = words::builtInList(level).size();
    }
    const words::WordListCheck check = words::checkWordListText(text);
    EXPECT_EQ(check.inLevel, sizes);
    EXPECT_EQ(check.inNoLevel, 0U);
}

TEST(WordListReport, ShowsTheStartOfALongEntry)
{
    // The entry is 331 characters. Its display stops at 40: 30 a's, a space and 9 b's, then "...".
    const std::string entry = std::string(30, 'a') + " " + std::string(300, 'b');
    const auto lines = linesOf(words::formatReport("list.txt", words::checkWordListText("apple\n" + entry + "\n")));
    const std::string shown = std::string(30, 'a') + " " + std::string(9, 'b') + "...";
    EXPECT_NE(std::find(lines.begin(), lines.end(), "  line 2: longer than 12 letters: \"" + shown + "\""),
              lines.end());
}

TEST(WordListReport, SaysWhenReadingStoppedAtTheCapacity)
{
    std::string text;
    // Two bytes for each of the capacity + 1 lines, with room for the "don't" line.
    text.reserve(words::wordListCapacity * 2 + 16);
    // 500,000 lines of "a": reading stops once 499,999 are kept, so the last "a" and "don't" are
    // never seen. That leaves 0 refused, 499,998 repeats (all but the first) and status 0.
    for (std::size_t i = 0; i <= words::wordListCapacity; ++i)
        text += "a\n";
    text += "don't\n";
    const words::WordListCheck check = words::checkWordListText(text);
    const auto lines = linesOf(words::formatReport("list.txt", check));
    EXPECT_EQ(lines.at(1), "Entries kept: 499,999");
    EXPECT_EQ(lines.at(3), "Entries refused: 0");
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "Repeats among the kept entries (compared in upper case, as the game plays every word): 499,998"),
              lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "Reading stopped at the capacity of 499,999 entries: yes, the rest of the file was not read"),
              lines.end());
    EXPECT_EQ(words::exitStatusOf(check), 0);
}

TEST(WordListReport, ShowsTheFileNameSafely)
{
    // The file name goes through the same escaping as entries: tab becomes \t and ESC becomes
    // \x1b.
    const auto lines = linesOf(words::formatReport("my\tlist\x1b.txt", words::checkWordListText("apple\n")));
    EXPECT_EQ(lines.at(0), "Word list: my\\tlist\\x1b.txt");
}

TEST(WordListReport, AFileThatCannotBeOpenedIsStatusTwoAndSaysWhy)
{
    support::TempFolder folder;
    // openError carries the system's reason, which unreadableListMessage appends after the quoted
    // name.
    const words::WordListCheck missing = words::checkWordList(folder.path() / "missing.txt");
    EXPECT_EQ(missing.outcome, ReadOutcome::NotOpened);
    EXPECT_EQ(words::exitStatusOf(missing), 2);
    EXPECT_EQ(words::unreadableListMessage("missing.txt", missing.openError),
              "cannot read the word list \"missing.txt\": No such file or directory");

    // The folder itself given as the list cannot be read as one, and it gets status 2 like a
    // missing file.
    const words::WordListCheck aFolder = words::checkWordList(folder.path());
    EXPECT_EQ(words::exitStatusOf(aFolder), 2);
    EXPECT_EQ(words::unreadableListMessage("lists", aFolder.openError),
              "cannot read the word list \"lists\": Is a directory");
}

TEST(WordListReport, ChecksAFileAsTheGameReadsIt)
{
    support::TempFolder folder;
    const auto file = folder.write("HangWordList.txt", "\xEF\xBB\xBF\"apple\"\r\nbanana,\"don't\"\r\n");
    const words::WordListCheck check = words::checkWordList(file);
    EXPECT_EQ(check.kept, 2U);
    ASSERT_EQ(check.firstRefused.size(), 1U);
    EXPECT_EQ(check.firstRefused[0].line, 2U);
    EXPECT_EQ(check.firstRefused[0].reason, words::RefusalReason::NotALetter);
    EXPECT_EQ(check.firstRefused[0].start, "don't");
    EXPECT_EQ(words::exitStatusOf(check), 0);
}

}  // namespace

namespace {

// A hint lookup that names the word it was asked for, and knows no "zzzzq";
// the picture only of an Easy word.
dictionary::Hints echoedHints(std::string_view word)
{
    // An unknown word gets default Hints, so its kind, meaning and picture columns come out empty.
    if (word == "zzzzq")
        return {};
    const bool easy = word == words::builtInList(game::Level::Easy).entry(1);
    // The first two strings come back in the kind and meaning columns, and the last one in the
    // picture column.
    return {"kind of " + std::string(word), "meaning of " + std::string(word), -1, easy ? "\xF0\x9F\x90\x88" : ""};
}

TEST(HintLines, GiveEachKeptWordOnceWithItsLevelTopicsPictureKindAndMeaning)
{
    const std::string easy(words::builtInList(game::Level::Easy).entry(1));
    const std::string medium(words::builtInList(game::Level::Medium).entry(1));
    const std::string hard(words::builtInList(game::Level::Hard).entry(1));
    std::string upperEasy = easy;
    // Every byte is shifted as if it were a lower-case letter, so this relies on the Easy entry
    // being all lower-case a to z.
    std::transform(upperEasy.begin(), upperEasy.end(), upperEasy.begin(),
                   [](char c) { return static_cast<char>(c - 'a' + 'A'); });
    words::TopicTable topics;
    // Two topics are written comma-joined, "animals,food"; a word with no entry in the table shows
    // "any".
    topics.set(easy, game::Topic::Animals, game::Topic::Food);
    topics.set(hard, game::Topic::Things);
    // The expected output keeps first-seen order and lists each word once, so upperEasy adds no
    // line. "1234" is refused and absent, while "zzzzq" is kept with level "all", topics "any" and
    // empty hint columns.
    const words::WordListRead read =
        words::parseWordList(hard + "\n" + easy + "\nzzzzq\n1234\n" + upperEasy + "\n" + medium + "\n");
    EXPECT_EQ(words::formatHintLines(read.words, echoedHints, topics),
              "word\tlevel\ttopics\tpicture\tkind\tmeaning\n" +
              hard + "\thard\tthings\t\tkind of " + hard + "\tmeaning of " + hard + "\n" +
              easy + "\teasy\tanimals,food\t\xF0\x9F\x90\x88\tkind of " + easy + "\tmeaning of " + easy + "\n" +
              "zzzzq\tall\tany\t\t\t\n" +
              medium + "\tmedium\tany\t\tkind of " + medium + "\tmeaning of " + medium + "\n");
}

TEST(HintLines, AreTheHeaderAloneForAnEmptyList)
{
    // A blank line and a refused entry leave no kept word, so only the header is written; this
    // call passes no topic table.
    EXPECT_EQ(words::formatHintLines(words::parseWordList("\n1234\n").words, echoedHints),
              "word\tlevel\ttopics\tpicture\tkind\tmeaning\n");
}

}  // namespace
