#include "ui/svg_picture.h"

#include <QIcon>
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

void SvgPicture::prepare()
{
    const qreal ratio = devicePixelRatioF();
    const QSize devicePixels = (QSizeF(size()) * ratio).toSize();
    if (rendered_.size() == devicePixels && qFuzzyCompare(rendered_.devicePixelRatio(), ratio))
        return;
    rendered_ = QPixmap(devicePixels);
    rendered_.setDevicePixelRatio(ratio);
    rendered_.fill(Qt::transparent);
    QPainter onPixmap(&rendered_);
    QSvgRenderer(resource_).render(&onPixmap, QRectF(QPointF(0, 0), QSizeF(size())));
}

void SvgPicture::releaseRendered()
{
    rendered_ = QPixmap();
}

void SvgPicture::paintEvent(QPaintEvent*)
{
    prepare();
    QPainter(this).drawPixmap(0, 0, rendered_);
}

}  // namespace ui
