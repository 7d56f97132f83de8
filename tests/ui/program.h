// What every window test needs: the program's windows created as the
// program creates them, and answers to the modal boxes they open.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMessageBox>
#include <QString>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

#include "ui/explorer/startup.h"

namespace kalvedo::testing {

// The program's eight windows for the length of one test.
class Program {
public:
    Program() { CreateForms(); }
    ~Program() { DestroyForms(); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
};

// A message box as the pupil saw it.
struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
};

// Answers the next modal window that opens (one that is not open yet) from
// inside its modal loop, once it is the active window and so takes keys:
// `answer` gets the window and must close it. The returned watch ends by
// itself once it has answered; delete it to stop waiting earlier.
inline QTimer* WhenModalOpens(std::function<void(QWidget*)> answer)
{
    QWidget* before = QApplication::activeModalWidget();
    auto* timer = new QTimer(qApp);
    timer->setInterval(1);
    QObject::connect(timer, &QTimer::timeout, [timer, before, answer = std::move(answer)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == before || !modal->isVisible() || !modal->isActiveWindow())
            return;
        timer->stop();
        timer->deleteLater();
        answer(modal);
    });
    timer->start();
    return timer;
}

// Records the next message box and presses its button `press` (its text,
// such as "OK" or "&No"); an empty `press` closes it by its close box.
inline void AnswerMessageBox(std::vector<SeenBox>& seen, const QString& press = QStringLiteral("OK"))
{
    WhenModalOpens([&seen, press](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box) {
            seen.push_back({modal->windowTitle(), QStringLiteral("<not a message box>"), QMessageBox::NoIcon, {}});
            modal->close();
            return;
        }
        SeenBox s{box->windowTitle(), box->text(), box->icon(), {}};
        for (QAbstractButton* b : box->buttons())
            s.buttons << b->text();
        seen.push_back(s);
        if (press.isEmpty()) {
            box->close();
            return;
        }
        for (QAbstractButton* b : box->buttons())
            if (b->text() == press)
                return b->click();
        box->close();
    });
}

// Types `text` key by key into a field that has the focus.
inline void Type(QWidget* field, const QString& text)
{
    QTest::keyClicks(field, text);
}

// Replaces the whole text of a number field the way a pupil does: select it
// all with the mouse and type over it (an empty text: select and Delete).
inline void Retype(QLineEdit* field, const QString& text)
{
    field->setFocus();
    field->selectAll();
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Delete);
    else
        QTest::keyClicks(field, text);
}

// Replaces the whole text of a field by pasting: Shift+Insert inserts the
// clipboard's text without the keystroke filter, letters included.
inline void PasteOver(QLineEdit* field, const QString& text)
{
    QApplication::clipboard()->setText(text);
    field->setFocus();
    field->selectAll();
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Delete);
    else
        QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
}

} // namespace kalvedo::testing
