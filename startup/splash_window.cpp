#include "startup/splash_window.h"

#include "game/version.h"
#include "ui/svg_picture.h"
#include "ui/toolkit.h"
#include "ui/twips.h"

#include <QCloseEvent>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QScreen>
#include <QStyle>
#include <QTimer>

#include <utility>

namespace startup {

namespace {

namespace twips = ui::twips;

// The window's layout, in twips as designed.
constexpr QSize windowSize = twips::size(8910, 7590);
constexpr QRect titleBox = twips::rect(1740, 120, 5415, 735);
constexpr QRect pictureBox = twips::rect(2565, 960, 3720, 3315);
constexpr QRect loadingBox = twips::rect(2610, 4320, 3735, 495);
constexpr QSize nooseSize = twips::size(1560, 2085);

// In the order they are shown: down the left side, along the bottom, up the right.
constexpr std::array<QPoint, SplashWindow::nooseFrameCount> noosePlaces{
    twips::point(255, 480),   twips::point(255, 2760),  twips::point(255, 5040),  twips::point(2535, 5040),
    twips::point(4800, 5040), twips::point(7080, 5040), twips::point(7080, 2760), twips::point(7080, 480),
};

// A rectangle 120 twips in from the top and left edges, 150 from the right and bottom.
constexpr std::array borderLines{
    twips::line(120, 120, 8760, 120),    // top
    twips::line(120, 120, 120, 7440),    // left
    twips::line(120, 7440, 8760, 7440),  // bottom
    twips::line(8760, 120, 8760, 7440),  // right
};
constexpr int borderWidth = 5;  // pixels

const QColor magenta{0xFF, 0x00, 0xFF};

const QString titleText = QString::fromLatin1(game::gameName);
constexpr int titlePointSize = 30;

// The black frame around the window, drawn above every other control.
class BorderLines final : public QWidget {
public:
    explicit BorderLines(QWidget* parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(QPen(palette().color(QPalette::WindowText), borderWidth, Qt::SolidLine, Qt::SquareCap));
        painter.drawLines(borderLines.data(), static_cast<int>(borderLines.size()));
    }
};

QFont captionFont(int pointSize)
{
    return QFont(ui::gameFace(), pointSize);
}

SplashCaption* makeCaption(const QString& objectName, const QString& text, int pointSize, QRect box, QWidget* parent)
{
    auto* caption = new SplashCaption(text, pointSize, parent);
    caption->setObjectName(objectName);
    caption->setGeometry(box);
    return caption;
}

}  // namespace

SplashCaption::SplashCaption(QString text, int pointSize, QWidget* parent)
    : DrawnWidget(QAccessible::StaticText, parent), text_(std::move(text)), pointSize_(pointSize)
{
    setAlternativeText(text_);
}

void SplashCaption::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(captionFont(pointSize_));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), Qt::AlignHCenter | Qt::AlignTop, text_);
}

SplashWindow::SplashWindow(MainWindowOpener openMainWindow, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , openMainWindow_(std::move(openMainWindow))
    // Measuring the title on a second thread loads what all threads share,
    // fontconfig's configuration and Qt's font database, while the window is
    // made and mapped.  Qt keeps each thread's fonts apart, so the first
    // paint still opens the face for itself, but finds the rest loaded: the
    // launch benchmark sees the splash drawn sooner with the thread.
    , titleFontLookedUp_(std::async(std::launch::async, [] {
        static_cast<void>(QFontMetrics(captionFont(titlePointSize)).horizontalAdvance(titleText));
    }))
{
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(ui::gameTitle());
    setWindowIcon(ui::programIcon());
    setFixedSize(windowSize);

    QPalette colours = palette();
    colours.setColor(QPalette::Window, magenta);
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
    setAutoFillBackground(true);

    // Created back to front, which is their stacking order.
    image1_ = new ui::SvgPicture(QStringLiteral(":/pindle.svg"), this);
    image1_->setObjectName(QStringLiteral("Image1"));
    image1_->setGeometry(pictureBox);
    image1_->setAlternativeText(QCoreApplication::translate("SplashWindow", "Pindle, grinning"));

    makeCaption(QStringLiteral("Label1"), titleText, titlePointSize, titleBox, this);

    for (std::size_t i = 0; i < noose_.size(); ++i) {
        auto* frame = new ui::SvgPicture(QStringLiteral(":/noose.svg"), this);
        frame->setObjectName(QStringLiteral("Noose%1").arg(i));
        frame->setGeometry(QRect(noosePlaces[i], nooseSize));
        frame->setAlternativeText(QCoreApplication::translate("SplashWindow", "Noose"));
        frame->hide();
        noose_[i] = frame;
    }

    lblLoading_ = makeCaption(QStringLiteral("lblLoading"), QCoreApplication::translate("SplashWindow", "LOADING......"), 18, loadingBox, this);
    lblLoading_->setAlternativeText(QCoreApplication::translate("SplashWindow", "Loading"));
    lblLoading_->hide();

    auto* border = new BorderLines(this);
    border->setObjectName(QStringLiteral("linBorder"));
    border->setGeometry(rect());

    tmrNoose_ = new QTimer(this);
    tmrNoose_->setObjectName(QStringLiteral("tmrNoose"));
    tmrNoose_->setInterval(nooseIntervalMs);
    // A coarse timer may fire up to 5 % early; the timeline is to the millisecond.
    tmrNoose_->setTimerType(Qt::PreciseTimer);
    connect(tmrNoose_, &QTimer::timeout, this, &SplashWindow::tmrNoose_Timer);

    tmrVisible_ = new QTimer(this);
    tmrVisible_->setObjectName(QStringLiteral("tmrVisible"));
    tmrVisible_->setInterval(handOverDelayMs);
    tmrVisible_->setTimerType(Qt::PreciseTimer);
    connect(tmrVisible_, &QTimer::timeout, this, &SplashWindow::tmrVisible_Timer);

    Form_Load();
}

void SplashWindow::Form_Load()
{
    frameIndex_ = -1;
    tmrNoose_->start();
    tmrVisible_->start();
}

void SplashWindow::showCentred()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen->availableGeometry()));
    show();
    // Drawn while the window system maps the window, at the window's
    // density: the first paint only copies Pindle.
    image1_->prepare();
}

void SplashWindow::tmrNoose_Timer()
{
    ++frameIndex_;
    if (frameIndex_ == nooseFrameCount - 1) {
        lblLoading_->show();
        tmrNoose_->stop();
    }
    noose_.at(static_cast<std::size_t>(frameIndex_))->show();
}

void SplashWindow::tmrVisible_Timer()
{
    // Stopped before the main window loads, not after: timers go on firing
    // while a modal box is open, and a "NO WORDS!" box left open for four
    // seconds must not start a second hand-over.
    tmrVisible_->stop();
    if (!openMainWindow_())
        return;
    // Gone for good: hidden, a window keeps its native window and the
    // backing store it is painted into, under X a shared-memory buffer of its
    // whole size.  Destroying the native window frees both.
    hide();
    destroy();
    // Its pictures, drawn ahead for the four seconds it shows, would stay in
    // memory for the whole run.
    image1_->releaseRendered();
    for (QWidget* frame : noose_)
        static_cast<ui::SvgPicture*>(frame)->releaseRendered();
}

void SplashWindow::closeEvent(QCloseEvent* event)
{
    // Closed before the hand-over: its timers go with it, so the main window
    // never comes, and with no window left the program ends.
    tmrNoose_->stop();
    tmrVisible_->stop();
    event->accept();
}

}  // namespace startup
