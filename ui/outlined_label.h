#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QSize>
#include <QString>

namespace ui {

// A label whose glyphs carry a thin dark outline, so that a light caption
// stays readable over a busy picture such as the flames.  The glyphs
// themselves are QLabel's own, drawn on top of the outline exactly as a plain
// label draws them; text, font, colour, place, size and what a screen reader
// hears are all QLabel's.  The label paints no background: what lies behind
// it shows through everywhere but under the glyphs and their outline.
class OutlinedLabel final : public QLabel {
public:
    explicit OutlinedLabel(const QString& text, QWidget* parent = nullptr);

    // Every pixel within this distance of a pixel the glyphs touch is the
    // outline's colour, at full strength: one logical pixel, however many
    // screen pixels that is.
    static constexpr qreal outlineWidth = 1.0;
    static const QColor outlineColour;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // What the outline was last drawn for; it is drawn again when any of it changes.
    struct OutlineKey {
        QString text;
        QSize size;
        qreal ratio = 0;
        QFont font;
        int flags = 0;

        friend bool operator==(const OutlineKey&, const OutlineKey&) = default;
    };

    const QImage& outline();

    OutlineKey outlineKey_;
    QImage outline_;  // at size() x devicePixelRatioF()
};

// The label's plain text alone, white on clear, laid out as QLabel lays it
// out, on `ratio` screen pixels per logical pixel: each pixel's alpha is how
// much of that pixel the glyphs cover.
QImage glyphCoverage(const QLabel& label, qreal ratio);

}  // namespace ui
