#include "ui/picture_font.h"

#include <QFont>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QList>
#include <QPainter>
#include <QRawFont>
#include <QRect>
#include <QTextLayout>

#include "ui/toolkit.h"

namespace ui {

namespace {

// Only the picture face: a glyph it lacks must not be taken from another font.
QFont pictureFont()
{
    QFont font(pictureFace());
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

}  // namespace

QString pictureFace()
{
    return QStringLiteral("Noto Color Emoji");
}

bool canDrawPicture(std::string_view picture)
{
    static const bool installed = QFontDatabase::families().contains(pictureFace());
    if (!installed || picture.empty())
        return false;
    // Shaped as it is drawn, a sequence the font knows (a joined family, a
    // skin tone) is one glyph; one it does not know falls apart into several.
    QTextLayout layout(qText(picture), pictureFont());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    if (runs.size() != 1 || runs.front().rawFont().familyName() != pictureFace())
        return false;
    const QList<quint32> glyphs = runs.front().glyphIndexes();
    return glyphs.size() == 1 && glyphs.front() != 0;
}

QPixmap picturePixmap(std::string_view picture, int side, qreal pixelRatio)
{
    QPixmap pixmap(QSize(side, side) * pixelRatio);
    pixmap.setDevicePixelRatio(pixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QFont font = pictureFont();
    // The face's glyphs stand a little higher than its pixel size, and as wide.
    font.setPixelSize(side * 4 / 5);
    painter.setFont(font);
    painter.drawText(QRect(0, 0, side, side), Qt::AlignCenter, qText(picture));
    return pixmap;
}

}  // namespace ui
