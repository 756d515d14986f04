/*
 * Checks how one finished game becomes a line of the record and back. formatLine writes
 * tab-separated fields ending in an LF, and parseLine reads a line without its LF. parseLine takes
 * the seven-field form, the eight-field form for the word of the day, or, when asked, the
 * six-field form. Every written case must read back equal, and malformed lines must be refused in
 * every form.
 */
#include "record/game_line.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::chrono;
using record::FinishedGame;
using record::Outcome;

// Builds a UTC time to the second from calendar fields, so at(2026, 12, 13, 19, 4, 2) is 19:04:02
// on 13 December 2026.
sys_seconds at(int y, unsigned m, unsigned d, int hh, int mm, int ss)
{
    return sys_days(year_month_day{year(y), month(m), day(d)}) + hours(hh) + minutes(mm) + seconds(ss);
}

struct LineCase {
    const char* name;
    FinishedGame game;
    const char* line;

    friend void PrintTo(const LineCase& row, std::ostream* out) { *out << row.name; }
};

class GameLineTest : public testing::TestWithParam<LineCase> {};

// Each case is checked both ways: the game must write the line, and the line less its LF must read
// back as the same game.
TEST_P(GameLineTest, IsWrittenAsDocumentedAndReadBackTheSame)
{
    const LineCase& row = GetParam();
    EXPECT_EQ(record::formatLine(row.game), row.line);
    const std::string line = row.line;
    // parseLine takes a line without its LF, so the last byte is cut off before reading.
    const auto read = record::parseLine(std::string_view(line).substr(0, line.size() - 1));
    // The ASSERT stops the test before an empty result would be read.
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, row.game);
}

// A game with no level writes "friend", or "daily" with the day as an eighth field. A win with 3
// wrong and 2 hints shows five parts, one left. A loss needs six parts, from wrong guesses alone
// or 5 wrong and 1 hint. Other cases give the earliest and latest times the test expects the clock
// to hold, and topic keys in place of "any".
INSTANTIATE_TEST_SUITE_P(
    Lines, GameLineTest,
    testing::Values(
        LineCase{"won", {at(2026, 12, 13, 19, 4, 2), game::Level::Easy, "APPLE", Outcome::Won, 2, 0},
                 "2026-12-13T19:04:02Z\teasy\tAPPLE\twon\t2\t0\tany\n"},
        LineCase{"lost", {at(2027, 1, 1, 0, 0, 0), game::Level::All, "quixotic", Outcome::Lost, 5, 1},
                 "2027-01-01T00:00:00Z\tall\tquixotic\tlost\t5\t1\tany\n"},
        LineCase{"lost_on_wrong_guesses_alone", {at(2027, 1, 1, 0, 0, 0), game::Level::All, "quixotic",
                                                 Outcome::Lost, 6, 0},
                 "2027-01-01T00:00:00Z\tall\tquixotic\tlost\t6\t0\tany\n"},
        LineCase{"gave_up_on_a_leap_day_after_every_hint", {at(2028, 2, 29, 23, 59, 59), game::Level::Hard,
                                                            "Zephyr", Outcome::GaveUp, 0, 5},
                 "2028-02-29T23:59:59Z\thard\tZephyr\tgave-up\t0\t5\tany\n"},
        LineCase{"won_with_one_part_left", {at(2028, 2, 29, 23, 59, 59), game::Level::Hard, "Zephyr",
                                            Outcome::Won, 3, 2},
                 "2028-02-29T23:59:59Z\thard\tZephyr\twon\t3\t2\tany\n"},
        LineCase{"first_second_the_clock_counts", {at(1970, 1, 1, 0, 0, 0), game::Level::Easy, "A", Outcome::Won, 0, 0},
                 "1970-01-01T00:00:00Z\teasy\tA\twon\t0\t0\tany\n"},
        LineCase{"last_year_the_clock_holds", {at(2261, 12, 31, 23, 59, 59), game::Level::Easy, "A", Outcome::Won, 0, 0},
                 "2261-12-31T23:59:59Z\teasy\tA\twon\t0\t0\tany\n"},
        LineCase{"medium_twelve_letters", {at(1999, 7, 4, 12, 30, 0), game::Level::Medium, "ABCDEFGHIJKL",
                                           Outcome::Won, 0, 3},
                 "1999-07-04T12:30:00Z\tmedium\tABCDEFGHIJKL\twon\t0\t3\tany\n"},
        LineCase{"a_topic", {at(2026, 12, 13, 19, 4, 2), game::Level::Easy, "OTTER", Outcome::Won, 1, 0,
                             game::Topic::Animals},
                 "2026-12-13T19:04:02Z\teasy\tOTTER\twon\t1\t0\tanimals\n"},
        LineCase{"the_longest_line", {at(2026, 12, 13, 19, 4, 2), game::Level::Medium, "ABCDEFGHIJKL",
                                      Outcome::GaveUp, 1, 4, game::Topic::Actions},
                 "2026-12-13T19:04:02Z\tmedium\tABCDEFGHIJKL\tgave-up\t1\t4\tactions\n"},
        LineCase{"a_friends_word", {at(2026, 12, 13, 19, 4, 2), std::nullopt, "SECRET", Outcome::Lost, 6, 0},
                 "2026-12-13T19:04:02Z\tfriend\tSECRET\tlost\t6\t0\tany\n"},
        LineCase{"the_word_of_the_day", {at(2026, 12, 13, 19, 4, 2), std::nullopt, "OTTER", Outcome::Won, 1, 0,
                                         game::Topic::Any, 2026y / December / 13},
                 "2026-12-13T19:04:02Z\tdaily\tOTTER\twon\t1\t0\tany\t2026-12-13\n"},
        // A day's game belongs to the local date it began on, whenever it ends.
        LineCase{"the_longest_line_a_day_ended_after_midnight",
                 {at(2027, 1, 1, 0, 10, 0), std::nullopt, "ABCDEFGHIJKL", Outcome::GaveUp, 1, 4, game::Topic::Actions,
                  2026y / December / 31},
                 "2027-01-01T00:10:00Z\tdaily\tABCDEFGHIJKL\tgave-up\t1\t4\tactions\t2026-12-31\n"}),
    [](const testing::TestParamInfo<LineCase>& row) { return std::string(row.param.name); });

