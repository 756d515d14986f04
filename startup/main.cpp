#include "startup/command_line.h"
#include "startup/commands_without_window.h"
#include "startup/main_window_opener.h"
#include "startup/no_display.h"
#include "startup/players_session.h"
#include "startup/splash_window.h"
#include "startup/word_list_location.h"
#include "ui/toolkit.h"
#include "ui/translation.h"

#include <QApplication>

#include <filesystem>
#include <memory>
#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

int main(int argc, char* argv[])
{
    ui::loadTranslations();
    // Everything but play is decided from the arguments alone, before any
    // window system is touched: help, the version, usage errors, the
    // word-list check and the statistics need no display.
    const startup::CommandLine commandLine = startup::commandLineOf(argc, argv);
    if (commandLine.action != startup::CommandLineAction::Play)
        return startup::runWithoutWindow(commandLine);
    if (!startup::namedWordListOpens(commandLine))
        return 2;
    const std::filesystem::path wordListFile =
        startup::chooseWordList(commandLine.file.value_or(std::filesystem::path()), startup::ownWordListPath());

#if defined(__GLIBC__)
    // One heap for every thread.  The word list is read on a thread of its
    // own, and Qt's painting and bus have theirs: each would otherwise keep
    // an arena of its own, with its free space, for the whole run.  The game
    // allocates little once it plays, so the threads seldom wait on the lock.
    mallopt(M_ARENA_MAX, 1);
#endif

    // Qt sees only the program's name: the options above are the game's own.
    int programNameOnly = argc > 0 ? 1 : 0;
    startup::exitIfNoDisplayOpens();
    QApplication application(programNameOnly, argv);
    startup::displayOpened();
    ui::prepareApplication();

    // Each window is created on first use and lives until the program ends.
    std::unique_ptr<ui::HangPersonWindow> frmHangPerson;
    // The settings are read at the hand-over, not before the splash shows.
    startup::SplashWindow frmSplash([&frmHangPerson, &wordListFile, &commandLine] {
        session::SessionSetup setup = startup::playersSession(wordListFile, startup::levelToPlay(commandLine),
                                                              startup::topicToPlay(commandLine));
        setup.wordOfTheDayFirst = commandLine.wordOfTheDay;
        return startup::openMainWindow(frmHangPerson, std::move(setup));
    });
    frmSplash.showCentred();
    return QApplication::exec();
}
