// What the tests of the two exercise windows share: showing a window from the
// main menu, and reading its explanation box.
#pragma once

#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

#include "program.h"

namespace kalvedo::testing {

// Shows `window` with the menu command `command`, does `work` while it is
// shown and then closes it with `close`. Returns whether the window showed.
inline bool WhileShown(QAction* command, QDialog* window, QPushButton* close, const std::function<void()>& work)
{
    bool shown = false;
    WhenModalOpens([&](QWidget* modal) {
        shown = modal == window;
        if (!shown) {
            modal->close();
            return;
        }
        work();
        QTest::mouseClick(close, Qt::LeftButton);
    });
    command->trigger();
    return shown;
}

// The lines of an explanation box, as its text is held.
inline QStringList Lines(const QPlainTextEdit* memo)
{
    return memo->toPlainText().split(QLatin1Char('\n'));
}

} // namespace kalvedo::testing
