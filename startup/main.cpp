#include "startup/main_window_opener.h"
#include "startup/splash_window.h"

#include <QApplication>

#include <memory>

int main(int argc, char* argv[])
{
    // The game takes nothing from its command line: Qt sees only the program's name.
    int programNameOnly = argc > 0 ? 1 : 0;
    QApplication application(programNameOnly, argv);
    startup::prepareApplication();
    QApplication::setApplicationName(QStringLiteral("Hang Pindle"));
    QApplication::setApplicationVersion(QStringLiteral(HANG_PINDLE_VERSION_TEXT));
    QGuiApplication::setDesktopFileName(QStringLiteral(HANG_PINDLE_APP_ID));

    // Each window is created on first use and lives until the program ends.
    std::unique_ptr<ui::HangPersonWindow> frmHangPerson;
    startup::SplashWindow frmSplash([&frmHangPerson] { return startup::openMainWindow(frmHangPerson); });
    frmSplash.showCentred();
    return QApplication::exec();
}
