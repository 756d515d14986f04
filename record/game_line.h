#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "game/game.h"
#include "game/level.h"
#include "game/topic.h"

// One finished game as the record of play holds it: one line of
// TAB-separated fields, UTF-8 (in practice ASCII), ended by LF.
namespace record {

enum class Outcome { Won, Lost, GaveUp };

struct FinishedGame {
    std::chrono::system_clock::time_point endedAt;
    // The level the word was drawn from; nullopt for a word a friend typed,
    // written "friend", and for the word of the day, written "daily": each
    // belongs to no level.
    std::optional<game::Level> level = game::Level::All;
    std::string word;  // 1 to 12 letters a to z or A to Z, as played
    Outcome outcome = Outcome::Won;
    // Each wrong guess and each hint shows a part of Pindle: a lost game
    // shows all of them, the last for a wrong guess; a game won or given up
    // shows fewer.
    int wrongGuesses = 0;  // 0 to maxWrongGuesses
    int hintsUsed = 0;     // 0 to maxHints
    // The topic chosen for the game; Any for a friend's word.
    game::Topic topic = game::Topic::Any;
    // For the word of the day alone: the local date its game began on, which
    // is the day it belongs to however late it ended.  Its level is nullopt.
    std::optional<std::chrono::year_month_day> day{};

    friend bool operator==(const FinishedGame&, const FinishedGame&) = default;
};

// The most a game can have: the sixth part of Pindle ends it, and a hint is
// refused with one part left.
inline constexpr int maxWrongGuesses = game::bodyPartCount;
inline constexpr int maxHints = game::bodyPartCount - 1;

// The level field of a friend's word.
inline constexpr std::string_view friendLevelKey = "friend";
// The level field of the word of the day.
inline constexpr std::string_view dailyLevelKey = "daily";

// The two forms of a line: the game wrote six fields before topics, and
// writes seven since, the topic last.  A record written before keeps its
// lines and its header as they are, and the game appends lines of seven
// fields to it.  The word of the day's line, of level "daily", has an
// eighth field, its day (YYYY-MM-DD), in either record and under either
// header; no other line has one, and it never has fewer.
enum class LineForm { SixFields, SevenFields };

// The record's first line, naming the fields, with its LF.
inline constexpr std::string_view headerLine =
    "ended\tlevel\tword\toutcome\twrong guesses\thints used\ttopic\n";
// The first line of a record begun before topics.
inline constexpr std::string_view sixFieldHeaderLine = "ended\tlevel\tword\toutcome\twrong guesses\thints used\n";

// The longest line parseLine() can accept, LF included; anything longer is
// unreadable without looking further.
inline constexpr std::size_t longestLine = 80;

// A time as the record writes it: UTC, ISO 8601 to the second, as
// 2026-12-13T19:04:02Z.  The one way the game writes a time.
std::string formatTime(std::chrono::system_clock::time_point at);

// A date as the record writes the word of the day's: 2026-12-13.
// Precondition: day.ok() and its year has four digits.
std::string formatDay(std::chrono::year_month_day day);

// "won", "lost", "gave-up".
constexpr std::string_view keyOf(Outcome outcome) noexcept
{
    switch (outcome) {
    case Outcome::Won:
        return "won";
    case Outcome::Lost:
        return "lost";
    case Outcome::GaveUp:
        break;
    }
    return "gave-up";
}

// The game's line with its LF, in seven fields: ended (UTC, ISO 8601 to the
// second, as 2026-12-13T19:04:02Z), level, word, outcome, wrong guesses,
// hints used, topic; and for the word of the day an eighth, its day
// (2026-12-13).  The game must keep the rules above; the time is cut to the
// second.
std::string formatLine(const FinishedGame& game);

// The game a line holds (without its LF), when it holds one exactly as
// formatLine() writes it in that form: nothing more, nothing less, every
// field in range, and the wrong guesses and hints a game with that outcome
// can have.  A line of six fields has the topic Any; the form of seven
// fields takes the word of the day's line of eight too.  So
// formatLine(*parseLine(line)) gives back a line of seven fields (or the
// day's eight) and its LF.
std::optional<FinishedGame> parseLine(std::string_view line, LineForm form = LineForm::SevenFields);

}  // namespace record
