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
    // written "friend", which belongs to no level.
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

    friend bool operator==(const FinishedGame&, const FinishedGame&) = default;
};

// The most a game can have: the sixth part of Pindle ends it, and a hint is
// refused with one part left.
inline constexpr int maxWrongGuesses = game::bodyPartCount;
inline constexpr int maxHints = game::bodyPartCount - 1;

// The level field of a friend's word.
inline constexpr std::string_view friendLevelKey = "friend";

// The two forms of a line: the game wrote six fields before topics, and
// writes seven since, the topic last.  A record written before keeps its
// lines and its header as they are, and the game appends lines of seven
// fields to it.
enum class LineForm { SixFields, SevenFields };

// The record's first line, naming the fields, with its LF.
inline constexpr std::string_view headerLine =
    "ended\tlevel\tword\toutcome\twrong guesses\thints used\ttopic\n";
// The first line of a record begun before topics.
inline constexpr std::string_view sixFieldHeaderLine = "ended\tlevel\tword\toutcome\twrong guesses\thints used\n";

// The longest line parseLine() can accept, LF included; anything longer is
// unreadable without looking further.
inline constexpr std::size_t longestLine = 64;

// A time as the record writes it: UTC, ISO 8601 to the second, as
// 2026-12-13T19:04:02Z.  The one way the game writes a time.
std::string formatTime(std::chrono::system_clock::time_point at);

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
// hints used, topic.  The game must keep the rules above; the time is cut to
// the second.
std::string formatLine(const FinishedGame& game);

// The game a line holds (without its LF), when it holds one exactly as
// formatLine() writes it in that form: nothing more, nothing less, every
// field in range, and the wrong guesses and hints a game with that outcome
// can have.  A line of six fields has the topic Any.  So
// formatLine(*parseLine(line)) gives back a line of seven fields and its LF.
std::optional<FinishedGame> parseLine(std::string_view line, LineForm form = LineForm::SevenFields);

}  // namespace record
