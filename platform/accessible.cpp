#include "platform/accessible.h"

#include <QAccessibleWidget>
#include <QSet>
#include <QWidget>

namespace kalvedo {

namespace {

// Qt asks every installed factory about every object it builds an interface
// for, once per class of its ancestry; a set lookup keeps that question
// cheap for the many controls that are not pictures.
QSet<const QObject*>& Pictures()
{
    static auto* pictures = new QSet<const QObject*>; // outlives every widget
    return *pictures;
}

QAccessibleInterface* PictureFactory(const QString&, QObject* object)
{
    if (!Pictures().contains(object))
        return nullptr; // Qt's own interface
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
}

} // namespace

void SetPictureRole(QWidget* widget)
{
    static const bool installed = [] {
        QAccessible::installFactory(PictureFactory);
        return true;
    }();
    (void)installed;
    Pictures().insert(widget);
    QObject::connect(widget, &QObject::destroyed, [](QObject* gone) { Pictures().remove(gone); });
}

} // namespace kalvedo
