#include "ui/outlined_label.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QRgb>
#include <QStyle>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace ui {

namespace {

struct Offset {
    int dx;
    int dy;
};

// Every offset within `radius` pixels, the radius widened by half a pixel so
// that at one pixel the eight neighbours all count.
std::vector<Offset> disc(int radius)
{
    std::vector<Offset> offsets;
    const double reach = radius + 0.5;
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            if (std::hypot(dx, dy) <= reach)
                offsets.push_back({dx, dy});
        }
    }
    return offsets;
}

// `ink` in the outline's colour wherever a pixel of it lies within `radius`
// pixels of one that `ink` touches at all, and clear elsewhere.  Full
// strength right up to the edge: the pixels next to the glyphs' faintest
// edge are as dark as the rest.
QImage dilated(const QImage& ink, int radius, QColor colour)
{
    const int width = ink.width();
    const int height = ink.height();
    std::vector<std::uint8_t> touched(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(ink.constScanLine(y));
        for (int x = 0; x < width; ++x)
            touched[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] =
                qAlpha(line[x]) > 0 ? 1 : 0;
    }

    QImage outline(ink.size(), QImage::Format_ARGB32_Premultiplied);
    outline.setDevicePixelRatio(ink.devicePixelRatio());
    outline.fill(Qt::transparent);
    const QRgb dark = colour.rgba();
    const std::vector<Offset> offsets = disc(radius);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(outline.scanLine(y));
        for (int x = 0; x < width; ++x) {
            for (const Offset& offset : offsets) {
                const int sx = x + offset.dx;
                const int sy = y + offset.dy;
                if (sx >= 0 && sx < width && sy >= 0 && sy < height &&
                    touched[static_cast<std::size_t>(sy) * static_cast<std::size_t>(width) + static_cast<std::size_t>(sx)]) {
                    line[x] = dark;
                    break;
                }
            }
        }
    }
    return outline;
}

// The flags QLabel draws its plain text with, left to right.
int textFlags(const QLabel& label)
{
    int flags = static_cast<int>(QStyle::visualAlignment(Qt::LeftToRight, label.alignment())) | Qt::TextForceLeftToRight;
    if (label.wordWrap())
        flags |= Qt::TextWordWrap;
    return flags;
}

}  // namespace

QImage glyphCoverage(const QLabel& label, qreal ratio)
{
    QImage coverage((QSizeF(label.size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    coverage.setDevicePixelRatio(ratio);
    coverage.fill(Qt::transparent);
    QPainter painter(&coverage);
    painter.setFont(label.font());
    painter.setPen(Qt::white);
    label.style()->drawItemText(&painter, label.contentsRect(), textFlags(label), label.palette(), true, label.text(),
                                QPalette::NoRole);
    painter.end();
    return coverage;
}

const QColor OutlinedLabel::outlineColour(0x00, 0x00, 0x00);

OutlinedLabel::OutlinedLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

const QImage& OutlinedLabel::outline()
{
    const OutlineKey key{text(), size(), devicePixelRatioF(), font(), textFlags(*this)};
    if (key == outlineKey_)
        return outline_;
    outlineKey_ = key;
    const int radius = std::max(1, static_cast<int>(std::lround(outlineWidth * key.ratio)));
    outline_ = dilated(glyphCoverage(*this, key.ratio), radius, outlineColour);
    return outline_;
}

void OutlinedLabel::paintEvent(QPaintEvent* event)
{
    if (!text().isEmpty()) {
        QPainter painter(this);
        painter.drawImage(QPointF(0, 0), outline());
    }
    QLabel::paintEvent(event);
}

}  // namespace ui
