#pragma once

#include <QPixmap>
#include <QString>

#include <string_view>

// The pictures of the hints: colour emoji in Debian's fonts-noto-color-emoji.
namespace ui {

// The face the pictures are drawn in.
QString pictureFace();

// True when pictureFace() is installed and draws `picture` (UTF-8) as one
// glyph of its own.  Asked at a game's first hint: the font database is
// looked at then, never at launch.
bool canDrawPicture(std::string_view picture);

// `picture` drawn in pictureFace() in a square of `side` pixels (logical),
// sharp at `pixelRatio` device pixels to one; transparent around it.
QPixmap picturePixmap(std::string_view picture, int side, qreal pixelRatio);

}  // namespace ui
