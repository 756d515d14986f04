#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QRect>
#include <QString>
#include <QWidget>

// How the main window's controls look, shared by the window and its board,
// and the changes to them that a screen reader hears.
namespace ui::look {

inline const QColor green(0x00, 0xFF, 0x00);

// The window's texts are set in the game's face (prepareApplication() names
// its stand-in).  Sizes are in pixels (9.75 pt and 8.25 pt at 96 dots per
// inch) so that the text fits its fixed boxes whatever the desktop's dots per inch.
enum class FontSize { Large = 13, Small = 11 };

QFont windowFont(FontSize size, bool bold);

void setColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour);

struct LabelLook {
    FontSize size;
    bool bold;
    Qt::Alignment alignment;
};

// A transparent label in green with a thin dark outline, readable over the
// flames, keeping its box whatever its text.
QLabel* greenLabel(QWidget* parent, const char* name, const QString& text, const QRect& box, LabelLook look);

// Each change is an event a screen reader may speak: only real ones are made.
void showText(QLabel* label, const QString& text);

// Precondition: the control was shown or hidden once on purpose; a child
// left alone shows with its parent whatever isHidden() says before.
void showIf(QWidget* control, bool shown);

void nameFor(QWidget* control, const QString& name);

void describeFor(QWidget* control, const QString& description);

}  // namespace ui::look
