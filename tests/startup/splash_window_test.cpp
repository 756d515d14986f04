// The splash on its own, headless: its layout, its frames tick by tick, the
// hand-over's moment, and closing it early.
#include "startup/splash_window.h"

#include "timer_tick.h"
#include "tests/support/event_timeout.h"

#include <QElapsedTimer>
#include <QRect>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

// Declared at global scope, where argument-dependent lookup for QRect finds it, so failed geometry
// checks print the four numbers.
void PrintTo(const QRect& rect, std::ostream* out)
{
    *out << "QRect(" << rect.x() << ", " << rect.y() << ", " << rect.width() << ", " << rect.height() << ")";
}

namespace {

using startup::SplashWindow;

// Indices of the noose frames visible within the splash; isVisibleTo ignores whether the splash
// itself is on screen.
std::vector<int> shownFrames(const SplashWindow& splash)
{
    std::vector<int> shown;
    for (int i = 0; i < SplashWindow::nooseFrameCount; ++i) {
        if (splash.Noose(i)->isVisibleTo(&splash))
            shown.push_back(i);
    }
    return shown;
}

TEST(SplashWindow, OpensWithTitleAndPictureOnly)
{
    // A callback that reports success, so no hand-over failure path runs.
    SplashWindow splash([] { return true; });
    splash.showCentred();
    // -1 means no frame yet: the first frame appears only with the first tick.
    EXPECT_EQ(splash.frameIndex(), -1);
    EXPECT_TRUE(shownFrames(splash).empty());
    EXPECT_FALSE(splash.lblLoading()->isVisible());
    const auto* title = splash.findChild<startup::SplashCaption*>(QStringLiteral("Label1"));
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->isVisible());
    const auto* picture = splash.findChild<QWidget*>(QStringLiteral("Image1"));
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->isVisible());
    EXPECT_EQ(title->text(), QStringLiteral("Hang Pindle"));
    EXPECT_TRUE(splash.windowFlags().testFlag(Qt::FramelessWindowHint));
    // A fixed size in pixels, matching the layout rows below.
    EXPECT_EQ(splash.size(), QSize(594, 506));
    EXPECT_EQ(splash.windowTitle(), QStringLiteral(" Tolly's Hang Pindle"));
    EXPECT_TRUE(splash.tmrNoose()->isActive());
    EXPECT_TRUE(splash.tmrVisible()->isActive());
    // 250 ms a frame: the eight frames take 8 × 250 = 2000 ms, well before the 4000 ms hand-over.
    EXPECT_EQ(splash.tmrNoose()->interval(), 250);
    EXPECT_EQ(splash.tmrVisible()->interval(), 4000);
}

// Where the design's twips land, in pixels at 96 dots per inch.
struct PlacedControl {
    const char* name;  // the row's name
    const char* objectName;
    QRect geometry;
};

void PrintTo(const PlacedControl& row, std::ostream* out)
{
    *out << row.name;
}

// Each instance checks one control's geometry against its row below.
class SplashLayout : public testing::TestWithParam<PlacedControl> {};

TEST_P(SplashLayout, MatchesTheDesign)
{
    SplashWindow splash([] { return true; });
    const auto* control = splash.findChild<QWidget*>(QString::fromLatin1(GetParam().objectName));
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->geometry(), GetParam().geometry);
}

INSTANTIATE_TEST_SUITE_P(
    Controls, SplashLayout,
    testing::Values(PlacedControl{"Title", "Label1", QRect(116, 8, 361, 49)},
                    PlacedControl{"Picture", "Image1", QRect(171, 64, 248, 221)},
                    PlacedControl{"Loading", "lblLoading", QRect(174, 288, 249, 33)},
                    PlacedControl{"Noose0LeftTop", "Noose0", QRect(17, 32, 104, 139)},
                    PlacedControl{"Noose1LeftMiddle", "Noose1", QRect(17, 184, 104, 139)},
                    PlacedControl{"Noose2BottomLeft", "Noose2", QRect(17, 336, 104, 139)},
                    PlacedControl{"Noose3BottomSecond", "Noose3", QRect(169, 336, 104, 139)},
                    PlacedControl{"Noose4BottomThird", "Noose4", QRect(320, 336, 104, 139)},
                    PlacedControl{"Noose5BottomRight", "Noose5", QRect(472, 336, 104, 139)},
                    PlacedControl{"Noose6RightMiddle", "Noose6", QRect(472, 184, 104, 139)},
                    PlacedControl{"Noose7RightTop", "Noose7", QRect(472, 32, 104, 139)}),
    [](const testing::TestParamInfo<PlacedControl>& param) { return std::string(param.param.name); });

