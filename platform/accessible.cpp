#include "platform/accessible.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace kalvedo {

namespace {

constexpr char kPictureRole[] = "kalvedoPictureRole";

QAccessibleInterface* PictureFactory(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget || !widget->property(kPictureRole).toBool())
        return nullptr; // Qt's own interface
    return new QAccessibleWidget(widget, QAccessible::Graphic);
}

} // namespace

void SetPictureRole(QWidget* widget)
{
    static const bool installed = [] {
        QAccessible::installFactory(PictureFactory);
        return true;
    }();
    (void)installed;
    widget->setProperty(kPictureRole, true);
}

} // namespace kalvedo
