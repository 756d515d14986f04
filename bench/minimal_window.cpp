// The yardstick for the game's launch and memory: the least a Qt Widgets
// program can do to put a frameless window of the splash's size on screen.
// With --label it also shows one line of text, and so loads fonts as every
// real window does: the yardstick for memory.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setFixedSize(594, 506);
    QLabel label(QStringLiteral("LOADING......"));
    if (QApplication::arguments().contains(QStringLiteral("--label")))
        label.setParent(&window);
    window.show();
    return QApplication::exec();
}
