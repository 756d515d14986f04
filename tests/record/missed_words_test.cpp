/*
 * Checks that the words missed and not found since come out of a tab-separated game record the
 * same way from record::missedWordsOf on the whole text and from a MissedWordsReader fed the text
 * in pieces. It also checks that readMissedWords reads the words from a file written by
 * appendGame. The table builds records from header() and game() lines and covers outcomes, levels,
 * letter case, the older six-field header and lines that cannot be read. A directory in the file's
 * place gives nullopt and the system's reason.
 */
#include "record/missed_words.h"
#include "record/record_file.h"

#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The parts argument fills the wrong-guess and hint fields as one "wrong\thints" string; wins pass
// their own pair, while misses keep the default.
std::string game(const char* level, const char* word, const char* outcome, const char* parts = "6\t0")
{
    return std::string("2026-12-13T19:04:02Z\t") + level + "\t" + word + "\t" + outcome + "\t" + parts + "\tany\n";
}

std::string header()
{
    return std::string(record::headerLine);
}

// The expected list holds each word upper-cased and sorted alphabetically, not in recorded order:
// PEAR, KIWI, SECRET recorded gives KIWI, PEAR, SECRET.
struct MissedCase {
    const char* name;
    std::string record;
    std::vector<std::string> missed;

    friend void PrintTo(const MissedCase& row, std::ostream* out) { *out << row.name; }
};

class MissedWordsTest : public testing::TestWithParam<MissedCase> {};

// The same whether the record comes whole or cut into pieces of any size.
TEST_P(MissedWordsTest, AreTheWordsNotWonSinceTheyWereMissed)
{
    const MissedCase& row = GetParam();
    EXPECT_EQ(record::missedWordsOf(row.record), row.missed);
    // Piece sizes from 1 to 7 split the header, fields, tabs and line feeds at every offset, so
    // the reader must join text that spans add calls to match the whole-text result.
    for (std::size_t piece = 1; piece <= 7; ++piece) {
        // A fresh reader for each size, since finish gives the result of everything added to that
        // reader.
        record::MissedWordsReader reader;
        for (std::size_t at = 0; at < row.record.size(); at += piece)
            reader.add(std::string_view(row.record).substr(at, piece));
        EXPECT_EQ(reader.finish(), row.missed) << "pieces of " << piece;
    }
}

// In the last case a line that cannot be parsed, a garbage line and a line cut to 40 characters
// leave PEAR missed. In the letter-case case, "pear" comes back as PEAR and "Kiwi" lost is cleared
// by "KIWI" won.
INSTANTIATE_TEST_SUITE_P(
    Records, MissedWordsTest,
    testing::Values(
        MissedCase{"empty", "", {}},
        MissedCase{"only_wins", header() + game("easy", "APPLE", "won", "0\t0"), {}},
        MissedCase{"lost_and_given_up_at_any_level",
                   header() + game("easy", "PEAR", "lost") + game("hard", "KIWI", "gave-up", "1\t0")
                       + game("friend", "SECRET", "lost"),
                   {"KIWI", "PEAR", "SECRET"}},
        MissedCase{"a_word_leaves_the_first_time_it_is_found",
                   header() + game("easy", "PEAR", "lost") + game("easy", "PEAR", "gave-up", "0\t0")
                       + game("all", "PEAR", "won", "2\t1") + game("easy", "KIWI", "lost"),
                   {"KIWI"}},
        MissedCase{"and_comes_back_when_missed_again",
                   header() + game("easy", "PEAR", "lost") + game("easy", "PEAR", "won", "0\t0")
                       + game("easy", "PEAR", "lost"),
                   {"PEAR"}},
        MissedCase{"in_any_case_of_letters",
                   header() + game("all", "pear", "lost") + game("all", "Kiwi", "lost")
                       + game("easy", "KIWI", "won", "0\t0"),
                   {"PEAR"}},
        MissedCase{"a_record_begun_before_topics",
                   std::string(record::sixFieldHeaderLine) + "2026-12-13T19:04:02Z\teasy\tPEAR\tlost\t6\t0\n"
                       + game("easy", "KIWI", "gave-up", "0\t0"),
                   {"KIWI", "PEAR"}},
        MissedCase{"unreadable_lines_change_nothing",
                   header() + game("easy", "PEAR", "lost") + "2026-12-13T19:04:02Z\teasy\tPEAR\twon\t0\t0\tan\n"
                       + "garbage\n" + game("easy", "KIWI", "lost").substr(0, 40),
                   {"PEAR"}}),
    [](const testing::TestParamInfo<MissedCase>& row) { return std::string(row.param.name); });

// A missing file reads as an empty list, not nullopt, and appendGame returns an empty string on
// success. The mixed-case "Pear" comes back as PEAR, and a game with no level still counts.
TEST(ReadMissedWords, ReadsWhatAppendGameWroteAndSaysWhyNot)
{
    const support::TempFolder folder;
    const fs::path file = folder.path() / "games.tsv";
    EXPECT_EQ(record::readMissedWords(file), std::vector<std::string>{});
    const auto at = std::chrono::sys_days(std::chrono::year_month_day{std::chrono::year(2026), std::chrono::month(12),
                                                                      std::chrono::day(13)});
    ASSERT_EQ(record::appendGame(file, {at, game::Level::Easy, "Pear", record::Outcome::GaveUp, 1, 1}), "");
    ASSERT_EQ(record::appendGame(file, {at, std::nullopt, "SECRET", record::Outcome::Lost, 5, 1}), "");
    EXPECT_EQ(record::readMissedWords(file), (std::vector<std::string>{"PEAR", "SECRET"}));

    fs::remove(file);
    fs::create_directory(file);
    std::string why;
    EXPECT_EQ(record::readMissedWords(file, &why), std::nullopt);
    EXPECT_EQ(why, "Is a directory");
}

}  // namespace
