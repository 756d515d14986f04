#pragma once

#include "startup/command_line.h"

// What the program does for a command line that asks for no game: it
// prints, and exits with a status, without ever touching a window system.
namespace startup {

// Carries out every action but Play: help and the version to standard
// output, a usage error to standard error (status 2), --check-words's
// report on the list, --statistics's figures of the level named by --level,
// else of the level the player last chose, beside those of all levels
// together.  A word list or a record of play that cannot be read is one line
// on standard error and status 2.  Returns the exit status.
int runWithoutWindow(const CommandLine& commandLine);

// For Play: false when --word-list names a file that cannot be opened, after
// saying so in one line on standard error; the program then exits with 2
// before any window shows.  True when it opens or none was named.
bool namedWordListOpens(const CommandLine& commandLine);

}  // namespace startup
