// Why no display opened, as the one line says it: from the environment Qt
// chose its window systems by.
#include "startup/no_display.h"

#include "tests/support/temp_folder.h"

#include <QByteArray>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace {

// One set of window-system environment values and the single line whyNoDisplay must give for them.
struct NoDisplayCase {
    const char* name;
    // The display fields use null for unset too; EmptyCountsAsUnset shows that empty strings are
    // read the same way.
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
    // The values are passed in rather than read from the environment, so each case stands alone.
    EXPECT_EQ(startup::whyNoDisplay(c.qpaPlatform, c.display, c.waylandDisplay), c.why);
}

// The cases show the rules: with no QT_QPA_PLATFORM, Wayland is tried before X; a named platform
// is appended in brackets; "wayland" alone means the socket wayland-0; options after a colon are
// dropped; and a list of nothing but separators counts as unset.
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

// While the display opens, Qt's messages and the lines other libraries write
// straight to standard error (X's client library says why a server refused)
// are held, then passed on as one stream, in the order they were written.
TEST(HeldStandardError, QtsMessagesAndOtherLinesComeOutInTheOrderWritten)
{
    support::TempFolder folder;
    const std::filesystem::path caught = folder.path() / "standard-error";
    // Standard error is sent into this file for the test, so what the program writes there can be
    // read back.
    const int file = ::open(caught.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ASSERT_GE(file, 0);
    // Flushed first so output buffered before the redirect is not written into the file.
    std::fflush(stderr);
    // A copy of the real standard error, put back once the test has caught its lines.
    const int saved = ::dup(STDERR_FILENO);
    ::dup2(file, STDERR_FILENO);
    ::close(file);
    // Makes Qt write its messages to standard error, where the file catches them alongside the
    // library lines.
    qputenv("QT_FORCE_STDERR_LOGGING", QByteArray("1"));

    // Between these two calls output is held; the check is that it comes out in writing order once
    // the display counts as opened.
    startup::exitIfNoDisplayOpens();
    std::fputs("first, from a library\n", stderr);
    qWarning("second, from Qt");
    std::fputs("third, from a library\n", stderr);
    startup::displayOpened();

    // Flushed before restoring, so buffered lines land in the file and not on the terminal.
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    qunsetenv("QT_FORCE_STDERR_LOGGING");
    // Read only after standard error is restored, so nothing more can be appended.
    EXPECT_EQ(support::contentOf(caught), "first, from a library\nsecond, from Qt\nthird, from a library\n");
}

}  // namespace
