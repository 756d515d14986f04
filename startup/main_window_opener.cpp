/*
 * Creates the main window into the caller's pointer, runs its load, and shows it only when the
 * load succeeds.
 */
#include "startup/main_window_opener.h"

#include <utility>

namespace startup {

bool openMainWindow(std::unique_ptr<ui::HangPersonWindow>& window, session::SessionSetup setup)
{
    window = std::make_unique<ui::HangPersonWindow>(std::move(setup));
    if (!window->Form_Load())
        return false;
    window->showCentred();
    return true;
}

}  // namespace startup