TEST(GameLine, CutsTheTimeToTheSecond)
{
    // The 999 milliseconds past the second are dropped, not rounded up, so the line still shows
    // 19:04:02.
    const FinishedGame game{at(2026, 12, 13, 19, 4, 2) + milliseconds(999), game::Level::Easy, "APPLE",
                            Outcome::Won, 0, 0};
    EXPECT_EQ(record::formatLine(game), "2026-12-13T19:04:02Z\teasy\tAPPLE\twon\t0\t0\tany\n");
}

// A record begun before topics keeps its lines of six fields; each reads as
// a game of any topic, and only where six fields are asked for.
TEST(GameLine, OfSixFieldsIsAGameOfAnyTopic)
{
    // A line as written before topics: six fields and no topic.
    const std::string_view line = "2026-12-13T19:04:02Z\teasy\tAPPLE\twon\t2\t1";
    const auto read = record::parseLine(line, record::LineForm::SixFields);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, (FinishedGame{at(2026, 12, 13, 19, 4, 2), game::Level::Easy, "APPLE", Outcome::Won, 2, 1,
                                   game::Topic::Any}));
    // Without SixFields, six fields are too few; with it, a seventh field is one too many.
    EXPECT_FALSE(record::parseLine(line).has_value());
    EXPECT_FALSE(record::parseLine(std::string(line) + "\tany", record::LineForm::SixFields).has_value());
}

