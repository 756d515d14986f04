#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "game/translation.h"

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

// Everything a level is called, wherever the game names it.  The texts a
// player reads are English literals, marked for the catalogue: shown through
// captionOf(), titleOf(), descriptionOf() and streakLabelOf(), which put them
// into the player's language.
struct LevelNames {
    // As written in the settings, the record of play and on the command line.
    std::string_view key;
    // The Words menu's item, its access key after the "&"; without the "&",
    // the level's title wherever else the game names it.
    std::string_view caption;
    // What screen readers hear of the main window while the level is played,
    // %1 standing for what the topic calls its words.
    std::string_view description;
    // The label of the level's current streak in the statistics, which
    // counts the level's own games alone.  "All Words" whole: "All" alone
    // would read as every level.
    std::string_view streakLabel;
};

// In the order of allLevels.
inline constexpr std::array<LevelNames, allLevels.size()> levelNames{{
    {"easy", GAME_TRANSLATE_NOOP("Levels", "&Easy Words"), GAME_TRANSLATE_NOOP("Levels", "Playing easy %1"),
     GAME_TRANSLATE_NOOP("Levels", "Easy wins in a row")},
    {"medium", GAME_TRANSLATE_NOOP("Levels", "&Medium Words"), GAME_TRANSLATE_NOOP("Levels", "Playing medium %1"),
     GAME_TRANSLATE_NOOP("Levels", "Medium wins in a row")},
    {"hard", GAME_TRANSLATE_NOOP("Levels", "&Hard Words"), GAME_TRANSLATE_NOOP("Levels", "Playing hard %1"),
     GAME_TRANSLATE_NOOP("Levels", "Hard wins in a row")},
    {"all", GAME_TRANSLATE_NOOP("Levels", "&All Words"), GAME_TRANSLATE_NOOP("Levels", "Playing all %1"),
     GAME_TRANSLATE_NOOP("Levels", "All Words wins in a row")},
    {"missed", GAME_TRANSLATE_NOOP("Levels", "&Words You Missed"),
     GAME_TRANSLATE_NOOP("Levels", "Playing words you missed"),
     GAME_TRANSLATE_NOOP("Levels", "Missed words won in a row")},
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

// The level's Words menu item, with its access key; its title, the caption
// without the "&" ("Easy Words"); its streak's label: in the player's language.
std::string captionOf(Level level);
std::string titleOf(Level level);
std::string streakLabelOf(Level level);

}  // namespace game
