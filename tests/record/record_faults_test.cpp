// Nothing recorded is lost, whatever happens while the game appends: two
// copies of the game at once, a kill at any moment, a full disk, a folder the
// player may not write, a folder in the record's place.

#include "record/record_file.h"

#include "tests/record/numbered_game.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <random>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <grp.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono;
using record::FinishedGame;
using record::Outcome;

using support::contentOf;

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

FinishedGame aGame(const char* word)
{
    return {sys_days(year_month_day{year(2026), month(12), day(13)}), game::Level::Hard, word, Outcome::Lost, 5, 1};
}

// Starts append_games FILE COUNT WORD.
pid_t startAppending(const fs::path& file, int count, const std::string& word)
{
    const pid_t child = ::fork();
    if (child == 0) {
        const std::string countText = std::to_string(count);
        ::execl(APPEND_GAMES, APPEND_GAMES, file.c_str(), countText.c_str(), word.c_str(), nullptr);
        ::_exit(127);
    }
    return child;
}

int waitFor(pid_t child)
{
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
}

// The games append_games wrote for `word`, checked to be its first ones in
// order with none missing or repeated: how many.  Fails the test otherwise.
std::size_t checkGamesOf(const std::vector<FinishedGame>& games, const std::string& word)
{
    int next = 0;
    for (const FinishedGame& game : games) {
        if (game.word != word)
            continue;
        const record::testing::Parts parts = record::testing::partsOfGame(next);
        EXPECT_EQ(game.wrongGuesses, parts.wrongGuesses) << word << " game " << next;
        EXPECT_EQ(game.hintsUsed, parts.hintsUsed) << word << " game " << next;
        ++next;
    }
    return static_cast<std::size_t>(next);
}

// The games of the record and its lines that hold none, besides the header.
struct ReadBack {
    std::vector<FinishedGame> games;
    std::vector<std::string> unreadable;
};

ReadBack readBack(const fs::path& file)
{
    ReadBack read;
    for (const std::string& line : linesOf(contentOf(file))) {
        if (line + "\n" == record::headerLine)
            continue;
        if (auto game = record::parseLine(line))
            read.games.push_back(std::move(*game));
        else
            read.unreadable.push_back(line);
    }
    return read;
}

TEST(RecordFaults, TwoCopiesAppendingAtOnceKeepEveryLineWhole)
{
    const support::TempFolder folder;
    const fs::path file = folder.path() / "hang-pindle" / "games.tsv";
    constexpr int gamesEach = 400;
    const pid_t first = startAppending(file, gamesEach, "ALPHA");
    const pid_t second = startAppending(file, gamesEach, "bravo");
    ASSERT_EQ(waitFor(first), 0);
    ASSERT_EQ(waitFor(second), 0);

    const std::string content = contentOf(file);
    ASSERT_TRUE(content.starts_with(record::headerLine));
    const ReadBack read = readBack(file);
    EXPECT_TRUE(read.unreadable.empty()) << read.unreadable.front();
    EXPECT_EQ(checkGamesOf(read.games, "ALPHA"), std::size_t{gamesEach});
    EXPECT_EQ(checkGamesOf(read.games, "bravo"), std::size_t{gamesEach});
    EXPECT_EQ(linesOf(content).size(), std::size_t{2 * gamesEach + 1}) << "one header, one line a game";
}

TEST(RecordFaults, AKillLosesAtMostTheGameInProgress)
{
    const support::TempFolder folder;
    const fs::path file = folder.path() / "games.tsv";
    std::mt19937 random(std::random_device{}());
    const std::vector<std::string> words = {"KILLA", "KILLB", "KILLC", "KILLD", "KILLE", "KILLF"};
    std::map<std::string, std::size_t> before;
    for (const std::string& word : words) {
        const pid_t child = startAppending(file, 1000000, word);
        std::this_thread::sleep_for(microseconds(std::uniform_int_distribution<int>(2000, 40000)(random)));
        ::kill(child, SIGKILL);
        const int status = waitFor(child);
        ASSERT_TRUE(WIFSIGNALED(status)) << word << " ended before its kill";
        const ReadBack read = readBack(file);
        // Each kill may cut one line short; every other line is whole, and
        // every game before the one in progress is there, in order.
        EXPECT_LE(read.unreadable.size(), before.size() + 1);
        for (const auto& [earlier, count] : before)
            EXPECT_EQ(checkGamesOf(read.games, earlier), count) << "a later kill changed " << earlier << "'s games";
        before[word] = checkGamesOf(read.games, word);
    }
    ASSERT_EQ(record::appendGame(file, aGame("AFTER")), "");
    EXPECT_TRUE(contentOf(file).ends_with("\n" + record::formatLine(aGame("AFTER"))));
    const std::vector<FinishedGame> games = readBack(file).games;
    EXPECT_EQ(games.back(), aGame("AFTER"));
}

