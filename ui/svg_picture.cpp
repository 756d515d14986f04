/*
 * Draws an SVG resource stretched to the widget at the screen's pixel ratio, and builds the
 * program's icon from an SVG. A picture either keeps one full-size pixmap that prepare remakes
 * only when the size or the ratio changes, or, once switched to first-paint-only mode, drops that
 * pixmap after one paint and renders just the exposed area each later time. Each render parses the
 * resource again with a new QSvgRenderer.
 */
#include "ui/svg_picture.h"

#include <QIcon>
#include <QPaintEvent>
#include <QPainter>
#include <QSvgRenderer>

namespace ui {

SvgPicture::SvgPicture(const QString& resource, QWidget* parent)
    : DrawnWidget(QAccessible::Graphic, parent)
    , resource_(resource)
{
}

QSize SvgPicture::naturalSize() const
{
    return QSvgRenderer(resource_).defaultSize();
}

QIcon programIcon()
{
    // Drawn from the SVG here rather than through Qt's SVG icon engine, which
    // is a plugin: loading it would hold up the first window of every run.
    static const QIcon icon = [] {
        QSvgRenderer renderer(QStringLiteral(":/icon.svg"));
        QIcon rendered;
        for (const int scale : {1, 2}) {
            QPixmap pixmap(renderer.defaultSize() * scale);
            pixmap.fill(Qt::transparent);
            QPainter painter(&pixmap);
            renderer.render(&painter);
            painter.end();
            rendered.addPixmap(pixmap);
        }
        return rendered;
    }();
    return icon;
}

QPixmap SvgPicture::renderedPart(const QRect& area) const
{
    const qreal ratio = devicePixelRatioF();
    // The pixmap is sized in device pixels. A 100x50 area at ratio 1.5 gives 150x75, tagged 1.5 so
    // that it paints back at 100x50.
    QPixmap part((QSizeF(area.size()) * ratio).toSize());
    part.setDevicePixelRatio(ratio);
    part.fill(Qt::transparent);
    QPainter onPart(&part);
    // Shifting by the area's corner puts that part of the full picture at the pixmap's origin; the
    // rest of the picture falls outside and is clipped.
    onPart.translate(-area.topLeft());
    QSvgRenderer(resource_).render(&onPart, QRectF(QPointF(0, 0), QSizeF(size())));
    return part;
}

void SvgPicture::prepare()
{
    const qreal ratio = devicePixelRatioF();
    const QSize devicePixels = (QSizeF(size()) * ratio).toSize();
    // Nothing is redrawn when both the pixel size and the ratio already match.
    if (rendered_.size() == devicePixels && qFuzzyCompare(rendered_.devicePixelRatio(), ratio))
        return;
    rendered_ = renderedPart(rect());
}

void SvgPicture::releaseRendered()
{
    rendered_ = QPixmap();
}

void SvgPicture::keepRenderedForFirstPaintOnly()
{
    keepsRendered_ = false;
}

void SvgPicture::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // A pixmap prepared ahead serves the first paint even in first-paint-only mode, and is
    // released straight after it.
    if (keepsRendered_ || !rendered_.isNull()) {
        prepare();
        painter.drawPixmap(0, 0, rendered_);
        if (!keepsRendered_)
            releaseRendered();
        return;
    }
    const QRect area = event->rect();
    painter.drawPixmap(area.topLeft(), renderedPart(area));
}

}  // namespace ui
