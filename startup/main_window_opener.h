#pragma once

#include <memory>

#include "session/session.h"
#include "ui/hang_person_window.h"

namespace startup {

// The splash's hand-over: creates the main window into `window`, which
// keeps it for the rest of the run, runs its load sequence and shows it.
// False when the load found no playable word and ended the program instead;
// the window is then never shown.
bool openMainWindow(std::unique_ptr<ui::HangPersonWindow>& window, session::SessionSetup setup = {});

}  // namespace startup
