#include "startup/main_window_opener.h"

namespace startup {

bool openMainWindow(std::unique_ptr<ui::HangPersonWindow>& window, const std::filesystem::path& wordListFolder)
{
    window = std::make_unique<ui::HangPersonWindow>(wordListFolder);
    if (!window->Form_Load())
        return false;
    window->showCentred();
    return true;
}

}  // namespace startup
