#include "platform/desktop/accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QHash>
#include <QPointer>
#include <QWidget>

namespace kalvedo {

namespace {

// What a widget is to screen readers where Qt's own interface will not do.
struct Presentation {
    QAccessible::Role role;
    bool hidden = false;
    friend bool operator==(const Presentation&, const Presentation&) = default;
};

// A widget in the role it is given; a hidden one is neither visible nor
// showing, so screen readers leave it out.
class Presented : public QAccessibleWidget {
public:
    Presented(QWidget* widget, Presentation presentation)
        : QAccessibleWidget(widget, presentation.role), presentation_(presentation)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (presentation_.hidden)
            state.invisible = true;
        return state;
    }

    const Presentation& presentation() const { return presentation_; }

private:
    Presentation presentation_;
};

// Qt asks every installed factory about every object it builds an interface
// for, once per class of its ancestry; a hash lookup keeps that question
// cheap for the many controls that keep Qt's own interface.
QHash<const QObject*, Presentation>& Presentations()
{
    static auto* presentations = new QHash<const QObject*, Presentation>; // outlives every widget
    return *presentations;
}

QAccessibleInterface* PresentationFactory(const QString&, QObject* object)
{
    const auto found = Presentations().constFind(object);
    if (found == Presentations().cend())
        return nullptr; // Qt's own interface
    return new Presented(static_cast<QWidget*>(object), *found);
}

void Present(QWidget* widget, Presentation presentation)
{
    static const bool installed = [] {
        QAccessible::installFactory(PresentationFactory);
        return true;
    }();
    (void)installed;
    Presentations().insert(widget, presentation);
    QObject::connect(widget, &QObject::destroyed, [](QObject* gone) { Presentations().remove(gone); });
    // Qt keeps the interface it built for a widget: one built before that
    // presents it otherwise (a label's, as its caption was announced) gives
    // way, and the next question builds this one.
    QAccessibleInterface* built = QAccessible::queryAccessibleInterface(widget);
    const auto* presented = dynamic_cast<const Presented*>(built);
    if (built && (!presented || presented->presentation() != presentation))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(built));
}

// The notification of one widget. Qt's bridge to AT-SPI tells screen
// readers that it came up (state "showing"); Orca then says its name. It
// lives in the window that owns all others, the main window: Orca 43 says
// anything in a dialog that has no focus after the dialog's name and all its
// labels, which would bury each short result under the whole window.
class Notification : public QWidget {
public:
    explicit Notification(QWidget* from) : QWidget(Owner(from->window()))
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 0, 0);
        Present(this, {QAccessible::Notification});
        hide();
        from->window()->installEventFilter(this);
        connect(from, &QObject::destroyed, this, &QObject::deleteLater);
    }

    void Show(const QString& text)
    {
        hide();
        setAccessibleName(text);
        show();
    }

protected:
    // Were it left up, it would stay in the main window with an old text
    // after `from`'s window closed.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Hide)
            hide();
        return false;
    }

private:
    static QWidget* Owner(QWidget* window)
    {
        while (window->parentWidget())
            window = window->parentWidget()->window();
        return window;
    }
};

// Each widget's own notification, gone with either.
QHash<const QWidget*, QPointer<Notification>>& Notifications()
{
    static auto* notifications = new QHash<const QWidget*, QPointer<Notification>>; // outlives every widget
    return *notifications;
}

// Where announcements go instead of a notification, if anywhere.
AnnouncementChannel& Channel()
{
    static AnnouncementChannel channel = nullptr;
    return channel;
}

} // namespace

void SetPictureRole(QWidget* widget)
{
    Present(widget, {QAccessible::Graphic});
}

void HideFromScreenReaders(QWidget* widget)
{
    Present(widget, {QAccessible::StaticText, true});
}

void AnnounceThrough(AnnouncementChannel say)
{
    Channel() = say;
}

void Announce(QWidget* from, const QString& text)
{
    // Said only to a screen reader that listens.
    if (!QAccessible::isActive() || !from->isActiveWindow())
        return;
    if (AnnouncementChannel say = Channel()) {
        say(from->window(), text);
        return;
    }
    QPointer<Notification>& notification = Notifications()[from];
    if (!notification) {
        notification = new Notification(from);
        QObject::connect(notification, &QObject::destroyed, [from] { Notifications().remove(from); });
    }
    notification->Show(text);
}

} // namespace kalvedo
