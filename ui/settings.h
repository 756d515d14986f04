#pragma once

#include <QString>

#include <string>

#include "game/level.h"
#include "game/topic.h"

// The player's settings, kept in $XDG_CONFIG_HOME/hang-pindle/hang-pindle.conf
// (~/.config/hang-pindle/hang-pindle.conf when XDG_CONFIG_HOME is unset or
// empty), an INI file written through QSettings.
namespace ui {

QString settingsPath();

// The level saved.  All when none is, when the file cannot be read, or when
// it holds a level the game does not know: a broken file never stops a game.
game::Level savedLevel();

// Saves the level.  The file is replaced whole (written aside, then renamed
// over the old one, which a second copy of the game may read at any time)
// and is on disk when this returns.  "" when saved, else why not.
std::string saveLevel(game::Level level);

// The topic saved beside the level, read and kept as the level is: Any when
// none is, or on any fault.
game::Topic savedTopic();
std::string saveTopic(game::Topic topic);

}  // namespace ui