// The word of the day's line has its day as an eighth field, always, and no
// other line has one: a line cut short before or within it holds no game.
TEST(GameLine, OfTheWordOfTheDayHasItsDayAndNoOtherHasOne)
{
    // A daily line is refused without its day, or with an empty, partial, impossible or timed day,
    // or with a ninth field. So are "Daily" in capitals and a day after easy or friend.
    for (const std::string_view line : {
             "2026-12-13T19:04:02Z\tdaily\tAPPLE\twon\t2\t0\tany",
             "2026-12-13T19:04:02Z\tdaily\tAPPLE\twon\t2\t0",
             "2026-12-13T19:04:02Z\tdaily\tAPPLE\twon\t2\t0\tany\t",
             "2026-12-13T19:04:02Z\tdaily\tAPPLE\twon\t2\t0\tany\t2026-12-1",
             "2026-12-13T19:04:02Z\tdaily\tAPPLE\twon\t2\t0\tany\t2026-02-29",
             "2026-12-13T19:04:02Z\tdaily\tAPPLE\twon\t2\t0\tany\t2026-12-13T00:00:00Z",
             "2026-12-13T19:04:02Z\tdaily\tAPPLE\twon\t2\t0\tany\t2026-12-13\tany",
             "2026-12-13T19:04:02Z\tDaily\tAPPLE\twon\t2\t0\tany\t2026-12-13",
             "2026-12-13T19:04:02Z\teasy\tAPPLE\twon\t2\t0\tany\t2026-12-13",
             "2026-12-13T19:04:02Z\tfriend\tAPPLE\twon\t2\t0\tany\t2026-12-13",
         }) {
        EXPECT_FALSE(record::parseLine(line).has_value()) << line;
        EXPECT_FALSE(record::parseLine(line, record::LineForm::SixFields).has_value()) << line;
    }
}

// name titles each case in the output and in the test's name; line is the text handed to
// parseLine.
struct RefusedLine {
    const char* name;
    const char* line;

    friend void PrintTo(const RefusedLine& row, std::ostream* out) { *out << row.name; }
};

class RefusedLineTest : public testing::TestWithParam<RefusedLine> {};

// In either form, and with a topic after it: a fault in the first six
// fields refuses a line of six fields and one of seven alike.
TEST_P(RefusedLineTest, HoldsNoGame)
{
    // Each line is tried as seven fields, as six, and with a topic added, so a fault in the first
    // six fields shows in every form.
    const std::string line = GetParam().line;
    EXPECT_FALSE(record::parseLine(line).has_value()) << line;
    EXPECT_FALSE(record::parseLine(line, record::LineForm::SixFields).has_value()) << line;
    EXPECT_FALSE(record::parseLine(line + "\tany").has_value()) << line;
}

