#include "startup/splash_window.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>

#include <vector>

namespace {

using startup::SplashWindow;

// Delivers one tick the way the timer itself would, without waiting for it.
void tick(QTimer* timer)
{
    QTimerEvent event(timer->timerId());
    QCoreApplication::sendEvent(timer, &event);
}

std::vector<int> shownFrames(const SplashWindow& splash)
{
    std::vector<int> shown;
    for (int i = 0; i < SplashWindow::nooseFrameCount; ++i) {
        if (splash.Noose(i)->isVisibleTo(&splash))
            shown.push_back(i);
    }
    return shown;
}

}  // namespace

class SplashWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void opensWithTitleAndPictureOnly()
    {
        SplashWindow splash([] { return true; });
        splash.showCentred();
        QCOMPARE(splash.frameIndex(), std::int16_t{-1});
        QVERIFY(shownFrames(splash).empty());
        QVERIFY(!splash.lblLoading()->isVisible());
        QVERIFY(splash.findChild<startup::SplashCaption*>(QStringLiteral("Label1"))->isVisible());
        QVERIFY(splash.findChild<QWidget*>(QStringLiteral("Image1"))->isVisible());
        QCOMPARE(splash.findChild<startup::SplashCaption*>(QStringLiteral("Label1"))->text(), QStringLiteral("Hang Pindle"));
        QVERIFY(splash.windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(splash.size(), QSize(594, 506));
        QCOMPARE(splash.windowTitle(), QStringLiteral(" Tolly's Hang Pindle"));
        QVERIFY(splash.tmrNoose()->isActive());
        QVERIFY(splash.tmrVisible()->isActive());
        QCOMPARE(splash.tmrNoose()->interval(), 250);
        QCOMPARE(splash.tmrVisible()->interval(), 4000);
    }

    void layoutMatchesTheDesign_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("title") << "Label1" << QRect(116, 8, 361, 49);
        QTest::newRow("picture") << "Image1" << QRect(171, 64, 248, 221);
        QTest::newRow("loading") << "lblLoading" << QRect(174, 288, 249, 33);
        QTest::newRow("noose 0, left top") << "Noose0" << QRect(17, 32, 104, 139);
        QTest::newRow("noose 2, bottom left") << "Noose2" << QRect(17, 336, 104, 139);
        QTest::newRow("noose 4, bottom third") << "Noose4" << QRect(320, 336, 104, 139);
        QTest::newRow("noose 7, right top") << "Noose7" << QRect(472, 32, 104, 139);
    }

    void layoutMatchesTheDesign()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        SplashWindow splash([] { return true; });
        const auto* control = splash.findChild<QWidget*>(name);
        QVERIFY(control);
        QCOMPARE(control->geometry(), geometry);
    }

    void framesComeOneATickAndLoadingWithTheEighth()
    {
        SplashWindow splash([] { return true; });
        splash.showCentred();
        for (int tickNumber = 1; tickNumber <= SplashWindow::nooseFrameCount; ++tickNumber) {
            tick(splash.tmrNoose());
            std::vector<int> expected;
            for (int frame = 0; frame < tickNumber; ++frame)
                expected.push_back(frame);
            QCOMPARE(shownFrames(splash), expected);
            QCOMPARE(splash.frameIndex(), static_cast<std::int16_t>(tickNumber - 1));
            QCOMPARE(splash.lblLoading()->isVisible(), tickNumber == SplashWindow::nooseFrameCount);
        }
        QVERIFY(!splash.tmrNoose()->isActive());
        QVERIFY(splash.tmrVisible()->isActive());
    }

    void handOverOpensTheMainWindowWhileTheSplashStaysThenHidesIt()
    {
        SplashWindow* splashSeen = nullptr;
        bool splashVisibleDuringLoad = false;
        int opened = 0;
        SplashWindow splash([&] {
            ++opened;
            splashVisibleDuringLoad = splashSeen->isVisible();
            return true;
        });
        splashSeen = &splash;
        splash.showCentred();
        for (int i = 0; i < SplashWindow::nooseFrameCount; ++i)
            tick(splash.tmrNoose());
        tick(splash.tmrVisible());
        QCOMPARE(opened, 1);
        QVERIFY(splashVisibleDuringLoad);
        QVERIFY(!splash.isVisible());
        QVERIFY(!splash.tmrNoose()->isActive());
        QVERIFY(!splash.tmrVisible()->isActive());
    }

    void failedHandOverKeepsTheSplashAndNeverRunsTwice()
    {
        // While the "NO WORDS!" box is open the timer would fire again; it
        // must already be stopped by then.
        int opened = 0;
        SplashWindow splash([&] {
            ++opened;
            return false;
        });
        splash.showCentred();
        const int handOverTimer = splash.tmrVisible()->timerId();
        tick(splash.tmrVisible());
        QTimerEvent late(handOverTimer);
        QCoreApplication::sendEvent(splash.tmrVisible(), &late);
        QCOMPARE(opened, 1);
        QVERIFY(splash.isVisible());
        QVERIFY(!splash.tmrVisible()->isActive());
    }

    void handOverComesFourSecondsAfterLoadInRealTime()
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
        QTest::qWait(1000);
        QCOMPARE(openedAfterMs, qint64{-1});
        QTRY_VERIFY_WITH_TIMEOUT(openedAfterMs >= 0, 6000);
        QVERIFY2(openedAfterMs >= 3990, qPrintable(QString::number(openedAfterMs)));
        QVERIFY(allFramesAndLoadingShown);
    }

    void closingTheSplashStopsItsTimers()
    {
        int opened = 0;
        SplashWindow splash([&] {
            ++opened;
            return true;
        });
        splash.showCentred();
        QVERIFY(splash.close());
        QVERIFY(!splash.tmrNoose()->isActive());
        QVERIFY(!splash.tmrVisible()->isActive());
        QCOMPARE(opened, 0);
    }
};

QTEST_MAIN(SplashWindowTest)
#include "splash_window_test.moc"
