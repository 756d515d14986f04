#pragma once

#include <filesystem>

#include "game/level.h"
#include "session/session.h"
#include "startup/command_line.h"

// What a real run plays with: the player's files, settings and dictionary.
// The session and the window take all of it from here, so that their tests
// run on nothing of the player's.
namespace startup {

// The level a run plays: the one named by --level for this run, else All
// for a list named by --word-list, which is played whole, else the one the
// player saved.  Reads the settings only in the last case.
game::Level levelToPlay(const CommandLine& commandLine);

// The topic a run plays, as levelToPlay() decides the level: --topic, else
// Any for a list named by --word-list, else the one the player saved.
game::Topic topicToPlay(const CommandLine& commandLine);

// The session of a real run on `wordListFile` (empty: the list beside the
// program file) at `level`: meanings and hints from the player's dictionary,
// each game appended to the player's record of play, each level chosen saved
// in the player's settings, and each topic beside it.
session::SessionSetup playersSession(std::filesystem::path wordListFile, game::Level level, game::Topic topic);

}  // namespace startup
