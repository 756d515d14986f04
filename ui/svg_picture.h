#pragma once

#include "ui/drawn_widget.h"

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace ui {

// A picture drawn from an SVG resource, stretched to fill the widget.  It is
// rendered at the screen's device pixel ratio, so it stays sharp when the
// desktop scales windows up.  Where the picture is transparent, whatever lies
// behind the widget shows through.  Screen readers see it as a graphic.
class SvgPicture final : public DrawnWidget {
    Q_OBJECT

public:
    // Reads nothing yet: the picture is parsed when it is first drawn or
    // measured, so creating a window full of pictures stays cheap.
    SvgPicture(const QString& resource, QWidget* parent);

    // The picture's own size in pixels, from its width and height attributes.
    QSize naturalSize() const;

    // Draws the picture, at its size and the screen's density, ahead of its
    // first paint; painting then only copies it.  Drawn again when either changes.
    void prepare();

    // Lets go of the drawn picture, for a widget that stays but will not be
    // seen again soon: a later paint draws it anew.
    void releaseRendered();

    // For a large picture that is seldom painted again once shown: the
    // picture drawn ahead serves its first paint only, and each later paint
    // draws just the part it needs, so the whole is not kept in memory.
    void keepRenderedForFirstPaintOnly();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The picture drawn on a transparent pixmap of area's size, at the
    // screen's density; area is in the widget's coordinates.
    QPixmap renderedPart(const QRect& area) const;

    QString resource_;
    QPixmap rendered_;  // at size() x devicePixelRatioF(), remade when either changes
    bool keepsRendered_ = true;
};

// The program's icon, Pindle's head on grey, for every window.
QIcon programIcon();

}  // namespace ui
