// A stand-in screen reader: it switches Qt's accessibility on as the desktop
// does when a screen reader starts and hears every event the program sends
// it. It reads the windows through the interfaces of keyboard.h.
#pragma once

#include <QAccessible>

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "keyboard.h"

namespace kalvedo::testing {

// Every object below `node` in the accessible tree, depth first.
inline void Walk(QAccessibleInterface* node, const std::function<void(QAccessibleInterface*)>& visit)
{
    for (int i = 0; i < node->childCount(); ++i) {
        if (QAccessibleInterface* child = node->child(i)) {
            visit(child);
            Walk(child, visit);
        }
    }
}

// What a screen reader reads of `window` as it becomes active, besides the
// window's name and the control with the focus: as Orca 43 reads a dialog's
// labels that label nothing, each name once, of three words or more (a
// shorter one is not read at all) and not part of the window's name, top to
// bottom and then left to right.
inline QStringList LabelsRead(QWidget* window)
{
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window);
    const QString windowName = root->text(QAccessible::Name);
    std::vector<QAccessibleInterface*> labels;
    QStringList names;
    Walk(root, [&](QAccessibleInterface* object) {
        const QString name = object->text(QAccessible::Name);
        if (object->role() != QAccessible::StaticText || object->state().invisible || !object->relations().isEmpty())
            return;
        if (name.split(QLatin1Char(' '), Qt::SkipEmptyParts).size() < 3 || windowName.contains(name) ||
            names.contains(name))
            return;
        names << name;
        labels.push_back(object);
    });
    std::stable_sort(labels.begin(), labels.end(), [](QAccessibleInterface* a, QAccessibleInterface* b) {
        const QRect ra = a->rect();
        const QRect rb = b->rect();
        return ra.y() != rb.y() ? ra.y() < rb.y() : ra.x() < rb.x();
    });
    QStringList read;
    for (QAccessibleInterface* label : labels)
        read << label->text(QAccessible::Name);
    return read;
}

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
