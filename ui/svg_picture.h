#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

namespace ui {

// A picture drawn from an SVG resource, stretched to fill the widget.  It is
// rendered at the screen's device pixel ratio, so it stays sharp when the
// desktop scales windows up.  Where the picture is transparent, whatever lies
// behind the widget shows through.
class SvgPicture final : public QWidget {
public:
    SvgPicture(const QString& resource, QWidget* parent);

    // The picture's own size in pixels, from its width and height attributes.
    QSize naturalSize() const { return naturalSize_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString resource_;
    QSize naturalSize_;
    QPixmap rendered_;  // at size() x devicePixelRatioF(), remade when either changes
};

}  // namespace ui
