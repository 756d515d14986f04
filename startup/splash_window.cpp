#include "startup/splash_window.h"

#include "ui/svg_picture.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QScreen>
#include <QStyle>
#include <QTimer>

#include <utility>

namespace startup {

namespace {

// The window's layout in pixels (twips / 15).
constexpr QSize windowSize{594, 506};
constexpr QRect titleBox{116, 8, 361, 49};
constexpr QRect pictureBox{171, 64, 248, 221};
constexpr QRect loadingBox{174, 288, 249, 33};
constexpr QSize nooseSize{104, 139};

// In the order they are shown: down the left side, along the bottom, up the right.
constexpr std::array<QPoint, SplashWindow::nooseFrameCount> noosePlaces{{
    {17, 32}, {17, 184}, {17, 336}, {169, 336}, {320, 336}, {472, 336}, {472, 184}, {472, 32},
}};

constexpr int borderWidth = 5;
constexpr QLine borderTop{8, 8, 584, 8};
constexpr QLine borderLeft{8, 8, 8, 496};
constexpr QLine borderBottom{8, 496, 584, 496};
constexpr QLine borderRight{584, 8, 584, 496};

const QColor magenta{0xFF, 0x00, 0xFF};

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
        painter.drawLines(std::array{borderTop, borderLeft, borderBottom, borderRight}.data(), 4);
    }
};

class AccessibleCaption final : public QAccessibleWidget {
public:
    explicit AccessibleCaption(SplashCaption* caption) : QAccessibleWidget(caption, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return static_cast<const SplashCaption*>(widget())->spokenText();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* accessibleCaption(const QString& className, QObject* object)
{
    if (className == QLatin1String(SplashCaption::staticMetaObject.className()))
        return new AccessibleCaption(static_cast<SplashCaption*>(object));
    return nullptr;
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
    : QWidget(parent), text_(std::move(text)), pointSize_(pointSize)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Only puts the factory on a list: nothing is named until a screen reader
    // asks, and asking early would start the accessibility bridge before the
    // splash is on screen.
    static const bool factoryInstalled = (QAccessible::installFactory(accessibleCaption), true);
    static_cast<void>(factoryInstalled);
}

void SplashCaption::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(QFont(QStringLiteral("MS Sans Serif"), pointSize_));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), Qt::AlignHCenter | Qt::AlignTop, text_);
}

SplashWindow::SplashWindow(MainWindowOpener openMainWindow, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), openMainWindow_(std::move(openMainWindow))
{
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(QStringLiteral(" Tolly's Hang Pindle"));
    setWindowIcon(ui::programIcon());
    setFixedSize(windowSize);

    QPalette colours = palette();
    colours.setColor(QPalette::Window, magenta);
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
    setAutoFillBackground(true);

    // Created back to front, which is their stacking order.
    auto* image1 = new ui::SvgPicture(QStringLiteral(":/pindle.svg"), this);
    image1->setObjectName(QStringLiteral("Image1"));
    image1->setGeometry(pictureBox);
    image1->setAlternativeText(QStringLiteral("Pindle, grinning"));

    makeCaption(QStringLiteral("Label1"), QStringLiteral("Hang Pindle"), 30, titleBox, this);

    for (std::size_t i = 0; i < noose_.size(); ++i) {
        auto* frame = new ui::SvgPicture(QStringLiteral(":/noose.svg"), this);
        frame->setObjectName(QStringLiteral("Noose%1").arg(i));
        frame->setGeometry(QRect(noosePlaces[i], nooseSize));
        frame->setAlternativeText(QStringLiteral("Noose"));
        frame->hide();
        noose_[i] = frame;
    }

    lblLoading_ = makeCaption(QStringLiteral("lblLoading"), QStringLiteral("LOADING......"), 18, loadingBox, this);
    lblLoading_->setSpokenText(QStringLiteral("Loading"));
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
    hide();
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
