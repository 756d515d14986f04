#include "ui/drawn_widget.h"

#include <QAccessibleWidget>

namespace ui {

namespace {

class AccessibleDrawnWidget final : public QAccessibleWidget {
public:
    explicit AccessibleDrawnWidget(DrawnWidget* widget) : QAccessibleWidget(widget, widget->role()) {}

    QString text(QAccessible::Text kind) const override
    {
        QString said = QAccessibleWidget::text(kind);
        if (kind == QAccessible::Name && said.isEmpty())
            said = static_cast<const DrawnWidget*>(widget())->alternativeText();
        return said;
    }
};

// Qt asks with the name of each class from the object's own up to QObject:
// every kind of DrawnWidget is answered at this one.
QAccessibleInterface* accessibleDrawnWidget(const QString& className, QObject* object)
{
    if (className == QLatin1String(DrawnWidget::staticMetaObject.className()))
        return new AccessibleDrawnWidget(static_cast<DrawnWidget*>(object));
    return nullptr;
}

}  // namespace

DrawnWidget::DrawnWidget(QAccessible::Role role, QWidget* parent) : QWidget(parent), role_(role)
{
    static const bool factoryInstalled = (QAccessible::installFactory(accessibleDrawnWidget), true);
    static_cast<void>(factoryInstalled);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

}  // namespace ui
