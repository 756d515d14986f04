#include "startup/main_window_opener.h"

namespace startup {

bool openMainWindow(std::unique_ptr<ui::HangPersonWindow>& window, const std::filesystem::path& wordListFile)
{
    window = std::make_unique<ui::HangPersonWindow>(wordListFile);
    if (!window->Form_Load())
        return false;
    window->showCentred();
    return true;
}

}  // namespace startup
