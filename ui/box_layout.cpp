#include "ui/box_layout.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QRect>
#include <QScreen>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "ui/twips.h"

namespace ui {

namespace {

// A run of blanks in a line, [begin, end): where the line may break.
struct Gap {
    qsizetype begin;
    qsizetype end;
};

std::vector<Gap> gapsIn(const QString& line)
{
    std::vector<Gap> gaps;
    for (qsizetype at = 0; at < line.size();) {
        if (line[at] != QLatin1Char(' ')) {
            ++at;
            continue;
        }
        const qsizetype begin = at;
        while (at < line.size() && line[at] == QLatin1Char(' '))
            ++at;
        gaps.push_back({begin, at});
    }
    return gaps;
}

// Fills each line with as many words as fit in `width`.
QStringList greedyLines(const QString& line, const std::vector<Gap>& gaps, const QFontMetrics& metrics, int width)
{
    QStringList lines;
    qsizetype start = 0;
    for (;;) {
        const QString rest = line.mid(start);
        const Gap* breakAt = nullptr;
        if (metrics.horizontalAdvance(rest) > width) {
            for (const Gap& gap : gaps) {
                if (gap.begin <= start)
                    continue;
                // The first gap always counts: a word too wide for any line stands alone.
                if (breakAt != nullptr && metrics.horizontalAdvance(line.mid(start, gap.begin - start)) > width)
                    break;
                breakAt = &gap;
            }
        }
        if (breakAt == nullptr) {
            lines << rest;
            return lines;
        }
        lines << line.mid(start, breakAt->begin - start);
        start = breakAt->end;
    }
}

// The prompt's own line breaks, CR LF, and those `room` asks for; blanks
// that do not break a line never break one, whatever the box would like.
QString promptAsShown(const QString& prompt, const QFontMetrics& metrics, int room)
{
    QStringList shown;
    for (const QString& line : prompt.split(QStringLiteral("\r\n")))
        shown << wrappedLine(line, metrics, room);
    QString text = shown.join(QLatin1Char('\n'));
    text.replace(QLatin1Char(' '), QChar::Nbsp);
    return text;
}

// How much wider the box is than its prompt's longest line: its margins, its
// icon and the gaps between them.
int widthAroundPrompt(const QMessageBox& box, QLabel& promptLabel)
{
    // Wider than any line, so that the prompt's column, not the buttons' row,
    // sets the box's least width.
    constexpr int probe = 100000;
    promptLabel.setMinimumWidth(probe);
    const int around = box.layout()->totalMinimumSize().width() - probe;
    promptLabel.setMinimumWidth(0);
    return around;
}

// The box cannot learn the font a window manager draws its title in, nor the
// buttons beside the title.  It leaves room for the title in bold in the
// desktop's title font as Qt knows it (without a desktop theme, Qt's own
// twelve points: larger than the title fonts of common window managers), and
// six line heights for the title bar's window icon and three buttons, each a
// line and a half wide.
int titleRoom(const QString& title)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(title) + 6 * metrics.height();
}

// The height the screen leaves for a box's details field: the screen's
// free height less the rest of the box and a title bar, which the box
// cannot measure: two lines of the title font leave it room.
int roomForDetails(const QMessageBox& box, const QWidget& details, const QTextEdit& field)
{
    const QScreen* screen = box.screen() != nullptr ? box.screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return field.minimumHeight();
    const QFontMetrics title(QFontDatabase::systemFont(QFontDatabase::TitleFont));
    const int aroundField = details.minimumSizeHint().height() - field.minimumHeight();
    const int restOfBox = box.layout()->totalMinimumSize().height() + box.layout()->spacing() + aroundField;
    return screen->availableGeometry().height() - restOfBox - 2 * title.height();
}

}  // namespace

void layOutDetails(QMessageBox& box)
{
    auto* field = box.findChild<QTextEdit*>();
    if (field == nullptr || field->parentWidget() == nullptr || box.layout() == nullptr)
        return;
    const QMargins margins = box.layout()->contentsMargins();
    const int width = twips::toPixels(widestBoxTwips) - margins.left() - margins.right();
    field->setLineWrapMode(QTextEdit::WidgetWidth);
    field->setWordWrapMode(QTextOption::WordWrap);
    field->setMinimumWidth(width);
    const int frames = 2 * field->frameWidth();
    // Measured on a copy: the field lays out its own text a part at a time.
    const std::unique_ptr<QTextDocument> text(field->document()->clone());
    text->setTextWidth(width - frames);
    const int wholeText = static_cast<int>(std::ceil(text->size().height())) + frames;
    const int room = std::max(roomForDetails(box, *field->parentWidget(), *field),
                              field->fontMetrics().lineSpacing() + frames);
    field->setFixedHeight(std::min(wholeText, room));
    // While the box grows, the field passes through narrower widths, where
    // the text is taller and a scroll bar comes; it would stay, and narrow
    // the text that fits without it.  Only a text taller than the room
    // scrolls.
    field->setVerticalScrollBarPolicy(wholeText <= room ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
}

QStringList wrappedLine(const QString& line, const QFontMetrics& metrics, int room)
{
    const std::vector<Gap> gaps = gapsIn(line);
    const QStringList fewest = greedyLines(line, gaps, metrics, room);
    if (fewest.size() == 1)
        return fewest;
    // The narrowest width that needs no more lines: fewer lines never come
    // from a narrower width, so a binary search finds it.
    int narrow = 0;
    int wide = room;
    while (wide - narrow > 1) {
        const int middle = narrow + (wide - narrow) / 2;
        if (greedyLines(line, gaps, metrics, middle).size() <= fewest.size())
            wide = middle;
        else
            narrow = middle;
    }
    return greedyLines(line, gaps, metrics, wide);
}

void layOutBox(QMessageBox& box, const QString& prompt)
{
    // Polished first: the style may give the prompt its own font.
    box.ensurePolished();
    const int widest = twips::toPixels(widestBoxTwips);
    auto* promptLabel = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (promptLabel == nullptr || box.layout() == nullptr) {
        // Not a box as Qt 6 builds it: its lines at least fit the widest box.
        box.setText(promptAsShown(prompt, box.fontMetrics(), widest));
        return;
    }
    const int around = widthAroundPrompt(box, *promptLabel);
    const QFontMetrics metrics = promptLabel->fontMetrics();
    const QString shown = promptAsShown(prompt, metrics, widest - around);
    box.setText(shown);
    // A box wider than half the screen turns on the prompt's own word wrap
    // and may squeeze it: its least width keeps every line whole.
    const int linesWidth = metrics.boundingRect(QRect(0, 0, widest, widest), Qt::AlignLeft, shown).width();
    promptLabel->setMinimumWidth(std::max(linesWidth, std::min(titleRoom(box.windowTitle()), widest) - around));
}

}  // namespace ui
