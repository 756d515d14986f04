#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "game/game.h"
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
    // Each wrong guess and each hint shows a part of Pindle: a lost game
    // shows all of them, the last for a wrong guess; a game won or given up
    // shows fewer.
    int wrongGuesses = 0;  // 0 to maxWrongGuesses
    int hintsUsed = 0;     // 0 to maxHints

    friend bool operator==(const FinishedGame&, const FinishedGame&) = default;
};

// The most a game can have: the sixth part of Pindle ends it, and a hint is
// refused with one part left.
inline constexpr int maxWrongGuesses = game::bodyPartCount;
inline constexpr int maxHints = game::bodyPartCount - 1;

// The record's first line, naming the fields, with its LF.
inline constexpr std::string_view headerLine = "ended\tlevel\tword\toutcome\twrong guesses\thints used\n";

// The longest line parseLine() can accept, LF included; anything longer is
// unreadable without looking further.
inline constexpr std::size_t longestLine = 64;

// "won", "lost", "gave-up".
std::string_view keyOf(Outcome outcome) noexcept;

// The game's line with its LF: ended (UTC, ISO 8601 to the second, as
// 2026-12-13T19:04:02Z), level, word, outcome, wrong guesses, hints used.
// The game must keep the rules above; the time is cut to the second.
std::string formatLine(const FinishedGame& game);

// The game a line holds (without its LF), when it holds one exactly as
// formatLine() writes it: nothing more, nothing less, every field in range,
// and the wrong guesses and hints a game with that outcome can have.
// So formatLine(*parseLine(line)) gives back the line and its LF.
std::optional<FinishedGame> parseLine(std::string_view line);

}  // namespace record
