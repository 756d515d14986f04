// Why no display opened, as the one line says it: from the environment Qt
// chose its window systems by.
#include "startup/no_display.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct NoDisplayCase {
    const char* name;
    const char* qpaPlatform;  // null: unset
    const char* display;
    const char* waylandDisplay;
    std::string why;
};

void PrintTo(const NoDisplayCase& c, std::ostream* out)
{
    *out << c.name;
}

class WhyNoDisplay : public testing::TestWithParam<NoDisplayCase> {};

TEST_P(WhyNoDisplay, NamesWhatWasTried)
{
    const auto& c = GetParam();
    EXPECT_EQ(startup::whyNoDisplay(c.qpaPlatform, c.display, c.waylandDisplay), c.why);
}

INSTANTIATE_TEST_SUITE_P(
    NoDisplay, WhyNoDisplay,
    testing::Values(
        NoDisplayCase{"NothingIsSet", nullptr, nullptr, nullptr, "neither DISPLAY nor WAYLAND_DISPLAY is set"},
        NoDisplayCase{"EmptyCountsAsUnset", "", "", "", "neither DISPLAY nor WAYLAND_DISPLAY is set"},
        NoDisplayCase{"AnXDisplayThatDoesNotAnswer", nullptr, ":99", nullptr,
                      "could not connect to the X display ':99'"},
        NoDisplayCase{"WaylandFirstThenX", nullptr, ":99", "wayland-9",
                      "could not connect to the Wayland display 'wayland-9', and could not connect to the X "
                      "display ':99'"},
        NoDisplayCase{"WaylandAloneStillFallsBackToX", nullptr, nullptr, "wayland-9",
                      "could not connect to the Wayland display 'wayland-9', and DISPLAY is not set"},
        NoDisplayCase{"XNamedWithoutADisplay", "xcb", nullptr, "wayland-9", "DISPLAY is not set (QT_QPA_PLATFORM=xcb)"},
        NoDisplayCase{"WaylandNamedUsesItsDefaultSocket", "wayland", ":0", nullptr,
                      "could not connect to the Wayland display 'wayland-0' (QT_QPA_PLATFORM=wayland)"},
        NoDisplayCase{"AListWithOptions", "wayland-egl;xcb:nograb", ":5", "w",
                      "could not connect to the Wayland display 'w', and could not connect to the X display ':5' "
                      "(QT_QPA_PLATFORM=wayland-egl;xcb:nograb)"},
        NoDisplayCase{"AnotherWindowSystem", "eglfs", nullptr, nullptr,
                      "the window system 'eglfs' did not start (QT_QPA_PLATFORM=eglfs)"},
        NoDisplayCase{"AListOfNothingIsNoList", ";", nullptr, nullptr, "neither DISPLAY nor WAYLAND_DISPLAY is set"}));

}  // namespace
