#pragma once

#include <filesystem>
#include <string>

// Which word list the game reads, decided once before the splash shows.
namespace startup {

// Where a player's own list lies: $XDG_DATA_HOME/hang-pindle/HangWordList.txt,
// or $HOME/.local/share/hang-pindle/HangWordList.txt when XDG_DATA_HOME is
// unset, empty or not an absolute path (such a value is ignored, as the XDG
// base directory rules ask).  Empty when neither gives an absolute folder.
// Null stands for an unset variable.  A plain string: on the way to the
// splash, a start without a list of one's own pays for no path parsing.
std::string ownWordListPath(const char* xdgDataHome, const char* home);

// The same from this process's environment.
std::string ownWordListPath();

// The file the game reads: the one named on the command line when there is
// one, else the player's own list when it exists (whatever it holds: an
// unplayable list of one's own gives "NO WORDS!", it does not fall back),
// else empty, which stands for the list beside the program file.  Costs at
// most one stat() of the player's own list.
std::filesystem::path chooseWordList(const std::filesystem::path& fromCommandLine, const std::string& ownList);

// 0 when the file opens for reading as a word list, else why not as an
// errno value, as files::RegularFile::open() gives it.
int openErrorOf(const std::filesystem::path& file);

}  // namespace startup
