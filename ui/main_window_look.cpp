/*
 * Builds the look of the main window's controls: fonts in the game's face at fixed pixel sizes,
 * palette colours and green outlined labels. The show, name and describe helpers set a property
 * only when its value differs, so a screen reader hears only real changes.
 */
#include "ui/main_window_look.h"

#include "ui/outlined_label.h"
#include "ui/toolkit.h"

namespace ui::look {

QFont windowFont(FontSize size, bool bold)
{
    QFont font(gameFace());
    // The enum's value is the pixel size: Large gives 13 pixels.
    font.setPixelSize(static_cast<int>(size));
    font.setBold(bold);
    return font;
}

void setColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    // The widget's palette is read, changed and set back whole.
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

QLabel* greenLabel(QWidget* parent, const char* name, const QString& text, const QRect& box, LabelLook look)
{
    auto* label = new OutlinedLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(box);
    label->setFont(windowFont(look.size, look.bold));
    // The caller's horizontal alignment is kept; the text always sits at the top of its fixed box.
    label->setAlignment(look.alignment | Qt::AlignTop);
    setColour(label, QPalette::WindowText, green);
    return label;
}

void showText(QLabel* label, const QString& text)
{
    if (label->text() != text)
        label->setText(text);
}

void showIf(QWidget* control, bool shown)
{
    // Equal means the state is wrong: a hidden control asked to show calls setVisible(true); one
    // already visible is left alone.
    if (control->isHidden() == shown)
        control->setVisible(shown);
}

void nameFor(QWidget* control, const QString& name)
{
    if (control->accessibleName() != name)
        control->setAccessibleName(name);
}

void describeFor(QWidget* control, const QString& description)
{
    if (control->accessibleDescription() != description)
        control->setAccessibleDescription(description);
}

}  // namespace ui::look
