#include "startup/command_line.h"
#include "startup/main_window_opener.h"
#include "startup/splash_window.h"
#include "startup/word_list_location.h"
#include "ui/settings.h"
#include "ui/toolkit.h"

#include <QApplication>

#include <filesystem>
#include <memory>

int main(int argc, char* argv[])
{
    // Everything but play is decided from the arguments alone, before any
    // window system is touched: help, the version, usage errors and the
    // word-list check need no display.
    const startup::CommandLine commandLine = startup::commandLineOf(argc, argv);
    if (commandLine.action != startup::CommandLineAction::Play)
        return startup::runWithoutWindow(commandLine);
    if (!startup::namedWordListOpens(commandLine))
        return 2;
    const std::filesystem::path wordListFile =
        startup::chooseWordList(commandLine.file.value_or(std::filesystem::path()), startup::ownWordListPath());

    // Qt sees only the program's name: the options above are the game's own.
    int programNameOnly = argc > 0 ? 1 : 0;
    QApplication application(programNameOnly, argv);
    ui::prepareApplication();

    // Each window is created on first use and lives until the program ends.
    std::unique_ptr<ui::HangPersonWindow> frmHangPerson;
    // A list named on the command line is played whole, whatever level was saved.
    const bool listNamed = commandLine.file.has_value();
    startup::SplashWindow frmSplash([&frmHangPerson, &wordListFile, listNamed] {
        return startup::openMainWindow(
            frmHangPerson,
            {.wordListFile = wordListFile, .level = listNamed ? game::Level::All : ui::savedLevel()});
    });
    frmSplash.showCentred();
    return QApplication::exec();
}
