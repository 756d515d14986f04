#include "record/statistics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace {

using record::Figures;
using record::MissedWord;
using record::Statistics;

// One line of a record before topics, ended at one fixed time: the reader
// looks at order, not time.
std::string sixFieldLine(const char* level, const char* word, const char* outcome, int wrong)
{
    return std::string("2026-12-13T19:04:02Z\t") + level + "\t" + word + "\t" + outcome + "\t"
        + std::to_string(wrong) + "\t0\n";
}

// The same with its topic, as the game writes it now.
std::string line(const char* level, const char* word, const char* outcome, int wrong, const char* topic = "any")
{
    const std::string six = sixFieldLine(level, word, outcome, wrong);
    return six.substr(0, six.size() - 1) + "\t" + topic + "\n";
}

std::string header()
{
    return std::string(record::headerLine);
}

std::string sixFieldHeader()
{
    return std::string(record::sixFieldHeaderLine);
}

struct StatisticsCase {
    const char* name;
    std::string record;
    game::Level level;
    Figures forLevel;
    Figures allLevels;
    std::vector<MissedWord> missed;
    std::size_t unreadable;

    friend void PrintTo(const StatisticsCase& row, std::ostream* out) { *out << row.name; }
};

class StatisticsTest : public testing::TestWithParam<StatisticsCase> {};

// The same whether the record comes whole or cut into pieces of any size, as
// a file's chunks cut it.
TEST_P(StatisticsTest, AreDerivedFromTheRecordReadInAnyPieces)
{
    const StatisticsCase& row = GetParam();
    const Statistics expected{row.forLevel, row.allLevels, row.missed, row.unreadable};
    EXPECT_EQ(record::statisticsOf(row.record, row.level), expected);
    for (std::size_t piece = 1; piece <= 7; ++piece) {
        record::StatisticsReader reader(row.level);
        for (std::size_t at = 0; at < row.record.size(); at += piece)
            reader.add(std::string_view(row.record).substr(at, piece));
        EXPECT_EQ(reader.finish(), expected) << "pieces of " << piece;
    }
}

// Words each missed once, newest first.
std::vector<MissedWord> once(std::initializer_list<const char*> words)
{
    std::vector<MissedWord> missed;
    for (const char* word : words)
        missed.push_back({word, 1});
    return missed;
}

Figures figures(std::size_t won, std::size_t lost, std::size_t gaveUp, std::size_t current, std::size_t best,
                std::array<std::size_t, 6> wonWithWrong)
{
    return {won + lost + gaveUp, won, lost, gaveUp, current, best, wonWithWrong};
}

