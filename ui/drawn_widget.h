#pragma once

#include <QAccessible>
#include <QString>
#include <QWidget>

#include <utility>

namespace ui {

// A widget that draws what it shows itself, a picture or a caption, and
// tells screen readers what that is: in its role, named by its accessible
// name or, until one is set, by its alternative text.  Setting the
// alternative text is a plain assignment that wakes no accessibility
// machinery, so a window can name what it draws before it is first shown
// without holding up its first appearance.
class DrawnWidget : public QWidget {
    Q_OBJECT

public:
    // The first one made tells Qt's accessibility how to read them all; that
    // only puts a function on a list, and a screen reader asks later.
    DrawnWidget(QAccessible::Role role, QWidget* parent);

    QAccessible::Role role() const noexcept { return role_; }

    // What the widget shows, in a few words, for screen readers.
    void setAlternativeText(QString text) { alternativeText_ = std::move(text); }
    const QString& alternativeText() const noexcept { return alternativeText_; }

private:
    QAccessible::Role role_;
    QString alternativeText_;
};

}  // namespace ui
