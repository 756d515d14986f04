#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "game/level.h"

// One finished game as the record of play holds it: one line of
// TAB-separated fields, UTF-8 (in practice ASCII), ended by LF.
namespace record {

enum class Outcome { Won, Lost, GaveUp };

struct FinishedGame {
    std::chrono::system_clock::time_point endedAt;
    game::Level level = game::Level::All;
    std::string word;  // 1 to 12 letters a to z or A to Z, as played
    Outcome outcome = Outcome::Won;
    int wrongGuesses = 0;  // 0 to 6; a won game has at most 5
    int hintsUsed = 0;     // 0 to maxHints

    friend bool operator==(const FinishedGame&, const FinishedGame&) = default;
};

// A hint costs a body part and never hangs Pindle, so no game has more.
inline constexpr int maxHints = 5;
inline constexpr int maxWrongGuesses = 6;

// The record's first line, naming the fields, with its LF.
inline constexpr std::string_view headerLine = "ended\tlevel\tword\toutcome\twrong guesses\thints used\n";

// The longest line parseLine() can accept, LF included; anything longer is
// unreadable without looking further.
inline constexpr std::size_t longestLine = 64;

// A time as the record writes it: UTC, ISO 8601 to the second, as
// 2026-12-13T19:04:02Z.  The one way the game writes a time.
std::string formatTime(std::chrono::system_clock::time_point at);

// "won", "lost", "gave-up".
std::string_view keyOf(Outcome outcome) noexcept;

// The game's line with its LF: ended (UTC, ISO 8601 to the second, as
// 2026-12-13T19:04:02Z), level, word, outcome, wrong guesses, hints used.
// The game must keep the rules above; the time is cut to the second.
std::string formatLine(const FinishedGame& game);

// The game a line holds (without its LF), when it holds one exactly as
// formatLine() writes it: nothing more, nothing less, every field in range.
// So formatLine(*parseLine(line)) gives back the line and its LF.
std::optional<FinishedGame> parseLine(std::string_view line);

}  // namespace record
