#pragma once

#include <functional>

#include "game/messages.h"

// The few operations on the window system that the game's handlers rely on,
// with seams so that a test can see the boxes and the end of the program
// instead of blocking on them.
namespace ui {

// Shows a modal box and returns the button pressed.  Information,
// Exclamation and Stop boxes carry their icon and one OK button.  A YesNo box
// has no icon and answers only Yes or No as pressed: Esc and the close button
// choose nothing and leave it open; Enter presses Yes, or No in a
// YesNoDefaultNo box.  CR LF in the prompt breaks the line, and nothing else
// does.
game::Answer ShowMessage(const game::Message& message);

// Ends the program at once with exit status 0: no window gets a close event,
// no further box shows, nothing after the call runs.  A test's handler
// returns instead, so every caller writes `EndProgram(); return;`.
void EndProgram();

// Handles the events already waiting, then returns.
void ProcessPendingEvents();

// Once per program, after the QApplication exists and before any window:
// screen readers learn to see the game's pictures and the bars of its
// charts, and Liberation Sans, which has the widths the layout was made
// with, stands in for "MS Sans Serif" where that face is missing.
void prepareApplication();

using MessageHandler = std::function<game::Answer(const game::Message&)>;
using EndProgramHandler = std::function<void()>;

// Replace the real box and the real end; an empty function puts the real one back.
void setMessageHandler(MessageHandler handler);
void setEndProgramHandler(EndProgramHandler handler);

}  // namespace ui
