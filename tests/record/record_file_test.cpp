/*
 * Checks where the record file lives and how appendGame writes it. recordPath comes from
 * XDG_DATA_HOME, or from HOME when that value is relative. appendGame creates the record with its
 * header and private permissions. It appends after an empty, cut-short, LF-less or six-field
 * record without rewriting earlier bytes. readStatistics treats a missing file as empty statistics
 * and a directory as a failure with its reason. moveRecordAside renames the record to a dated name
 * and never overwrites one. Each test works in its own TempFolder and compares content byte for
 * byte with headerLine and formatLine.
 */
#include "record/record_file.h"

#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono;
using record::FinishedGame;
using record::Outcome;

using support::contentOf;

// Every game ends at the same moment, at Medium, with no hints. Only word, outcome and wrong-guess
// count vary, so expected lines can be rebuilt with formatLine.
FinishedGame aGame(const char* word, Outcome outcome = Outcome::Won, int wrong = 1)
{
    return {sys_days(year_month_day{year(2026), month(12), day(13)}) + hours(19) + minutes(4) + seconds(2),
            game::Level::Medium, word, outcome, wrong, 0};
}

// Reads the record's statistics and checks how many games and unreadable lines it holds.
void expectGamesAndUnreadableLines(const fs::path& file, std::size_t games, std::size_t unreadable)
{
    // Reads at Medium but checks allLevels.played, so games of every level are counted, as is
    // every line that could not be read.
    const auto statistics = record::readStatistics(file, game::Level::Medium);
    ASSERT_TRUE(statistics.has_value());
    EXPECT_EQ(statistics->allLevels.played, games);
    EXPECT_EQ(statistics->unreadableLines, unreadable);
}

// Masking with 07777 drops the file-type bits and keeps the permission, setuid, setgid and sticky
// bits, so the result compares directly with 0600 or 0700.
unsigned modeOf(const fs::path& path)
{
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return status.st_mode & 07777U;
}

