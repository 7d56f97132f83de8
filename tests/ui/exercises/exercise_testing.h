// What the tests of the two exercise windows share: showing a window from the
// main menu, and watching for message boxes.
#pragma once

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <vector>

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

// Answers "OK" to every message box that opens while it lives and keeps
// what each one said.
class MessageBoxes {
public:
    MessageBoxes()
    {
        timer_.setInterval(1);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            seen.push_back({box->windowTitle(), box->text(), box->icon(), {}});
            box->buttons().value(0)->click();
        });
        timer_.start();
    }

    std::vector<SeenBox> seen;

private:
    QTimer timer_;
};

// The lines of an explanation box, as its text is held.
inline QStringList Lines(const QPlainTextEdit* memo)
{
    return memo->toPlainText().split(QLatin1Char('\n'));
}

} // namespace kalvedo::testing