// A CR at the end is refused here, though the reference reading in the record checks drops it. A
// time must end in Z, fall within the years the clock holds and name a real second. Counts refuse
// a sign, a leading zero or a space. Won or given up needs fewer than six parts and lost exactly
// six, so 3 wrong and 3 hints won, 4 and 2 given up, and 4 and 1 or 6 and 1 lost are all refused.
INSTANTIATE_TEST_SUITE_P(
    Lines, RefusedLineTest,
    testing::Values(RefusedLine{"empty", ""},
                    RefusedLine{"header", "ended\tlevel\tword\toutcome\twrong guesses\thints used\ttopic"},
                    RefusedLine{"header_of_six_fields", "ended\tlevel\tword\toutcome\twrong guesses\thints used"},
                    RefusedLine{"unknown_topic", "2026-12-13T19:04:02Z\teasy\tAPPLE\twon\t2\t0\tfruit"},
                    RefusedLine{"topic_cut_short", "2026-12-13T19:04:02Z\teasy\tAPPLE\twon\t2\t0\tanim"},
                    RefusedLine{"no_topic", "2026-12-13T19:04:02Z\teasy\tAPPLE\twon\t2\t0\t"},
                    RefusedLine{"topic_in_capitals", "2026-12-13T19:04:02Z\teasy\tAPPLE\twon\t2\t0\tAny"},
                    RefusedLine{"one_field_more_than_seven",
                                "2026-12-13T19:04:02Z\teasy\tAPPLE\twon\t2\t0\tany\tany"},
                    RefusedLine{"friend_in_capitals", "2026-12-13T19:04:02Z\tFriend\tAPPLE\twon\t2\t0\tany"},
                    RefusedLine{"cut_short", "2026-12-13T19:04:02Z\teasy\tAPPLE\twon\t2"},
                    RefusedLine{"cut_in_the_last_field", "2026-12-13T19:04:02Z\teasy\tAPPLE\twon\t2\t"},
                    RefusedLine{"one_field_too_many", "2026-12-13T19:04:02Z\teasy\tAPPLE\twon\t2\t0\t0"},
                    RefusedLine{"carriage_return", "2026-12-13T19:04:02Z\teasy\tAPPLE\twon\t2\t0\r"},
                    RefusedLine{"no_such_day", "2026-02-29T19:04:02Z\teasy\tAPPLE\twon\t2\t0"},
                    RefusedLine{"before_the_clocks_first_year", "1969-12-31T23:59:59Z\teasy\tAPPLE\twon\t2\t0"},
                    RefusedLine{"beyond_what_the_clock_holds", "2262-04-12T00:00:00Z\teasy\tAPPLE\twon\t2\t0"},
                    RefusedLine{"leap_second", "2026-12-31T23:59:60Z\teasy\tAPPLE\twon\t2\t0"},
                    RefusedLine{"local_time", "2026-12-13T19:04:02+01\teasy\tAPPLE\twon\t2\t0"},
                    RefusedLine{"unknown_level", "2026-12-13T19:04:02Z\tEasy\tAPPLE\twon\t2\t0"},
                    RefusedLine{"word_not_playable", "2026-12-13T19:04:02Z\teasy\tdon't\twon\t2\t0"},
                    RefusedLine{"word_too_long", "2026-12-13T19:04:02Z\teasy\tABCDEFGHIJKLM\twon\t2\t0"},
                    RefusedLine{"no_word", "2026-12-13T19:04:02Z\teasy\t\twon\t2\t0"},
                    RefusedLine{"unknown_outcome", "2026-12-13T19:04:02Z\teasy\tAPPLE\twin\t2\t0"},
                    RefusedLine{"won_when_hanged", "2026-12-13T19:04:02Z\teasy\tAPPLE\twon\t6\t0"},
                    RefusedLine{"seven_wrong", "2026-12-13T19:04:02Z\teasy\tAPPLE\tlost\t7\t0"},
                    RefusedLine{"six_hints", "2026-12-13T19:04:02Z\teasy\tAPPLE\tlost\t6\t6"},
                    // Every wrong guess and every hint shows a part of Pindle,
                    // and the game ends when the sixth shows: lost, never won
                    // or given up, and a hint is never the sixth.
                    RefusedLine{"won_with_six_parts", "2026-12-13T19:04:02Z\teasy\tAPPLE\twon\t3\t3"},
                    RefusedLine{"won_with_more_parts_than_pindle_has", "2026-12-13T19:04:02Z\teasy\tAPPLE\twon\t5\t5"},
                    RefusedLine{"gave_up_when_hanged", "2026-12-13T19:04:02Z\teasy\tAPPLE\tgave-up\t4\t2"},
                    RefusedLine{"lost_before_the_last_part", "2026-12-13T19:04:02Z\teasy\tAPPLE\tlost\t4\t1"},
                    RefusedLine{"lost_past_the_last_part", "2026-12-13T19:04:02Z\teasy\tAPPLE\tlost\t6\t1"},
                    RefusedLine{"negative", "2026-12-13T19:04:02Z\teasy\tAPPLE\tlost\t-1\t0"},
                    RefusedLine{"leading_zero", "2026-12-13T19:04:02Z\teasy\tAPPLE\tlost\t06\t0"},
                    RefusedLine{"spaces", "2026-12-13T19:04:02Z\teasy\tAPPLE\tlost\t 6\t0"}),
    [](const testing::TestParamInfo<RefusedLine>& row) { return std::string(row.param.name); });

}  // namespace
