#pragma once

#include <QStringList>

#include "game/level.h"
#include "game/topic.h"

#include <filesystem>
#include <optional>
#include <string>

namespace startup {

// The command a player types, as the program names itself in what it prints.
inline constexpr const char* programName = "hang-pindle";

enum class CommandLineAction {
    Play,            // open the splash and play
    CheckWords,      // report on a word list and exit, with no window
    ShowStatistics,  // print the statistics of the record of play and exit, with no window
    ShowHelp,        // print `text` to standard output and exit with 0
    ShowVersion,     // likewise
    UsageError,      // print `text` to standard error and exit with 2
};

struct CommandLine {
    CommandLineAction action = CommandLineAction::Play;
    // Play: the file named by --word-list, if one was.
    // CheckWords: the file named by --check-words.
    std::optional<std::filesystem::path> file;
    // ShowHelp, ShowVersion, UsageError: what to print, whole lines.
    std::string text;
    // Play, ShowStatistics: the level named by --level, for this run only.
    std::optional<game::Level> level{};
    // Play, ShowStatistics: the topic named by --topic, for this run only.
    std::optional<game::Topic> topic{};
    // CheckWords: --hints asks for each kept word's hints after the report.
    bool withHints = false;
    // Play: --daily plays the word of the day first.
    bool wordOfTheDay = false;
};

// What the arguments ask for; arguments[0] is the program as it was started.
// Needs no application object and no display, so that everything but play
// is decided before the window system is touched.
CommandLine parseCommandLine(const QStringList& arguments);

// The same for main()'s arguments.  With none there is nothing to parse:
// the game plays, and its start pays nothing for the command line.
CommandLine commandLineOf(int argc, char* argv[]);

}  // namespace startup
