#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <utility>

namespace ui {

// A picture drawn from an SVG resource, stretched to fill the widget.  It is
// rendered at the screen's device pixel ratio, so it stays sharp when the
// desktop scales windows up.  Where the picture is transparent, whatever lies
// behind the widget shows through.
//
// Screen readers see it as a graphic named by its accessible name or, until
// one is set, by its alternative text.  Setting the alternative text wakes no
// accessibility machinery, so a window can name its pictures before it is
// first shown without holding up its first appearance.
class SvgPicture final : public QWidget {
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

    // What the picture shows, in a few words, for screen readers.
    void setAlternativeText(QString text) { alternativeText_ = std::move(text); }
    const QString& alternativeText() const noexcept { return alternativeText_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString resource_;
    QString alternativeText_;
    QPixmap rendered_;  // at size() x devicePixelRatioF(), remade when either changes
};

// Lets screen readers see every SvgPicture as a graphic with its alternative
// text.  Once per program, before a reader asks: prepareApplication() does it.
void installPictureAccessibility();

// The program's icon, Pindle's head on grey, for every window.
QIcon programIcon();

}  // namespace ui
