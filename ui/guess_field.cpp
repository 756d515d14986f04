/*
 * A QLineEdit that emits pressed and keyDown before the base class handles the mouse or key event,
 * and that declines ShortcutOverride for any key sequence in passingShortcuts_, so those keys
 * reach their shortcuts instead of being used for editing.
 */
#include "ui/guess_field.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include <utility>

namespace ui {

GuessField::GuessField(QWidget* parent)
    : QLineEdit(parent)
{
}

void GuessField::letShortcutsPass(QList<QKeySequence> shortcuts)
{
    passingShortcuts_ = std::move(shortcuts);
}

bool GuessField::event(QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* keyEvent = static_cast<QKeyEvent*>(event);
        const QKeySequence pressedKeys(keyEvent->keyCombination());
        for (const QKeySequence& shortcut : std::as_const(passingShortcuts_)) {
            // Only an exact match passes; any other key falls through to QLineEdit's own handling.
            if (shortcut.matches(pressedKeys) == QKeySequence::ExactMatch) {
                // Left unaccepted, the key goes to the shortcut instead of the field.
                event->ignore();
                return true;
            }
        }
    }
    return QLineEdit::event(event);
}

void GuessField::mousePressEvent(QMouseEvent* event)
{
    // Emitted first, so a slot that empties the field runs before the base class moves the cursor.
    Q_EMIT pressed();
    QLineEdit::mousePressEvent(event);
}

void GuessField::keyPressEvent(QKeyEvent* event)
{
    Q_EMIT keyDown(event->key(), event->modifiers());
    QLineEdit::keyPressEvent(event);
}

}  // namespace ui
