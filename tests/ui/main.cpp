// The widget tests need one QApplication for the whole run.  They run
// headless unless QT_QPA_PLATFORM names another platform.
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

#include <gtest/gtest.h>

#include "ui/toolkit.h"
#include "ui/translation.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    // Death tests fork; re-running the program is safe beside Qt's threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The boxes that reveal the word offer its meaning from the dictionary on
    // the machine: the tests find none there unless one of them points
    // WNSEARCHDIR at a dictionary of its own.
    const QTemporaryDir noDictionary;
    qputenv("WNSEARCHDIR", QFile::encodeName(noDictionary.path()));
    // The settings and the record of play the windows write go to folders of
    // the run's own, and none of the player's are read.  A death test's child
    // runs this main again and keeps its parent's folders.
    const QTemporaryDir configHome;
    const QTemporaryDir dataHome;
    if (qEnvironmentVariableIsEmpty("HANG_PINDLE_TEST_FOLDERS")) {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome.path()));
        qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome.path()));
        qputenv("HANG_PINDLE_TEST_FOLDERS", "1");
    }
    // The game's English, whatever language the machine speaks, unless the
    // run names a locale of its own (LANG=de_DE.UTF-8) to test a translation.
    const QByteArray testLocale = qgetenv("HANG_PINDLE_TEST_LOCALE");
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        qunsetenv(name);
    qputenv("LANG", testLocale.isEmpty() ? QByteArray("C.UTF-8") : testLocale);
    ui::loadTranslations();
    QApplication application(argc, argv);
    ui::prepareApplication();
    return RUN_ALL_TESTS();
}
