#include "platform/accessible.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QHash>
#include <QWidget>

namespace kalvedo {

namespace {

// Qt asks every installed factory about every object it builds an interface
// for, once per class of its ancestry; a hash lookup keeps that question
// cheap for the many controls that keep Qt's own interface.
QHash<const QObject*, QAccessible::Role>& Roles()
{
    static auto* roles = new QHash<const QObject*, QAccessible::Role>; // outlives every widget
    return *roles;
}

QAccessibleInterface* RoleFactory(const QString&, QObject* object)
{
    const auto found = Roles().constFind(object);
    if (found == Roles().cend())
        return nullptr; // Qt's own interface
    return new QAccessibleWidget(static_cast<QWidget*>(object), *found);
}

void SetRole(QWidget* widget, QAccessible::Role role)
{
    static const bool installed = [] {
        QAccessible::installFactory(RoleFactory);
        return true;
    }();
    (void)installed;
    Roles().insert(widget, role);
    QObject::connect(widget, &QObject::destroyed, [](QObject* gone) { Roles().remove(gone); });
}

// The notification of one widget. Qt's bridge to AT-SPI tells screen
// readers that it came up (state "showing"); Orca then says its name.
class Notification : public QWidget {
public:
    static constexpr const char* kName = "kalvedoNotification";

    explicit Notification(QWidget* from) : QWidget(from)
    {
        setObjectName(QLatin1String(kName));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 0, 0);
        SetRole(this, QAccessible::Notification);
        hide();
        from->window()->installEventFilter(this);
    }

    void Show(const QString& text)
    {
        hide();
        setAccessibleName(text);
        show();
    }

protected:
    // Were it left up, it would come up again with its window and repeat an
    // old text.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window() && event->type() == QEvent::Hide)
            hide();
        return false;
    }
};

} // namespace

void SetPictureRole(QWidget* widget)
{
    SetRole(widget, QAccessible::Graphic);
}

void Announce(QWidget* from, const QString& text)
{
    if (!from->window()->isVisible())
        return;
    // The name is the notification's alone; the class has no meta-object.
    auto* notification = static_cast<Notification*>(
        from->findChild<QWidget*>(QLatin1String(Notification::kName), Qt::FindDirectChildrenOnly));
    if (!notification)
        notification = new Notification(from);
    notification->Show(text);
}

} // namespace kalvedo
