// The shared test main sets the application up as ui's tests need it; the
// programs that open the splash set it up as the game does, captions and all.
#include "startup/splash_window.h"

void prepareTestedApplication()
{
    startup::prepareApplication();
}
