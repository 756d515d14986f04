// The game on a high-density screen: run with QT_SCALE_FACTOR set (CTest runs
// it at 1.5 and 2).  The layout stays the same in logical pixels; every
// picture, line and frame is drawn on the screen's own pixels.
#include <QApplication>
#include <QColor>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QSvgRenderer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "startup/splash_window.h"
#include "ui/svg_picture.h"
#include "window_fixture.h"
#include "tests/support/event_timeout.h"

namespace {

qreal screenRatio()
{
    return QGuiApplication::primaryScreen()->devicePixelRatio();
}

// The SVG rendered straight onto `pixels` over `area` (its top left part:
// at 1.5 an odd logical size covers half of its last device pixel).
QImage rendered(const QString& resource, QSize pixels, QSizeF area)
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QSvgRenderer(resource).render(&painter, QRectF(QPointF(0, 0), area));
    return image;
}

// Mean difference per channel, 0 to 255, of two images of one size.
double meanDifference(const QImage& a, const QImage& b)
{
    const QImage left = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage right = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    double sum = 0;
    for (int y = 0; y < left.height(); ++y) {
        const auto* l = reinterpret_cast<const QRgb*>(left.constScanLine(y));
        const auto* r = reinterpret_cast<const QRgb*>(right.constScanLine(y));
        for (int x = 0; x < left.width(); ++x) {
            sum += std::abs(qRed(l[x]) - qRed(r[x])) + std::abs(qGreen(l[x]) - qGreen(r[x])) +
                   std::abs(qBlue(l[x]) - qBlue(r[x])) + std::abs(qAlpha(l[x]) - qAlpha(r[x]));
        }
    }
    return sum / (4.0 * left.width() * left.height());
}

struct Picture {
    const char* name;
    QString resource;
};