INSTANTIATE_TEST_SUITE_P(
    Records, StatisticsTest,
    testing::Values(
        StatisticsCase{"empty", "", game::Level::All, {}, {}, {}, 0},
        StatisticsCase{"header_only", header(), game::Level::All, {}, {}, {}, 0},
        StatisticsCase{"one_win", header() + line("easy", "APPLE", "won", 2), game::Level::Easy,
                       figures(1, 0, 0, 1, 1, {0, 0, 1, 0, 0, 0}), figures(1, 0, 0, 1, 1, {0, 0, 1, 0, 0, 0}), {},
                       0},
        StatisticsCase{"streak_ended_by_a_loss_then_a_longer_one",
                       header() + line("easy", "A", "won", 0) + line("easy", "B", "won", 1)
                           + line("easy", "C", "lost", 6) + line("easy", "D", "won", 5) + line("easy", "E", "won", 5)
                           + line("easy", "F", "won", 0),
                       game::Level::Easy, figures(5, 1, 0, 3, 3, {2, 1, 0, 0, 0, 2}),
                       figures(5, 1, 0, 3, 3, {2, 1, 0, 0, 0, 2}), once({"C"}), 0},
        StatisticsCase{"give_up_ends_the_current_streak",
                       header() + line("hard", "A", "won", 0) + line("hard", "B", "won", 0)
                           + line("hard", "C", "gave-up", 3),
                       game::Level::Hard, figures(2, 0, 1, 0, 2, {2, 0, 0, 0, 0, 0}),
                       figures(2, 0, 1, 0, 2, {2, 0, 0, 0, 0, 0}), once({"C"}), 0},
        // A loss at another level breaks the streak of all levels together, not the level's own.
        StatisticsCase{"other_levels_count_only_together",
                       header() + line("easy", "A", "won", 1) + line("hard", "B", "lost", 6)
                           + line("easy", "C", "won", 1) + line("all", "D", "gave-up", 0),
                       game::Level::Easy, figures(2, 0, 0, 2, 2, {0, 2, 0, 0, 0, 0}),
                       figures(2, 1, 1, 0, 1, {0, 2, 0, 0, 0, 0}), once({"D", "B"}), 0},
        StatisticsCase{"torn_last_line_and_garbage_are_counted",
                       header() + line("easy", "A", "won", 1) + "garbage\n\n" + line("easy", "B", "won", 1)
                           + "2026-12-13T19:04:02Z\teasy\tC\tlo",
                       game::Level::Easy, figures(2, 0, 0, 2, 2, {0, 2, 0, 0, 0, 0}),
                       figures(2, 0, 0, 2, 2, {0, 2, 0, 0, 0, 0}), {}, 3},
        // A record saved by an editor that ends lines with CR LF.
        StatisticsCase{"lines_ended_by_cr_lf",
                       [] {
                           std::string text;
                           for (const std::string& each : {header(), line("easy", "A", "won", 1),
                                                           line("easy", "B", "lost", 6)})
                               text += each.substr(0, each.size() - 1) + "\r\n";
                           return text;
                       }(),
                       game::Level::Easy, figures(1, 1, 0, 0, 1, {0, 1, 0, 0, 0, 0}),
                       figures(1, 1, 0, 0, 1, {0, 1, 0, 0, 0, 0}), once({"B"}), 0},
        // An editor may leave out the last line's LF.  The line is whole,
        // every field there and in range, unlike one cut short.
        StatisticsCase{"whole_last_line_without_its_line_feed",
                       header() + line("easy", "A", "won", 1) + "2026-12-13T19:04:02Z\teasy\tB\tgave-up\t2\t0\tany",
                       game::Level::Easy, figures(1, 0, 1, 0, 1, {0, 1, 0, 0, 0, 0}),
                       figures(1, 0, 1, 0, 1, {0, 1, 0, 0, 0, 0}), once({"B"}), 0},
        StatisticsCase{"whole_last_line_ended_by_cr_alone",
                       header() + "2026-12-13T19:04:02Z\teasy\tB\tgave-up\t2\t0\tany\r",
                       game::Level::Easy, figures(0, 0, 1, 0, 0, {}), figures(0, 0, 1, 0, 0, {}), once({"B"}), 0},
        StatisticsCase{"last_line_cut_in_its_last_field",
                       header() + line("easy", "A", "won", 1) + "2026-12-13T19:04:02Z\teasy\tB\tgave-up\t2\t0\ta",
                       game::Level::Easy, figures(1, 0, 0, 1, 1, {0, 1, 0, 0, 0, 0}),
                       figures(1, 0, 0, 1, 1, {0, 1, 0, 0, 0, 0}), {}, 1},
        // A record begun before topics is read as it is, and the games
        // appended since are read beside its own.
        StatisticsCase{"six_fields_beside_seven",
                       sixFieldHeader() + sixFieldLine("easy", "A", "won", 1) + sixFieldLine("easy", "B", "lost", 6)
                           + line("easy", "C", "won", 0, "animals") + line("easy", "D", "won", 2),
                       game::Level::Easy, figures(3, 1, 0, 2, 2, {1, 1, 1, 0, 0, 0}),
                       figures(3, 1, 0, 2, 2, {1, 1, 1, 0, 0, 0}), once({"B"}), 0},
        // The game never writes six fields after seven: such a line is one
        // of seven cut short after its hints, and its LF the next game's.
        StatisticsCase{"six_fields_after_seven_are_cut_short",
                       sixFieldHeader() + sixFieldLine("easy", "A", "won", 1) + line("easy", "B", "won", 1)
                           + sixFieldLine("easy", "C", "lost", 6) + line("easy", "D", "won", 1),
                       game::Level::Easy, figures(3, 0, 0, 3, 3, {0, 3, 0, 0, 0, 0}),
                       figures(3, 0, 0, 3, 3, {0, 3, 0, 0, 0, 0}), {}, 1},
        StatisticsCase{"six_fields_after_a_header_of_seven_are_cut_short",
                       header() + line("easy", "A", "won", 1) + sixFieldLine("easy", "B", "lost", 6),
                       game::Level::Easy, figures(1, 0, 0, 1, 1, {0, 1, 0, 0, 0, 0}),
                       figures(1, 0, 0, 1, 1, {0, 1, 0, 0, 0, 0}), {}, 1},
        StatisticsCase{"last_line_cut_after_its_hints",
                       header() + line("easy", "A", "won", 1) + "2026-12-13T19:04:02Z\teasy\tB\tlost\t6\t0",
                       game::Level::Easy, figures(1, 0, 0, 1, 1, {0, 1, 0, 0, 0, 0}),
                       figures(1, 0, 0, 1, 1, {0, 1, 0, 0, 0, 0}), {}, 1},
        // A friend's word belongs to no level: it counts among all games,
        // and neither adds to a streak nor ends one.
        StatisticsCase{"a_friends_word_counts_toward_no_streak",
                       header() + line("easy", "A", "won", 0) + line("friend", "B", "lost", 6)
                           + line("friend", "C", "won", 0) + line("friend", "D", "won", 0)
                           + line("easy", "E", "won", 0),
                       game::Level::Easy, figures(2, 0, 0, 2, 2, {2, 0, 0, 0, 0, 0}),
                       figures(4, 1, 0, 2, 2, {4, 0, 0, 0, 0, 0}), once({"B"}), 0},
        // Two copies of the game that found the file empty at once could
        // each write a header; neither is a game nor unreadable.
        StatisticsCase{"a_second_header_is_not_a_game",
                       header() + line("all", "A", "won", 1) + header() + line("all", "B", "won", 1),
                       game::Level::All, figures(2, 0, 0, 2, 2, {0, 2, 0, 0, 0, 0}),
                       figures(2, 0, 0, 2, 2, {0, 2, 0, 0, 0, 0}), {}, 0},
        // A line as long as a game's but one longer than any: refused
        // without being kept whole in memory.
        StatisticsCase{"overlong_line", header() + std::string(200, 'x') + "\n" + line("all", "A", "lost", 6)
                           + std::string(100, '\t'),
                       game::Level::All, figures(0, 1, 0, 0, 0, {}), figures(0, 1, 0, 0, 0, {}), once({"A"}), 2},
        StatisticsCase{"last_ten_missed_newest_first",
                       [] {
                           std::string text = header();
                           for (const char* word : {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L"})
                               text += line("all", word, "lost", 6);
                           return text + line("all", "WON", "won", 0);
                       }(),
                       game::Level::Easy, {}, figures(1, 12, 0, 1, 1, {1, 0, 0, 0, 0, 0}),
                       once({"L", "K", "J", "I", "H", "G", "F", "E", "D", "C"}), 0},
        // Each word once, where its newest miss puts it, with how many times
        // it was missed in the whole record, in any case of letters; a word
        // found since is no longer one not found, and makes room for an older one.
        StatisticsCase{"a_word_missed_again_is_shown_once_with_its_count",
                       [] {
                           std::string text = header() + line("all", "APPLE", "lost", 6);
                           for (const char* word : {"B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "Apple"})
                               text += line("all", word, "gave-up", 0);
                           return text + line("all", "K", "lost", 6) + line("all", "k", "won", 0);
                       }(),
                       game::Level::All, figures(1, 2, 11, 1, 1, {1, 0, 0, 0, 0, 0}),
                       figures(1, 2, 11, 1, 1, {1, 0, 0, 0, 0, 0}),
                       {{"Apple", 2}, {"J", 1}, {"I", 1}, {"H", 1}, {"G", 1}, {"F", 1}, {"E", 1}, {"D", 1},
                        {"C", 1}, {"B", 1}},
                       0},
        // Found from Words You Missed, at another level and topic, a word
        // leaves the words not found; missed again, it comes back with every
        // miss counted.
        StatisticsCase{"a_word_found_leaves_until_missed_again",
                       header() + line("easy", "PEAR", "lost", 6, "food") + line("easy", "PLUM", "gave-up", 0, "food")
                           + line("missed", "pear", "won", 0) + line("missed", "PLUM", "won", 1)
                           + line("hard", "PLUM", "lost", 6),
                       game::Level::Missed, figures(2, 0, 0, 2, 2, {1, 1, 0, 0, 0, 0}),
                       figures(2, 2, 1, 0, 2, {1, 1, 0, 0, 0, 0}), {{"PLUM", 2}}, 0}),
    [](const testing::TestParamInfo<StatisticsCase>& row) { return std::string(row.param.name); });

struct ShareCase {
    std::size_t played;
    std::size_t won;
    int percent;

    friend void PrintTo(const ShareCase& row, std::ostream* out) { *out << row.won << " of " << row.played; }
};

class ShareWonTest : public testing::TestWithParam<ShareCase> {};

// Rounded down, so that 100% means every game won and 0% none.
TEST_P(ShareWonTest, IsInWholePercentRoundedDown)
{
    const ShareCase& row = GetParam();
    EXPECT_EQ(record::shareWonPercent(Figures{row.played, row.won, row.played - row.won, 0, 0, 0, {}}),
              row.percent);
}

INSTANTIATE_TEST_SUITE_P(Shares, ShareWonTest,
                         testing::Values(ShareCase{0, 0, 0}, ShareCase{3, 2, 66}, ShareCase{8, 1, 12},
                                         ShareCase{3, 3, 100}, ShareCase{200, 199, 99}, ShareCase{201, 1, 0},
                                         ShareCase{1000000, 999999, 99}),
                         [](const testing::TestParamInfo<ShareCase>& row) {
                             return std::to_string(row.param.won) + "_of_" + std::to_string(row.param.played);
                         });

TEST(StatisticsText, NamesEveryFigureAndTheUnreadableLines)
{
    const Statistics statistics = record::statisticsOf(
        header() + line("easy", "APPLE", "won", 1) + line("hard", "PEAR", "gave-up", 2) + "junk\n",
        game::Level::Easy);
    EXPECT_EQ(record::statisticsText(statistics, game::Level::Easy),
              "Easy Words\n"
              "  Played: 1\n  Won: 1\n  Share won: 100%\n  Easy wins in a row: 1\n  Best streak: 1\n"
              "  Won with 0 wrong guesses: 0\n  Won with 1 wrong guess: 1\n  Won with 2 wrong guesses: 0\n"
              "  Won with 3 wrong guesses: 0\n  Won with 4 wrong guesses: 0\n  Won with 5 wrong guesses: 0\n"
              "  Lost: 0\n  Gave up: 0\n"
              "All levels together\n"
              "  Played: 2\n  Won: 1\n  Share won: 50%\n  Wins in a row: 0\n  Best streak: 1\n"
              "  Won with 0 wrong guesses: 0\n  Won with 1 wrong guess: 1\n  Won with 2 wrong guesses: 0\n"
              "  Won with 3 wrong guesses: 0\n  Won with 4 wrong guesses: 0\n  Won with 5 wrong guesses: 0\n"
              "  Lost: 0\n  Gave up: 1\n"
              "Word of the Day\n"
              "  Days played: 0\n  Days found: 0\n  Days found in a row: 0\n  Best run of days: 0\n"
              "Last words not found: PEAR\n"
              "1 line could not be read\n");
}

// A word of the day's game, of the day given, ended at one fixed time.
std::string dayLine(const char* day, const char* outcome)
{
    const int wrong = std::string_view(outcome) == "lost" ? 6 : 0;
    return std::string("2026-12-21T00:30:00Z\tdaily\tOTTER\t") + outcome + "\t" + std::to_string(wrong)
        + "\t0\tany\t" + day + "\n";
}

struct DaysCase {
    const char* name;
    std::string record;
    record::DayFigures days;

    friend void PrintTo(const DaysCase& row, std::ostream* out) { *out << row.name; }
};

class DaysTest : public testing::TestWithParam<DaysCase> {};

// Counted by the day each game belongs to, on 2026-12-20, in any pieces; the
// games count among all levels too, toward no streak.
TEST_P(DaysTest, CountRunsOfDaysFoundByDate)
{
    using namespace std::chrono;
    const DaysCase& row = GetParam();
    const std::string record = header() + line("easy", "APPLE", "won", 0) + row.record;
    const Statistics whole = record::statisticsOf(record, game::Level::Easy, game::Topic::Any, 2026y / December / 20);
    EXPECT_EQ(whole.days, row.days);
    EXPECT_EQ(whole.allLevels.played, 1 + static_cast<std::size_t>(std::count(row.record.begin(), row.record.end(), '\n')));
    EXPECT_EQ(whole.allLevels.currentStreak + whole.forLevel.currentStreak, 2U) << "no streak counts a day's game";
    record::StatisticsReader pieces(game::Level::Easy, game::Topic::Any, 2026y / December / 20);
    for (std::size_t at = 0; at < record.size(); at += 5)
        pieces.add(std::string_view(record).substr(at, 5));
    EXPECT_EQ(pieces.finish(), whole);
}

INSTANTIATE_TEST_SUITE_P(
    Records, DaysTest,
    testing::Values(
        DaysCase{"none", "", {0, 0, 0, 0}},
        DaysCase{"up_to_yesterday_while_today_is_to_come",
                 dayLine("2026-12-17", "won") + dayLine("2026-12-18", "won") + dayLine("2026-12-19", "won"),
                 {3, 3, 3, 3}},
        DaysCase{"up_to_today", dayLine("2026-12-19", "won") + dayLine("2026-12-20", "won"), {2, 2, 2, 2}},
        DaysCase{"today_not_found_ends_it",
                 dayLine("2026-12-18", "won") + dayLine("2026-12-19", "won") + dayLine("2026-12-20", "gave-up"),
                 {3, 2, 0, 2}},
        DaysCase{"a_day_not_played_ends_it",
                 dayLine("2026-12-14", "won") + dayLine("2026-12-15", "won") + dayLine("2026-12-16", "won")
                     + dayLine("2026-12-18", "won") + dayLine("2026-12-19", "won"),
                 {5, 5, 2, 3}},
        DaysCase{"yesterday_not_played_ends_it", dayLine("2026-12-17", "won") + dayLine("2026-12-18", "won"),
                 {2, 2, 0, 2}},
        DaysCase{"a_day_lost_ends_it",
                 dayLine("2026-12-17", "won") + dayLine("2026-12-18", "lost") + dayLine("2026-12-19", "won"),
                 {3, 2, 1, 1}},
        DaysCase{"by_date_whatever_the_order_of_lines",
                 dayLine("2026-12-19", "won") + dayLine("2026-12-18", "won") + dayLine("2026-12-16", "won"),
                 {3, 3, 2, 2}},
        DaysCase{"across_a_month_and_a_year",
                 dayLine("2025-12-31", "won") + dayLine("2026-01-01", "won") + dayLine("2026-02-28", "won")
                     + dayLine("2026-03-01", "won") + dayLine("2026-03-02", "won"),
                 {5, 5, 0, 3}},
        // Two copies of the game may both play a day: the first game recorded is the day's.
        DaysCase{"a_second_copy_of_a_day", dayLine("2026-12-19", "gave-up") + dayLine("2026-12-19", "won"),
                 {1, 0, 0, 0}}),
    [](const testing::TestParamInfo<DaysCase>& row) { return std::string(row.param.name); });

TEST(Days, TodaysGameIsTheFirstOfToday)
{
    using namespace std::chrono;
    const std::string record = sixFieldHeader() + sixFieldLine("easy", "APPLE", "won", 0)
        + dayLine("2026-12-19", "won") + dayLine("2026-12-20", "lost") + dayLine("2026-12-20", "won");
    const Statistics statistics = record::statisticsOf(record, game::Level::Easy, game::Topic::Any, 2026y / December / 20);
    ASSERT_TRUE(statistics.todaysGame.has_value());
    EXPECT_EQ(statistics.todaysGame->outcome, record::Outcome::Lost);
    EXPECT_EQ(statistics.todaysGame->day, 2026y / December / 20);
    EXPECT_EQ(statistics.unreadableLines, 0U) << "a record begun before topics takes the day's lines";
    EXPECT_FALSE(record::statisticsOf(record, game::Level::Easy, game::Topic::Any, 2026y / December / 21)
                     .todaysGame.has_value());
    // A day's game is of no topic: a topic's figures leave it out, but it is played whatever the topic.
    const Statistics ofAnimals =
        record::statisticsOf(record, game::Level::Easy, game::Topic::Animals, 2026y / December / 20);
    EXPECT_EQ(ofAnimals.todaysGame, statistics.todaysGame);
    EXPECT_EQ(ofAnimals.days, record::DayFigures{});
}

// A level's current streak leaves out the games of other levels between its
// own, so its label says whose wins it counts.
TEST(StatisticsText, SaysWhoseWinsAStreakCounts)
{
    const record::Statistics none = record::statisticsOf("", game::Level::Easy);
    for (const auto& [level, label] : {std::pair{game::Level::Easy, "Easy wins in a row: 0"},
                                       std::pair{game::Level::Medium, "Medium wins in a row: 0"},
                                       std::pair{game::Level::Hard, "Hard wins in a row: 0"},
                                       std::pair{game::Level::All, "All Words wins in a row: 0"}}) {
        const std::string text = record::statisticsText(none, level);
        EXPECT_NE(text.find(label), std::string::npos) << text;
        EXPECT_NE(text.find("  Wins in a row: 0"), std::string::npos) << text;
    }
}

// With a topic, only its games count, as their topic field says (a record
// begun before topics holds games of any topic), and the topic is named;
// without one every game counts.  A word found under another topic is found.
TEST(StatisticsText, CountOnlyTheChosenTopicsGamesAndNameIt)
{
    const std::string record = sixFieldHeader() + sixFieldLine("easy", "TIGER", "lost", 6)
        + line("easy", "OTTER", "won", 1, "animals") + line("easy", "HORSE", "lost", 6, "animals")
        + line("hard", "ZEBRA", "gave-up", 2, "animals") + line("easy", "BREAD", "won", 0, "food")
        + line("easy", "HONEY", "lost", 6, "food") + line("all", "zebra", "won", 3, "any");
    const Statistics any = record::statisticsOf(record, game::Level::Easy);
    EXPECT_EQ(any.forLevel, figures(2, 3, 0, 0, 1, {1, 1, 0, 0, 0, 0}));
    EXPECT_EQ(any.allLevels, figures(3, 3, 1, 1, 1, {1, 1, 0, 1, 0, 0}));
    EXPECT_EQ(any.lastMissedWords, once({"HONEY", "HORSE", "TIGER"}));
    EXPECT_TRUE(record::statisticsText(any, game::Level::Easy).starts_with("Easy Words\n"));

    const Statistics animals = record::statisticsOf(record, game::Level::Easy, game::Topic::Animals);
    EXPECT_EQ(animals.topic, game::Topic::Animals);
    EXPECT_EQ(animals.forLevel, figures(1, 1, 0, 0, 1, {0, 1, 0, 0, 0, 0}));
    EXPECT_EQ(animals.allLevels, figures(1, 1, 1, 0, 1, {0, 1, 0, 0, 0, 0}));
    EXPECT_EQ(animals.lastMissedWords, once({"HORSE"}));
    const std::string text = record::statisticsText(animals, game::Level::Easy);
    EXPECT_TRUE(text.starts_with("Topic: Animals\nEasy Words\n  Played: 2\n  Won: 1\n")) << text;
    EXPECT_TRUE(text.ends_with("\nLast words not found: HORSE\n")) << text;

    const Statistics food = record::statisticsOf(record, game::Level::Easy, game::Topic::Food);
    EXPECT_EQ(food.forLevel, figures(1, 1, 0, 0, 1, {1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(food.allLevels, food.forLevel);
    EXPECT_EQ(food.lastMissedWords, once({"HONEY"}));
    EXPECT_EQ(record::statisticsOf(record, game::Level::Easy, game::Topic::Plants).allLevels, Figures{});
}

TEST(StatisticsText, CountsInTheRightNumber)
{
    EXPECT_EQ(record::gamesCount(1), "1 game");
    EXPECT_EQ(record::gamesCount(0), "0 games");
    EXPECT_EQ(record::gamesCount(14), "14 games");
    EXPECT_EQ(record::unreadableLinesText(0), "");
    EXPECT_EQ(record::unreadableLinesText(1), "1 line could not be read");
    EXPECT_EQ(record::unreadableLinesText(2), "2 lines could not be read");
    EXPECT_EQ(record::missedWordText({"PEAR", 1}), "PEAR");
    EXPECT_EQ(record::missedWordText({"PEAR", 2}), "PEAR (2 times)");
}

TEST(StatisticsText, ListsTheWordsNotFoundOnceEach)
{
    const Statistics statistics = record::statisticsOf(header() + line("easy", "APPLE", "lost", 6)
                                                           + line("easy", "PEAR", "gave-up", 0)
                                                           + line("easy", "APPLE", "gave-up", 0),
                                                       game::Level::Easy);
    EXPECT_TRUE(record::statisticsText(statistics, game::Level::Easy)
                    .ends_with("\nLast words not found: APPLE (2 times), PEAR\n"))
        << record::statisticsText(statistics, game::Level::Easy);
}

}  // namespace
