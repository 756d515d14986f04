#pragma once

#include <array>
#include <optional>
#include <string_view>

// Which words a game is drawn from: one of the three graded lists built into
// the program, or the word list the game has always played.
namespace game {

enum class Level { Easy, Medium, Hard, All };

inline constexpr std::array<Level, 4> allLevels = {Level::Easy, Level::Medium, Level::Hard, Level::All};

// The level as written in the settings, the record of play and on the
// command line: "easy", "medium", "hard", "all".
constexpr std::string_view keyOf(Level level) noexcept
{
    switch (level) {
    case Level::Easy:
        return "easy";
    case Level::Medium:
        return "medium";
    case Level::Hard:
        return "hard";
    case Level::All:
        break;
    }
    return "all";
}

// The level a key names, exactly as keyOf() writes it; nullopt for anything else.
constexpr std::optional<Level> levelOfKey(std::string_view key) noexcept
{
    for (const Level level : allLevels) {
        if (keyOf(level) == key)
            return level;
    }
    return std::nullopt;
}

}  // namespace game