// What appendGame says in a forked child set up by `prepare`, which runs
// first there: the parent's limits and identity stay as they were.
std::string appendInChild(const fs::path& file, const std::function<void()>& prepare)
{
    int toParent[2];
    if (::pipe(toParent) != 0)
        return "pipe failed";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(toParent[0]);
        prepare();
        const std::string why = record::appendGame(file, aGame("CHILD"));
        const std::string said = why.empty() ? "recorded" : why;
        const ssize_t written = ::write(toParent[1], said.data(), said.size());
        ::_exit(written == static_cast<ssize_t>(said.size()) ? 0 : 1);
    }
    ::close(toParent[1]);
    std::string said;
    char buffer[256];
    for (ssize_t got; (got = ::read(toParent[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, static_cast<std::size_t>(got));
    ::close(toParent[0]);
    EXPECT_EQ(waitFor(child), 0);
    return said;
}

void limitFileSize(rlim_t bytes)
{
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{bytes, bytes};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
        ::_exit(3);
}

void becomeNobody()
{
    if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
        ::_exit(4);
}

std::string recordOfTwoGames()
{
    return std::string(record::headerLine) + record::formatLine(aGame("APPLE")) + record::formatLine(aGame("PEAR"));
}

struct FaultCase {
    const char* name;
    // Sets up the folder, holding the record of two games at its start, and
    // returns what the child does before it appends.
    std::function<std::function<void()>(const fs::path& folder, const fs::path& file)> arrange;
    std::string why;

    friend void PrintTo(const FaultCase& row, std::ostream* out) { *out << row.name; }
};

class AppendFaultTest : public testing::TestWithParam<FaultCase> {};

// The game plays on and can tell the player why; what was recorded stays as
// it was, and the game after the fault is recorded on a line of its own once
// the fault is gone.
TEST_P(AppendFaultTest, SaysWhyAndChangesNothingRecorded)
{
    const support::TempFolder temporary;
    ::chmod(temporary.path().c_str(), 0755);
    const fs::path folder = temporary.path() / "hang-pindle";
    fs::create_directory(folder);
    const fs::path file = folder / "games.tsv";
    const std::string before = recordOfTwoGames();
    temporary.write("hang-pindle/games.tsv", before);
    const auto prepare = GetParam().arrange(folder, file);

    EXPECT_EQ(appendInChild(file, prepare), GetParam().why);

    if (fs::is_regular_file(file)) {
        EXPECT_TRUE(contentOf(file).starts_with(before));
        fs::permissions(folder, fs::perms::owner_all);
        ASSERT_EQ(record::appendGame(file, aGame("AFTER")), "");
        const auto statistics = record::readStatistics(file, game::Level::Hard);
        ASSERT_TRUE(statistics.has_value());
        EXPECT_EQ(statistics->allLevels.played, 3U);
        EXPECT_EQ(statistics->lastMissedWords.front().word, "AFTER");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, AppendFaultTest,
    testing::Values(
        FaultCase{"disk_full_before_the_line",
                  [](const fs::path&, const fs::path& file) {
                      const auto size = static_cast<rlim_t>(fs::file_size(file));
                      return std::function<void()>([size] { limitFileSize(size); });
                  },
                  std::strerror(EFBIG)},
        // The line is cut where the disk filled up, and counted as
        // unreadable; the next game starts on a line of its own.
        FaultCase{"disk_full_within_the_line",
                  [](const fs::path&, const fs::path& file) {
                      const auto size = static_cast<rlim_t>(fs::file_size(file));
                      return std::function<void()>([size] { limitFileSize(size + 10); });
                  },
                  std::strerror(EFBIG)},
        FaultCase{"record_not_writable",
                  [](const fs::path& folder, const fs::path& file) {
                      fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
                      fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec
                                                  | fs::perms::others_read | fs::perms::others_exec);
                      return std::function<void()>(becomeNobody);
                  },
                  "Permission denied"},
        FaultCase{"new_record_in_a_folder_not_writable",
                  [](const fs::path& folder, const fs::path& file) {
                      fs::remove(file);
                      fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read
                                                  | fs::perms::group_exec | fs::perms::others_read
                                                  | fs::perms::others_exec);
                      return std::function<void()>(becomeNobody);
                  },
                  "Permission denied"},
        FaultCase{"folder_in_the_records_place",
                  [](const fs::path&, const fs::path& file) {
                      fs::remove(file);
                      fs::create_directory(file);
                      fs::create_directory(file / "kept");
                      return std::function<void()>([] {});
                  },
                  "Is a directory"}),
    [](const testing::TestParamInfo<FaultCase>& row) { return std::string(row.param.name); });

TEST(RecordFaults, AFolderInTheRecordsPlaceIsLeftAsItWas)
{
    const support::TempFolder folder;
    const fs::path file = folder.path() / "games.tsv";
    fs::create_directories(file / "kept");
    EXPECT_EQ(record::appendGame(file, aGame("APPLE")), "Is a directory");
    EXPECT_TRUE(fs::is_directory(file / "kept"));
    EXPECT_EQ(std::distance(fs::directory_iterator(file), fs::directory_iterator()), 1);
}

}  // namespace
