#pragma once

#include <QString>

#include <string>

#include "game/level.h"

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

}  // namespace ui