// A picture drawn from its SVG at the screen's density matches the SVG
// rendered straight at the device size, not the picture rendered at its
// logical size and blown up, which blurs every edge.
void expectDrawnAtDeviceDensity(QWidget* picture, const QString& resource)
{
    const qreal ratio = screenRatio();
    const QSize devicePixels = (QSizeF(picture->size()) * ratio).toSize();
    ASSERT_EQ(picture->grab().size(), devicePixels);
    // The picture alone, without what shows through it.
    QImage drawn(devicePixels, QImage::Format_ARGB32_Premultiplied);
    drawn.setDevicePixelRatio(ratio);
    drawn.fill(Qt::transparent);
    picture->render(&drawn, QPoint(), QRegion(), QWidget::RenderFlags());

    const QImage sharp = rendered(resource, devicePixels, QSizeF(picture->size()) * ratio);
    const QImage blownUp = rendered(resource, picture->size(), picture->size())
                               .scaled(devicePixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const double fromSharp = meanDifference(drawn, sharp);
    const double fromBlownUp = meanDifference(drawn, blownUp);
    EXPECT_LT(fromSharp, 0.05);
    EXPECT_GT(fromBlownUp, 0.2) << "the test cannot tell a sharp picture from a blown-up one";
}

class ScalingTest : public WindowTest {};

TEST_F(ScalingTest, MainWindowPicturesAreDrawnAtTheScreensDensity)
{
    ASSERT_GT(screenRatio(), 1.0) << "run with QT_SCALE_FACTOR above 1";
    open("kiwi\n");
    for (const char* letter : {"a", "b", "c", "d", "e"})
        guess(QString::fromLatin1(letter));
    const Picture pictures[] = {
        {"imgFire", QStringLiteral(":/flames.svg")},
        {"imgBodypart_1", QStringLiteral(":/bodypart1.svg")}, {"imgBodypart_2", QStringLiteral(":/bodypart2.svg")},
        {"imgBodypart_3", QStringLiteral(":/bodypart3.svg")}, {"imgBodypart_4", QStringLiteral(":/bodypart4.svg")},
        {"imgBodypart_5", QStringLiteral(":/bodypart5.svg")},
    };
    for (const Picture& picture : pictures) {
        SCOPED_TRACE(picture.name);
        expectDrawnAtDeviceDensity(control<QWidget>(picture.name), picture.resource);
    }
}

// The run of `colour` pixels met first along a line of device pixels from
// `from`, one step of `step` at a time, within `limit` steps.
int runOf(const QImage& image, QPoint from, QPoint step, QRgb colour, int limit)
{
    QPoint at = from;
    int steps = 0;
    while (steps < limit && image.valid(at) && image.pixel(at) != colour) {
        at += step;
        ++steps;
    }
    int run = 0;
    while (steps < limit && image.valid(at) && image.pixel(at) == colour) {
        at += step;
        ++steps;
        ++run;
    }
    return run;
}

// A line or frame one logical pixel wide covers whole device pixels, never a
// blur of part-covered ones: exactly the scale factor's worth at a whole
// factor; at 1.5, one or two, as Qt snaps each control's edges to the
// screen's pixels where they fall.
bool wholeDevicePixels(int thickness, qreal logicalWidth)
{
    const qreal device = logicalWidth * screenRatio();
    return thickness == std::floor(device) || thickness == std::ceil(device);
}

TEST_F(ScalingTest, GallowsLinesAndSlotFramesAreWholeDevicePixels)
{
    open("kiwi\n");
    const qreal ratio = screenRatio();
    // The whole window, so that each line falls on the screen's pixels as it does on screen.
    const QImage shown = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (const char* name : {"linEnd", "linHang", "linPole", "linBase"}) {
        SCOPED_TRACE(name);
        const QRect line = control<QWidget>(name)->geometry().translated(window->centralWidget()->pos());
        const QPoint across = line.width() == 1 ? QPoint(1, 0) : QPoint(0, 1);
        const QPoint middle = (QPointF(line.center()) * ratio).toPoint();
        const int thickness = runOf(shown, middle - 4 * across, across, qRgb(0, 255, 0), 12);
        EXPECT_TRUE(wholeDevicePixels(thickness, 1)) << thickness << " device pixels";
    }
    for (int index = 1; index <= 4; ++index) {
        SCOPED_TRACE("slot " + std::to_string(index));
        const QImage slot = window->slot(index)->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const int right = slot.width() - 1;
        const int bottom = slot.height() - 1;
        const QPoint middle(right / 2, bottom / 2);
        const QRgb black = qRgb(0, 0, 0);
        const int edges[] = {
            runOf(slot, {0, middle.y()}, {1, 0}, black, 8), runOf(slot, {right, middle.y()}, {-1, 0}, black, 8),
            runOf(slot, {middle.x(), 0}, {0, 1}, black, 8), runOf(slot, {middle.x(), bottom}, {0, -1}, black, 8),
        };
        for (const int thickness : edges)
            EXPECT_TRUE(wholeDevicePixels(thickness, 1)) << thickness << " device pixels";
        EXPECT_EQ(slot.pixel(middle), qRgb(255, 255, 255)) << "a slot is white inside its frame";
    }
}

TEST(SplashScaling, PicturesAndBorderAreDrawnAtTheScreensDensity)
{
    startup::SplashWindow splash([] { return true; });
    splash.tmrNoose()->stop();
    splash.tmrVisible()->stop();
    splash.showCentred();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&splash, test_support::eventTimeoutMs));
    splash.tmrNoose_Timer();
    expectDrawnAtDeviceDensity(splash.findChild<QWidget*>(QStringLiteral("Image1")), QStringLiteral(":/pindle.svg"));
    expectDrawnAtDeviceDensity(splash.Noose(0), QStringLiteral(":/noose.svg"));

    // The border: four lines five logical pixels wide, all alike.
    const QImage shown = splash.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), (QSizeF(splash.size()) * screenRatio()).toSize());
    const QRgb black = qRgb(0, 0, 0);
    const int right = shown.width() - 1;
    const int bottom = shown.height() - 1;
    const int edges[] = {
        runOf(shown, {0, bottom / 2}, {1, 0}, black, 30), runOf(shown, {right, bottom / 2}, {-1, 0}, black, 30),
        runOf(shown, {right / 2, 0}, {0, 1}, black, 30), runOf(shown, {right / 2, bottom}, {0, -1}, black, 30),
    };
    for (const int thickness : edges)
        EXPECT_TRUE(wholeDevicePixels(thickness, 5)) << thickness << " device pixels";
}

TEST(IconScaling, HasPixelsForTheScreen)
{
    const qreal ratio = screenRatio();
    const QPixmap icon = ui::programIcon().pixmap(QSize(41, 46), ratio);
    EXPECT_EQ(icon.devicePixelRatio(), ratio);
    // Within a pixel: the icon keeps its shape when 41 x 1.5 is not whole.
    EXPECT_NEAR(icon.width(), 41 * ratio, 1.0);
    EXPECT_NEAR(icon.height(), 46 * ratio, 1.0);
    // Drawn from the SVG at twice the size, not blown up from the small one.
    const QImage large = ui::programIcon().pixmap(QSize(41, 46), 2.0).toImage();
    ASSERT_EQ(large.size(), QSize(82, 92));
    EXPECT_LT(meanDifference(large, rendered(QStringLiteral(":/icon.svg"), {82, 92}, {82, 92})), 0.05);
}

}  // namespace
