// The yardstick for the game's launch: the least a Qt Widgets program can do
// to put a frameless window of the splash's size on screen.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setFixedSize(594, 506);
    window.show();
    return QApplication::exec();
}
