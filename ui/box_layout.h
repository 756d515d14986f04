#pragma once

#include <QString>
#include <QStringList>

#include "ui/main_window_layout.h"

class QFontMetrics;
class QMessageBox;

namespace ui {

// No box is wider than the main window.
inline constexpr int widestBoxTwips = design::clientAreaWidthTwips;

// Gives the box its prompt and its width.  `prompt` breaks its lines at CR LF.
// A line that fits the box stays whole; a longer one breaks at blanks into
// as few lines as fit, as even as those few allow, so that no box is wider
// than the main window.  The box is at least wide enough for a window
// manager to show its whole title.  Call it once the box has its title,
// icon and buttons, before it is shown.
void layOutBox(QMessageBox& box, const QString& prompt);

// The box's details, when it has any: shown, the box is as wide as the main
// window and the details field shows the whole text, wrapped at words, as
// high as the screen leaves room for below the rest of the box; a longer
// text scrolls.  Hidden, they take no room, and the box is as layOutBox()
// made it.  Call it after layOutBox().
void layOutDetails(QMessageBox& box);

// `line` (one line of a prompt, without CR LF) broken at blanks into lines
// no wider than `room` pixels in `metrics`: as few lines as fit, and of those
// the most even, so that a sentence breaks into phrases, not a full line and
// a stub.  The blanks at a break go; a word wider than `room` stands alone.
QStringList wrappedLine(const QString& line, const QFontMetrics& metrics, int room);

}  // namespace ui
