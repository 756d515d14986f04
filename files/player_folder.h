#pragma once

#include <string>

// Where the files that belong to the player lie: the own word list and the
// record of play.
namespace files {

// $XDG_DATA_HOME/hang-pindle, or $HOME/.local/share/hang-pindle when
// XDG_DATA_HOME is unset, empty or not an absolute path (such a value is
// ignored, as the XDG base directory rules ask).  Empty when neither gives an
// absolute folder.  Null stands for an unset variable.  A plain string: on
// the way to the splash, a start pays for no path parsing.
std::string playerDataFolder(const char* xdgDataHome, const char* home);

// The same from this process's environment.
std::string playerDataFolder();

}  // namespace files
