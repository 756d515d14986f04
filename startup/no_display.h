#pragma once

#include <string>

// Qt ends a program whose window system cannot be reached with an abort and
// a page of advice about reinstalling it.  The game says instead, in one
// line on standard error, "hang-pindle: cannot open a display: WHY", and
// exits with status 1.
namespace startup {

// Call just before the application object is made, and displayOpened()
// just after.  In between, Qt's messages and whatever else is written to
// standard error are held back: if Qt gives up for want of a display, they
// make way for the game's one line and the program exits with 1; else
// displayOpened() passes them on as they would have come.  No display is
// opened to find out, so the way to the splash costs next to nothing more.
void exitIfNoDisplayOpens();
void displayOpened();

// Why no display opened, from the environment Qt chose its window systems
// by (null stands for an unset variable): QT_QPA_PLATFORM's list when it is
// set, else Wayland when WAYLAND_DISPLAY is set, then X.
std::string whyNoDisplay(const char* qpaPlatform, const char* display, const char* waylandDisplay);

}  // namespace startup
