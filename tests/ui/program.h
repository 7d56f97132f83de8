// What every window test needs: the program's windows created as the
// program creates them, and answers to the modal boxes they open.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

#include "ui/explorer/Unit1.h"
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

// The fixture of a window test: the program's windows, created afresh for
// every test function, with the main window shown. A test class derives
// from it; an init() or cleanup() of its own calls this one's.
class WindowTest : public QObject {
    Q_OBJECT

protected slots:
    void init()
    {
        program_ = std::make_unique<Program>();
        QVERIFY(QTest::qWaitForWindowExposed(Kalvedo));
    }
    void cleanup() { program_.reset(); }

    // Ends the program's windows and creates them anew, as at a new start.
    void RestartProgram()
    {
        program_.reset();
        program_ = std::make_unique<Program>();
    }

private:
    std::unique_ptr<Program> program_;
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

// Answers every message box that opens while it lives, from inside the
// box's modal loop once it is the active window and so takes keys, and
// keeps what each box showed. `answer` must close the box; by default it
// presses "OK". Any other window that opens modally meanwhile is kept as
// "<not a message box>" and closed.
class MessageBoxes {
public:
    using Answer = std::function<void(QMessageBox*)>;

    // Presses the button with the text `button`, such as "OK" or "&No"; an
    // empty text closes the box by its close box.
    static Answer Press(const QString& button)
    {
        return [button](QMessageBox* box) {
            if (!button.isEmpty())
                for (QAbstractButton* b : box->buttons())
                    if (b->text() == button)
                        return b->click();
            box->close();
        };
    }

    explicit MessageBoxes(Answer answer = Press(QStringLiteral("OK")))
        : answer_(std::move(answer)), before_(QApplication::activeModalWidget())
    {
        timer_.setInterval(1);
        QObject::connect(&timer_, &QTimer::timeout, [this] { AnswerOpenBox(); });
        timer_.start();
    }

    std::vector<SeenBox> seen;

private:
    void AnswerOpenBox()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == before_ || modal == answered_ || !modal->isVisible() || !modal->isActiveWindow())
            return;
        answered_ = modal;
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box) {
            seen.push_back({modal->windowTitle(), QStringLiteral("<not a message box>"), QMessageBox::NoIcon, {}});
            modal->close();
            return;
        }
        SeenBox shown{box->windowTitle(), box->text(), box->icon(), {}};
        for (QAbstractButton* b : box->buttons())
            shown.buttons << b->text();
        seen.push_back(shown);
        answer_(box);
    }

    Answer answer_;
    QPointer<QWidget> before_;
    QPointer<QWidget> answered_;
    QTimer timer_;
};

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
