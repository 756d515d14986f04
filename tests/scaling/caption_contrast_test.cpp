// The green captions over the flames, read back from a real X screen: each
// caption's glyph colour against the pixels right around its glyphs reaches
// the 4.5:1 contrast ratio WCAG 2 asks of text.  CTest runs it on a desktop
// of its own (on_desktop.py) at scale 1, 1.5 and 2.
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QPoint>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "ui/outlined_label.h"
#include "window_fixture.h"

namespace {

// WCAG 2: the relative luminance of an sRGB colour, 0 for black to 1 for white.
double relativeLuminance(QRgb colour)
{
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) + 0.0722 * linear(qBlue(colour));
}

// 1 to 21, whichever of the two is lighter.
double contrastRatio(double luminance, double otherLuminance)
{
    return (std::max(luminance, otherLuminance) + 0.05) / (std::min(luminance, otherLuminance) + 0.05);
}

constexpr double wantedRatio = 4.5;

struct CaptionContrast {
    int glyphPixels = 0;        // screen pixels the glyphs cover wholly
    double drawnAsLaidOut = 0;  // the share of those that show exactly the caption's colour
    int ringPixels = 0;         // pixels the glyphs do not touch, next to one they touch
    double ratio = 0;           // the caption's colour against the ring's median luminance
    double ringReaching = 0;    // the share of ring pixels that reach the wanted ratio
    double weakest = 0;         // the lowest ratio of any ring pixel
};

// The glyphs are laid out as the label lays them out, so the test knows which
// screen pixels they touch without guessing from colours: an anti-aliased
// edge pixel, part glyph and part background, is the glyph's, and the ring
// is every pixel the glyphs leave untouched next to one they touch.
CaptionContrast measure(const QLabel& label, const QImage& screen, qreal ratio)
{
    const QImage coverage = ui::glyphCoverage(label, ratio);
    const QPoint origin = (QPointF(label.mapToGlobal(QPoint(0, 0))) * ratio).toPoint();
    const QRgb colour = label.palette().color(QPalette::WindowText).rgb();
    const double glyphLuminance = relativeLuminance(colour);
    const auto covered = [&coverage](int x, int y) { return coverage.valid(x, y) ? qAlpha(coverage.pixel(x, y)) : 0; };
    const auto touchesGlyph = [&covered](int x, int y) {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (covered(x + dx, y + dy) > 0)
                    return true;
            }
        }
        return false;
    };

    CaptionContrast result;
    int drawn = 0;
    std::vector<double> ring;
    for (int y = -1; y <= coverage.height(); ++y) {
        for (int x = -1; x <= coverage.width(); ++x) {
            const QPoint onScreen = origin + QPoint(x, y);
            if (!screen.valid(onScreen))
                continue;
            const int alpha = covered(x, y);
            if (alpha == 255) {
                ++result.glyphPixels;
                drawn += screen.pixel(onScreen) == colour ? 1 : 0;
            } else if (alpha == 0 && touchesGlyph(x, y)) {
                ring.push_back(relativeLuminance(screen.pixel(onScreen)));
            }
        }
    }
    if (result.glyphPixels == 0 || ring.empty())
        return result;
    result.drawnAsLaidOut = static_cast<double>(drawn) / result.glyphPixels;
    result.ringPixels = static_cast<int>(ring.size());
    std::sort(ring.begin(), ring.end());
    result.ratio = contrastRatio(glyphLuminance, ring[ring.size() / 2]);
    int reaching = 0;
    result.weakest = contrastRatio(glyphLuminance, ring.front());
    for (const double luminance : ring) {
        const double pixelRatio = contrastRatio(glyphLuminance, luminance);
        reaching += pixelRatio >= wantedRatio ? 1 : 0;
        result.weakest = std::min(result.weakest, pixelRatio);
    }
    result.ringReaching = static_cast<double>(reaching) / static_cast<double>(ring.size());
    return result;
}

class CaptionContrastTest : public WindowTest {};

TEST_F(CaptionContrastTest, EveryCaptionStandsOutFromWhatLiesRightAroundItsGlyphs)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "run on a real X server: on_desktop.py";
    open("kiwi\n");
    // Five wrong letters: the guessed letters are a caption too.
    for (const char* letter : {"a", "b", "c", "d", "e"})
        guess(QString::fromLatin1(letter));
    QTest::qWait(500);  // the window manager and the X server have drawn it all

    QScreen* screen = window->screen();
    const qreal ratio = screen->devicePixelRatio();
    const QImage shown = screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), (QSizeF(screen->geometry().size()) * ratio).toSize());

    for (const char* name : {"lblGuess", "lblEnter", "lblParts", "lblWrongGuess", "lblWrong"}) {
        SCOPED_TRACE(name);
        const CaptionContrast contrast = measure(*control<QLabel>(name), shown, ratio);
        std::printf("%-14s at scale %.3g: %5.2f:1 against the median of %d ring pixels; %5.1f%% reach %.1f:1, "
                    "the weakest %.2f:1\n",
                    name, ratio, contrast.ratio, contrast.ringPixels, 100 * contrast.ringReaching, wantedRatio,
                    contrast.weakest);
        RecordProperty(std::string(name) + "_contrast", std::to_string(contrast.ratio));
        ASSERT_GT(contrast.glyphPixels, 0) << "no glyph covers a whole pixel";
        EXPECT_GE(contrast.drawnAsLaidOut, 0.95) << "the glyphs on screen are not where the label lays them out";
        EXPECT_GE(contrast.ratio, wantedRatio);
        EXPECT_GE(contrast.ringReaching, 0.99);
    }
}

}  // namespace
