// The splash handing over to the real main window, offscreen: the boxes and
// the end of the program are recorded instead of shown.
#include "startup/main_window_opener.h"
#include "startup/splash_window.h"
#include "ui/toolkit.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

void tick(QTimer* timer)
{
    QTimerEvent event(timer->timerId());
    QCoreApplication::sendEvent(timer, &event);
}

// What the player saw while a box was open, and whether the program ended.
struct Recorded {
    std::vector<std::string> titles;
    bool splashVisibleDuringBox = false;
    bool mainWindowVisibleDuringBox = false;
    int ends = 0;
};

}  // namespace

class HandOverTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup()
    {
        ui::setMessageHandler({});
        ui::setEndProgramHandler({});
    }

    void noWordsBoxComesOverTheSplashAndEndsTheProgram_data()
    {
        QTest::addColumn<QString>("wordList");
        QTest::addColumn<bool>("writeList");
        QTest::newRow("missing list") << QString() << false;
        QTest::newRow("nothing playable") << QStringLiteral("don't\nice cream\n\n12345\n") << true;
    }

    void noWordsBoxComesOverTheSplashAndEndsTheProgram()
    {
        QFETCH(QString, wordList);
        QFETCH(bool, writeList);
        QTemporaryDir folder;
        if (writeList)
            std::ofstream(folder.filePath(QStringLiteral("HangWordList.txt")).toStdString()) << wordList.toStdString();

        std::unique_ptr<ui::HangPersonWindow> mainWindow;
        startup::SplashWindow splash(
            [&] { return startup::openMainWindow(mainWindow, folder.filePath("HangWordList.txt").toStdString()); });
        Recorded recorded;
        ui::setMessageHandler([&](const game::Message& message) {
            recorded.titles.push_back(message.title);
            recorded.splashVisibleDuringBox = splash.isVisible();
            recorded.mainWindowVisibleDuringBox = mainWindow && mainWindow->isVisible();
            return game::Answer::Ok;
        });
        ui::setEndProgramHandler([&] { ++recorded.ends; });

        splash.showCentred();
        for (int i = 0; i < startup::SplashWindow::nooseFrameCount; ++i)
            tick(splash.tmrNoose());
        tick(splash.tmrVisible());

        QCOMPARE(recorded.titles, std::vector<std::string>{"NO WORDS!"});
        QVERIFY(recorded.splashVisibleDuringBox);
        QVERIFY(!recorded.mainWindowVisibleDuringBox);
        QCOMPARE(recorded.ends, 1);
        QVERIFY(!mainWindow->isVisible());
        QVERIFY(!splash.tmrVisible()->isActive());
    }

    void mainWindowShowsCentredWithTheFocusInTheFieldAndTheSplashHides()
    {
        QTemporaryDir folder;
        std::ofstream(folder.filePath(QStringLiteral("HangWordList.txt")).toStdString()) << "pindle\n";
        std::unique_ptr<ui::HangPersonWindow> mainWindow;
        startup::SplashWindow splash(
            [&] { return startup::openMainWindow(mainWindow, folder.filePath("HangWordList.txt").toStdString()); });
        splash.showCentred();
        tick(splash.tmrVisible());

        QVERIFY(mainWindow);
        QVERIFY(mainWindow->isVisible());
        QVERIFY(!splash.isVisible());
        QCOMPARE(mainWindow->game().secretWord(), std::string("PINDLE"));
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // Within a pixel: an odd size cannot sit exactly on the middle.
        QVERIFY((mainWindow->geometry().center() - screen.center()).manhattanLength() <= 1);
        QVERIFY((splash.geometry().center() - screen.center()).manhattanLength() <= 1);
        QVERIFY(QTest::qWaitForWindowActive(mainWindow.get()));
        QCOMPARE(QApplication::focusWidget(), mainWindow->findChild<QLineEdit*>(QStringLiteral("txtGuess")));
    }
};

QTEST_MAIN(HandOverTest)
#include "hand_over_test.moc"
