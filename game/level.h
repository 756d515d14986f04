#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

// Which words a game is drawn from: one of the three graded lists built into
// the program, the word list the game has always played, or the words the
// record of play shows the player missed and has not found since.
namespace game {

enum class Level { Easy, Medium, Hard, All, Missed };

inline constexpr std::array<Level, 5> allLevels = {Level::Easy, Level::Medium, Level::Hard, Level::All,
                                                   Level::Missed};

// The levels with a list built into the program.
constexpr bool isGraded(Level level) noexcept
{
    return level == Level::Easy || level == Level::Medium || level == Level::Hard;
}

// Everything a level is called, wherever the game names it.
struct LevelNames {
    // As written in the settings, the record of play and on the command line.
    std::string_view key;
    // The Words menu's item, its access key after the "&".
    std::string_view caption;
    // The level in the statistics: the caption without its "&".
    std::string_view title;
    // What screen readers hear of the main window while the level is played.
    std::string_view description;
    // The label of the level's current streak in the statistics, which
    // counts the level's own games alone.  "All Words" whole: "All" alone
    // would read as every level.
    std::string_view streakLabel;
};

// In the order of allLevels.
inline constexpr std::array<LevelNames, allLevels.size()> levelNames{{
    {"easy", "&Easy Words", "Easy Words", "Playing easy words", "Easy wins in a row"},
    {"medium", "&Medium Words", "Medium Words", "Playing medium words", "Medium wins in a row"},
    {"hard", "&Hard Words", "Hard Words", "Playing hard words", "Hard wins in a row"},
    {"all", "&All Words", "All Words", "Playing all words", "All Words wins in a row"},
    {"missed", "&Words You Missed", "Words You Missed", "Playing words you missed", "Missed words won in a row"},
}};

constexpr const LevelNames& namesOf(Level level) noexcept
{
    return levelNames[static_cast<std::size_t>(level)];
}

constexpr std::string_view keyOf(Level level) noexcept
{
    return namesOf(level).key;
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
