// A stand-in screen reader: it switches Qt's accessibility on as the desktop
// does when a screen reader starts and hears every event the program sends
// it. It reads the windows through the interfaces of keyboard.h.
#pragma once

#include <QAccessible>

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <vector>

#include "keyboard.h"

namespace kalvedo::testing {

class ScreenReader {
public:
    struct Heard {
        QAccessible::Event type;
        QObject* object;
        QString name; // the object's accessible name when the event came
        QAccessible::Role role;
    };

    ScreenReader()
    {
        current_ = this;
        previous_ = QAccessible::installUpdateHandler(&ScreenReader::Hear);
        Platform()->setActive(true);
    }
    ~ScreenReader()
    {
        Platform()->setActive(false);
        QAccessible::installUpdateHandler(previous_);
        current_ = nullptr;
    }
    ScreenReader(const ScreenReader&) = delete;
    ScreenReader& operator=(const ScreenReader&) = delete;

    void Forget() { heard_.clear(); }

    // The names that `object` announced, in order: each change of its name.
    QStringList Announced(const QObject* object) const
    {
        QStringList names;
        for (const Heard& h : heard_)
            if (h.type == QAccessible::NameChanged && h.object == object)
                names << h.name;
        return names;
    }

    // What the program had screen readers say wherever the focus was: the
    // names of its notifications as they came up, in order. A screen reader
    // says every notification that comes up (Orca: "notification" and its
    // name).
    QStringList Said() const
    {
        QStringList names;
        for (const Heard& h : heard_)
            if (h.type == QAccessible::ObjectShow && h.role == QAccessible::Notification)
                names << h.name;
        return names;
    }

    // The names of the controls that took the focus, in order.
    QStringList Focused() const
    {
        QStringList names;
        for (const Heard& h : heard_)
            if (h.type == QAccessible::Focus)
                names << h.name;
        return names;
    }

private:
    static QPlatformAccessibility* Platform()
    {
        return QGuiApplicationPrivate::platformIntegration()->accessibility();
    }

    static void Hear(QAccessibleEvent* event)
    {
        QAccessibleInterface* object = event->accessibleInterface();
        current_->heard_.push_back({event->type(), event->object(),
                                    object ? object->text(QAccessible::Name) : QString(),
                                    object ? object->role() : QAccessible::NoRole});
    }

    static inline ScreenReader* current_ = nullptr;
    QAccessible::UpdateHandler previous_ = nullptr;
    std::vector<Heard> heard_;
};

} // namespace kalvedo::testing
