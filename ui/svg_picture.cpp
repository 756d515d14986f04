#include "ui/svg_picture.h"

#include <QPainter>
#include <QSvgRenderer>

namespace ui {

SvgPicture::SvgPicture(const QString& resource, QWidget* parent)
    : QWidget(parent)
    , resource_(resource)
    , naturalSize_(QSvgRenderer(resource).defaultSize())
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(naturalSize_);
}

void SvgPicture::paintEvent(QPaintEvent*)
{
    const qreal ratio = devicePixelRatioF();
    const QSize devicePixels = (QSizeF(size()) * ratio).toSize();
    if (rendered_.size() != devicePixels || !qFuzzyCompare(rendered_.devicePixelRatio(), ratio)) {
        rendered_ = QPixmap(devicePixels);
        rendered_.setDevicePixelRatio(ratio);
        rendered_.fill(Qt::transparent);
        QPainter onPixmap(&rendered_);
        QSvgRenderer(resource_).render(&onPixmap, QRectF(QPointF(0, 0), QSizeF(size())));
    }
    QPainter(this).drawPixmap(0, 0, rendered_);
}

}  // namespace ui