TEST(SplashWindow, FramesComeOneATickAndLoadingWithTheEighth)
{
    SplashWindow splash([] { return true; });
    splash.showCentred();
    // After tick n the frames 0 to n-1 show, and the loading label appears only with the last
    // frame.
    for (int tickNumber = 1; tickNumber <= SplashWindow::nooseFrameCount; ++tickNumber) {
        SCOPED_TRACE("tick " + std::to_string(tickNumber));
        tick(splash.tmrNoose());
        std::vector<int> expected;
        for (int frame = 0; frame < tickNumber; ++frame)
            expected.push_back(frame);
        EXPECT_EQ(shownFrames(splash), expected);
        EXPECT_EQ(splash.frameIndex(), tickNumber - 1);
        EXPECT_EQ(splash.lblLoading()->isVisible(), tickNumber == SplashWindow::nooseFrameCount);
    }
    // The noose timer stops itself after the last frame, while the hand-over timer keeps running.
    EXPECT_FALSE(splash.tmrNoose()->isActive());
    EXPECT_TRUE(splash.tmrVisible()->isActive());
}

TEST(SplashWindow, HandOverOpensTheMainWindowWhileTheSplashStaysThenHidesIt)
{
    // Set after construction, because the callback cannot name the splash while it is still being
    // built.
    SplashWindow* splashSeen = nullptr;
    bool splashVisibleDuringLoad = false;
    int opened = 0;
    SplashWindow splash([&] {
        ++opened;
        // Read while the opener runs, to show the splash stays up during the load.
        splashVisibleDuringLoad = splashSeen->isVisible();
        return true;
    });
    splashSeen = &splash;
    splash.showCentred();
    for (int i = 0; i < SplashWindow::nooseFrameCount; ++i)
        tick(splash.tmrNoose());
    tick(splash.tmrVisible());
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(splashVisibleDuringLoad);
    // Once the opener reports success, the splash hides and both timers stop.
    EXPECT_FALSE(splash.isVisible());
    EXPECT_FALSE(splash.tmrNoose()->isActive());
    EXPECT_FALSE(splash.tmrVisible()->isActive());
}

TEST(SplashWindow, FailedHandOverKeepsTheSplashAndNeverRunsTwice)
{
    // While the "NO WORDS!" box is open the timer would fire again; it
    // must already be stopped by then.
    int opened = 0;
    SplashWindow splash([&] {
        ++opened;
        return false;
    });
    splash.showCentred();
    // Taken before the tick: once the timer stops its timerId is -1, and the late event needs the
    // old id.
    const int handOverTimer = splash.tmrVisible()->timerId();
    tick(splash.tmrVisible());
    // A timer event sent straight to the timer, as one already queued when the timer stopped would
    // arrive.
    QTimerEvent late(handOverTimer);
    QCoreApplication::sendEvent(splash.tmrVisible(), &late);
    EXPECT_EQ(opened, 1);
    // After a failed hand-over the splash stays on view behind the box.
    EXPECT_TRUE(splash.isVisible());
    EXPECT_FALSE(splash.tmrVisible()->isActive());
}

// A real-time check: waits on the actual timers instead of ticking them by hand.
TEST(SplashWindow, HandOverComesFourSecondsAfterLoadInRealTime)
{
    QElapsedTimer sinceLoad;
    sinceLoad.start();
    qint64 openedAfterMs = -1;
    bool allFramesAndLoadingShown = false;
    SplashWindow* splashSeen = nullptr;
    SplashWindow splash([&] {
        openedAfterMs = sinceLoad.elapsed();
        allFramesAndLoadingShown = shownFrames(*splashSeen).size() == SplashWindow::nooseFrameCount
            && splashSeen->lblLoading()->isVisible();
        return true;
    });
    splashSeen = &splash;
    splash.showCentred();
    // One second in, the hand-over must not have come yet.
    QTest::qWait(1000);
    EXPECT_EQ(openedAfterMs, -1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return openedAfterMs >= 0; }, test_support::eventTimeoutMs));
    // A 10 ms margin below the 4000 ms interval.
    EXPECT_GE(openedAfterMs, 3990);
    // By the hand-over all frames and the loading label show, since they finish at 2000 ms.
    EXPECT_TRUE(allFramesAndLoadingShown);
}

TEST(SplashWindow, ClosingTheSplashStopsItsTimers)
{
    int opened = 0;
    SplashWindow splash([&] {
        ++opened;
        return true;
    });
    splash.showCentred();
    // True means the close was accepted.
    EXPECT_TRUE(splash.close());
    EXPECT_FALSE(splash.tmrNoose()->isActive());
    EXPECT_FALSE(splash.tmrVisible()->isActive());
    // Closing before the hand-over never runs the opener.
    EXPECT_EQ(opened, 0);
}

}  // namespace