TEST(RecordPath, IsGamesTsvInThePlayersDataFolder)
{
    // setenv changes the whole test process, so XDG_DATA_HOME is saved here and restored or unset
    // at the end.
    const char* saved = std::getenv("XDG_DATA_HOME");
    const std::string savedValue = saved != nullptr ? saved : "";
    ::setenv("XDG_DATA_HOME", "/somewhere/data", 1);
    EXPECT_EQ(record::recordPath(), fs::path("/somewhere/data/hang-pindle/games.tsv"));
    ::setenv("XDG_DATA_HOME", "relative", 1);
    ::setenv("HOME", "/home/player", 1);
    // A relative XDG_DATA_HOME is ignored, and the folder falls back to HOME/.local/share.
    EXPECT_EQ(record::recordPath(), fs::path("/home/player/.local/share/hang-pindle/games.tsv"));
    if (saved != nullptr)
        ::setenv("XDG_DATA_HOME", savedValue.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
}

TEST(AppendGame, StartsANewRecordWithItsHeaderInPrivateFolders)
{
    const support::TempFolder folder;
    // Two folder levels below the temporary folder do not exist yet, so appendGame must create
    // both of them.
    const fs::path file = folder.path() / "data" / "hang-pindle" / "games.tsv";
    EXPECT_EQ(record::appendGame(file, aGame("APPLE")), "");
    EXPECT_EQ(record::appendGame(file, aGame("PEAR", Outcome::Lost, 6)), "");
    EXPECT_EQ(contentOf(file), std::string(record::headerLine) + record::formatLine(aGame("APPLE"))
                                   + record::formatLine(aGame("PEAR", Outcome::Lost, 6)));
    // The file is created 0600 and both new folders 0700, as the two checks below show.
    EXPECT_EQ(modeOf(file), 0600U);
    EXPECT_EQ(modeOf(file.parent_path()), 0700U);
    EXPECT_EQ(modeOf(file.parent_path().parent_path()), 0700U);
}

TEST(AppendGame, GivesAnEmptyFileItsHeader)
{
    const support::TempFolder folder;
    // An existing empty file gets the header before its first game, just as a missing file does.
    const fs::path file = folder.write("games.tsv", "");
    EXPECT_EQ(record::appendGame(file, aGame("APPLE")), "");
    EXPECT_EQ(contentOf(file), std::string(record::headerLine) + record::formatLine(aGame("APPLE")));
}

// A power cut mid-write leaves a line cut short: it stays as it is, and the
// next game starts on a line of its own rather than finishing it.
TEST(AppendGame, StartsOnALineOfItsOwnAfterALastLineCutShortAndKeepsEverything)
{
    const support::TempFolder folder;
    // A header, one game, a garbage line, and a last line cut mid-field without its LF.
    const std::string before = std::string(record::headerLine) + record::formatLine(aGame("APPLE"))
        + "not a game\n" + "2026-12-13T19:04:02Z\tmedium\tPE";
    const fs::path file = folder.write("games.tsv", before);
    EXPECT_EQ(record::appendGame(file, aGame("KIWI")), "");
    // appendGame adds only an LF and the new line, and leaves every earlier byte as it was.
    EXPECT_EQ(contentOf(file), before + "\n" + record::formatLine(aGame("KIWI")));

    // Two games, APPLE and KIWI, and two unreadable lines: "not a game" and the cut line.
    expectGamesAndUnreadableLines(file, 2, 2);
}

// A line whole but for its LF (an editor's doing) counts the same before
// the next game is appended and after, when the append has given it its LF.
TEST(AppendGame, LeavesAWholeLastLineWithoutItsLineFeedCounted)
{
    const support::TempFolder folder;
    const std::string apple = record::formatLine(aGame("APPLE"));
    // The APPLE line loses only its final LF.
    const fs::path file =
        folder.write("games.tsv", std::string(record::headerLine) + apple.substr(0, apple.size() - 1));
    expectGamesAndUnreadableLines(file, 1, 0);

    EXPECT_EQ(record::appendGame(file, aGame("KIWI")), "");
    // The append supplies the missing LF before KIWI, so the counts become two games and still no
    // unreadable lines.
    expectGamesAndUnreadableLines(file, 2, 0);
}

// A record begun before topics is never rewritten: its header and its lines
// of six fields stay, and the games appended to it have seven.
TEST(AppendGame, AddsSevenFieldsToARecordOfSixAndChangesNothingElse)
{
    const support::TempFolder folder;
    const std::string before =
        std::string(record::sixFieldHeaderLine) + "2026-12-13T19:04:02Z\tmedium\tAPPLE\twon\t1\t0\n";
    const fs::path file = folder.write("games.tsv", before);
    FinishedGame kiwi = aGame("KIWI");
    kiwi.topic = game::Topic::Plants;
    EXPECT_EQ(record::appendGame(file, kiwi), "");
    // The six-field header stays, and only the new line carries the seventh field, the topic.
    EXPECT_EQ(contentOf(file), before + "2026-12-13T19:04:02Z\tmedium\tKIWI\twon\t1\t0\tplants\n");

    expectGamesAndUnreadableLines(file, 2, 0);
}

TEST(ReadStatistics, OfAMissingRecordAreEmpty)
{
    const support::TempFolder folder;
    // why starts as "untouched" to show that a missing record leaves it unset and yields default
    // Statistics.
    std::string why = "untouched";
    const auto statistics =
        record::readStatistics(folder.path() / "games.tsv", game::Level::Easy, game::Topic::Any, &why);
    ASSERT_TRUE(statistics.has_value());
    EXPECT_EQ(*statistics, record::Statistics{});
    EXPECT_EQ(why, "untouched");
}

TEST(ReadStatistics, SaysWhyAFolderCannotBeRead)
{
    const support::TempFolder folder;
    fs::create_directory(folder.path() / "games.tsv");
    std::string why;
    EXPECT_FALSE(
        record::readStatistics(folder.path() / "games.tsv", game::Level::Easy, game::Topic::Any, &why).has_value());
    // The directory makes readStatistics return nullopt, with the system's message in why.
    EXPECT_EQ(why, "Is a directory");
}

TEST(ReadStatistics, ReadsWhatAppendGameWrote)
{
    const support::TempFolder folder;
    const fs::path file = folder.path() / "games.tsv";
    // Three wins with 0, 1 and 2 wrong guesses, then a give-up.
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(record::appendGame(file, aGame("APPLE", Outcome::Won, i)), "");
    ASSERT_EQ(record::appendGame(file, aGame("PEAR", Outcome::GaveUp, 2)), "");
    const auto statistics = record::readStatistics(file, game::Level::Medium);
    ASSERT_TRUE(statistics.has_value());
    // Fields are played, won, lost, gave up, current streak, best streak and wins by wrong-guess
    // count. Here that is 4 played, 3 won, 0 lost and 1 given up. The give-up cuts the current
    // streak to 0, the best streak stays 3, and there is one win each with 0, 1 and 2 wrong.
    EXPECT_EQ(statistics->forLevel, (record::Figures{4, 3, 0, 1, 0, 3, {1, 1, 1, 0, 0, 0}}));
    EXPECT_EQ(statistics->lastMissedWords, (std::vector<record::MissedWord>{{"PEAR", 1}}));
    EXPECT_EQ(statistics->unreadableLines, 0U);
}

TEST(MoveRecordAside, RenamesToADatedFileAndNeverOverwritesOne)
{
    const support::TempFolder folder;
    const fs::path file = folder.path() / "games.tsv";
    const auto now = sys_days(year_month_day{year(2026), month(12), day(3)}) + hours(9) + minutes(5) + seconds(7);

    const fs::path first = folder.write("games.tsv", "first record\n");
    // The first move takes the name built from now. The second, with the same now, gets a "-2"
    // suffix instead of overwriting it.
    EXPECT_EQ(record::moveRecordAside(first, now), "");
    folder.write("games.tsv", "second record\n");
    EXPECT_EQ(record::moveRecordAside(file, now), "");

    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(contentOf(folder.path() / "games-20261203-090507.tsv"), "first record\n");
    EXPECT_EQ(contentOf(folder.path() / "games-20261203-090507-2.tsv"), "second record\n");
    // Only the two moved files remain, and no record is left at the original path.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 2);
}

TEST(MoveRecordAside, HasNothingToDoWithoutARecord)
{
    const support::TempFolder folder;
    // Without a record there is nothing to move: an empty string comes back and the folder stays
    // empty.
    EXPECT_EQ(record::moveRecordAside(folder.path() / "games.tsv", system_clock::now()), "");
    EXPECT_TRUE(fs::is_empty(folder.path()));
}

}  // namespace
