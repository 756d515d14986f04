#pragma once

#include <QLine>
#include <QPoint>
#include <QRect>
#include <QSize>

// The windows are laid out in twips, 1/1440 inch: 15 to the pixel at 96
// dots per inch.  Every position is converted here, rounded to the nearest
// pixel, at compile time where the twips are constants.
namespace ui::twips {

inline constexpr int perPixel = 15;

constexpr int toPixels(int twips) noexcept
{
    return (twips + perPixel / 2) / perPixel;
}

constexpr QPoint point(int left, int top) noexcept
{
    return {toPixels(left), toPixels(top)};
}

constexpr QSize size(int width, int height) noexcept
{
    return {toPixels(width), toPixels(height)};
}

constexpr QRect rect(int left, int top, int width, int height) noexcept
{
    return {point(left, top), size(width, height)};
}

constexpr QLine line(int x1, int y1, int x2, int y2) noexcept
{
    return {point(x1, y1), point(x2, y2)};
}

}  // namespace ui::twips
