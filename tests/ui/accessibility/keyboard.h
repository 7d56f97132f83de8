// The keyboard and the names a screen reader reads: keys go where the real
// keyboard sends them, and controls are known by their accessible names.
#pragma once

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QWindow>

#include <functional>

#include "program.h"
#include "ui/explorer/Unit1.h"

namespace kalvedo::testing {

// The name a screen reader reads for `object`.
inline QString AccessibleName(QObject* object)
{
    QAccessibleInterface* i = object ? QAccessible::queryAccessibleInterface(object) : nullptr;
    return i ? i->text(QAccessible::Name) : QString();
}

// What a screen reader names as the place of the keyboard: the control with
// the focus, or the active window when no control has it.
inline QString FocusName()
{
    QWidget* focus = QApplication::focusWidget();
    return AccessibleName(focus ? focus : QApplication::activeWindow());
}

// Presses keys given by their names ("Alt+K Down Return", "Shift+Tab", "-"),
// each delivered as the keyboard delivers it: to the open menu, else to the
// control with the focus, else to the active window. "Alt+F4" is the
// desktop's: it asks the active window to close, as its close box does.
inline void Press(const QString& keys)
{
    for (const QString& name : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (name == QLatin1String("Alt+F4")) {
            if (QWidget* window = QApplication::activeWindow())
                window->windowHandle()->close();
            continue;
        }
        const QKeySequence sequence = QKeySequence::fromString(name);
        QVERIFY2(sequence.count() == 1, qPrintable(QStringLiteral("no key named ") + name));
        const QKeyCombination key = sequence[0];
        QWidget* target = QApplication::activePopupWidget();
        if (!target)
            target = QApplication::focusWidget();
        if (!target)
            target = QApplication::activeWindow();
        QTest::keyClick(target, key.key(), key.keyboardModifiers());
    }
}

// What the desktop does when a window closes: it gives the keyboard back to
// the window below. Offscreen there is no window manager to do it.
inline void DesktopActivates(QWidget* window)
{
    window->activateWindow();
    QTRY_VERIFY(window->isActiveWindow());
}

// Calls `inside` with a window of the program: the main window when
// `command` is empty, otherwise the modal window that the main window's
// menu command or button `command` opens. A window that `inside` leaves
// open is closed by its close box. Returns whether the window was seen.
inline bool InWindow(const QString& command, const std::function<void(QWidget*)>& inside)
{
    if (command.isEmpty()) {
        inside(Kalvedo);
        return true;
    }
    bool seen = false;
    QTimer* watch = WhenModalOpens([&](QWidget* modal) {
        const auto closeBox = qScopeGuard([modal] {
            if (modal->isVisible())
                modal->close();
        });
        seen = true;
        inside(modal);
    });
    if (auto* action = Kalvedo->findChild<QAction*>(command))
        action->trigger();
    else if (auto* button = Kalvedo->findChild<QPushButton*>(command))
        button->click();
    else
        delete watch;
    return seen;
}

} // namespace kalvedo::testing
