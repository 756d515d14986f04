#pragma once

#include <QString>

#include <functional>
#include <string_view>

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
// does.  A box with a picture draws it large in its icon's place, and
// screen readers hear its prompt.
game::Answer ShowMessage(const game::Message& message);

// Ends the program with exitStatus: every window goes off the screen at once
// and the event loop is left, so no further event is handled and no box
// shows; the program then returns from main() and its objects are destroyed
// in order.  The call itself returns, so every caller writes
// `EndProgram(); return;`.  Whatever the game writes is on disk before the
// box that follows it shows, so nothing is lost however the program ends.
void EndProgram(int exitStatus = 0);

// Handles the events already waiting, then returns.
void ProcessPendingEvents();

// Once per program, after the QApplication exists and before any window:
// the application's name, version and desktop entry; and Liberation Sans,
// which has the widths the layout was made with, stands in for the game's
// face where it is missing.
void prepareApplication();

// A text of the game's (UTF-8) as Qt holds it.
inline QString qText(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The face every text of the game's windows is set in: "MS Sans Serif".
QString gameFace();

// The title of both of the game's windows.
QString gameTitle();

using MessageHandler = std::function<game::Answer(const game::Message&)>;
using EndProgramHandler = std::function<void(int exitStatus)>;

// Replace the real box and the real end; an empty function puts the real one back.
void setMessageHandler(MessageHandler handler);
void setEndProgramHandler(EndProgramHandler handler);

}  // namespace ui
