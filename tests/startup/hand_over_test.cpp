// The splash handing over to the real main window, headless: the boxes and
// the end of the program are recorded instead of shown.
#include "startup/main_window_opener.h"
#include "startup/splash_window.h"

#include "message_recorder.h"
#include "tests/support/temp_folder.h"
#include "timer_tick.h"
#include "tests/support/event_timeout.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The splash of a run whose word list is HangWordList.txt in a folder of the test's own.
class HandOver : public testing::Test {
protected:
    // Each test gets its own folder, removed with its contents afterwards, so the word list one
    // test writes never reaches another.
    support::TempFolder folder;
    std::filesystem::path wordListFile = folder.path() / "HangWordList.txt";
    MessageRecorder boxes;
    // Stays null until the hand-over runs the opener; the tests tell "never made" apart from "made
    // but hidden" by it.
    std::unique_ptr<ui::HangPersonWindow> mainWindow;
    // Declared after folder, wordListFile and mainWindow because members are built in declaration
    // order and the hand-over lambda captures this to use all three.
    startup::SplashWindow splash{[this] { return startup::openMainWindow(mainWindow, {.wordListFile = wordListFile}); }};
};

// One word-list case the hand-over must refuse, named for the test's instance.
struct UnplayableList {
    const char* name;
    std::optional<std::string> contents;  // none: there is no file
};

// Lets googletest print the case by its name instead of dumping the struct's bytes.
void PrintTo(const UnplayableList& list, std::ostream* out)
{
    *out << list.name;
}

class NoWordsHandOver : public HandOver, public testing::WithParamInterface<UnplayableList> {};

TEST_P(NoWordsHandOver, BoxComesOverTheSplashAndEndsTheProgram)
{
    // The missing-list case writes nothing, so the opener finds no file at all.
    if (GetParam().contents)
        folder.write(wordListFile.filename(), *GetParam().contents);
    bool splashVisibleDuringBox = false;
    bool mainWindowVisibleDuringBox = false;
    // Records what is on view at the moment the box appears, since by the end of the test the
    // splash state has moved on.
    boxes.whileShowing([&](const game::Message&) {
        splashVisibleDuringBox = splash.isVisible();
        mainWindowVisibleDuringBox = mainWindow && mainWindow->isVisible();
    });

    splash.showCentred();
    // Every noose frame is shown before the hand-over timer fires, as in a real run.
    for (int i = 0; i < startup::SplashWindow::nooseFrameCount; ++i)
        tick(splash.tmrNoose());
    tick(splash.tmrVisible());

    EXPECT_EQ(boxes.shownTitles(), std::vector<std::string>{"NO WORDS!"});
    EXPECT_TRUE(splashVisibleDuringBox);
    EXPECT_FALSE(mainWindowVisibleDuringBox);
    EXPECT_EQ(boxes.endCount(), 1);
    // The main window object exists even on failure; only its showing is skipped.
    ASSERT_NE(mainWindow, nullptr);
    EXPECT_FALSE(mainWindow->isVisible());
    // The hand-over timer is stopped, so it cannot fire again while the box is open and try a
    // second hand-over.
    EXPECT_FALSE(splash.tmrVisible()->isActive());
}

// The last argument names each instance after its case's name field; NothingPlayable holds an
// apostrophe word, a two-word line, a blank line and digits.
INSTANTIATE_TEST_SUITE_P(
    Lists, NoWordsHandOver,
    testing::Values(UnplayableList{"MissingList", std::nullopt},
                    UnplayableList{"NothingPlayable", "don't\nice cream\n\n12345\n"}),
    [](const testing::TestParamInfo<UnplayableList>& param) { return std::string(param.param.name); });

TEST_F(HandOver, MainWindowShowsCentredWithTheFocusInTheFieldAndTheSplashHides)
{
    folder.write(wordListFile.filename(), "pindle\n");
    splash.showCentred();
    // Only the hand-over timer is ticked: the noose frames are not needed for the main window to
    // open.
    tick(splash.tmrVisible());

    EXPECT_TRUE(boxes.shown().empty());
    ASSERT_NE(mainWindow, nullptr);
    EXPECT_TRUE(mainWindow->isVisible());
    EXPECT_FALSE(splash.isVisible());
    // The list holds "pindle" in lower case; the game upper-cases it.
    EXPECT_EQ(mainWindow->game().secretWord(), "PINDLE");
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Within a pixel: an odd size cannot sit exactly on the middle.
    EXPECT_LE((mainWindow->geometry().center() - screen.center()).manhattanLength(), 1);
    // The splash is checked as centred too, within the same pixel.
    EXPECT_LE((splash.geometry().center() - screen.center()).manhattanLength(), 1);
    // Activation is awaited before the focus check, since a window becomes active only after the
    // platform handles its showing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(mainWindow.get(), test_support::eventTimeoutMs));
    EXPECT_EQ(QApplication::focusWidget(), mainWindow->findChild<QLineEdit*>(QStringLiteral("txtGuess")));
}

}  // namespace
