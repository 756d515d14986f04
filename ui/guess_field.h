#pragma once

#include <QKeySequence>
#include <QLineEdit>
#include <QList>

namespace ui {

// The one-letter entry field.  It tells the window about a mouse press and a
// key press before it acts on them, so the window's handlers can empty it
// first; and it lets the window's menu shortcuts through, which QLineEdit
// would otherwise keep for itself (Ctrl+A selects all, Ctrl+X cuts).
class GuessField final : public QLineEdit {
    Q_OBJECT

public:
    explicit GuessField(QWidget* parent = nullptr);

    void letShortcutsPass(QList<QKeySequence> shortcuts);

Q_SIGNALS:
    void pressed();
    void keyDown(int key, Qt::KeyboardModifiers modifiers);

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QList<QKeySequence> passingShortcuts_;
};

}  // namespace ui
