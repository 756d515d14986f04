#include "ui/svg_picture.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QIcon>
#include <QPainter>
#include <QSvgRenderer>

namespace ui {

namespace {

class AccessiblePicture final : public QAccessibleWidget {
public:
    explicit AccessiblePicture(SvgPicture* picture) : QAccessibleWidget(picture, QAccessible::Graphic) {}

    QString text(QAccessible::Text kind) const override
    {
        QString said = QAccessibleWidget::text(kind);
        if (kind == QAccessible::Name && said.isEmpty())
            said = static_cast<const SvgPicture*>(widget())->alternativeText();
        return said;
    }
};

QAccessibleInterface* accessiblePicture(const QString& className, QObject* object)
{
    if (className == QLatin1String(SvgPicture::staticMetaObject.className()))
        return new AccessiblePicture(static_cast<SvgPicture*>(object));
    return nullptr;
}

}  // namespace

SvgPicture::SvgPicture(const QString& resource, QWidget* parent)
    : QWidget(parent)
    , resource_(resource)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void installPictureAccessibility()
{
    // Only puts the factory on a list: the accessibility bridge starts later,
    // when a screen reader first asks.
    QAccessible::installFactory(accessiblePicture);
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

void SvgPicture::paintEvent(QPaintEvent*)
{
    prepare();
    QPainter(this).drawPixmap(0, 0, rendered_);
}

}  // namespace ui
