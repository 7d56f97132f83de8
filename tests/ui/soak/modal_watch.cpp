#include "modal_watch.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QTest>
#include <QTimer>

namespace kalvedo::soak {

QString Describe(const Shown& shown)
{
    return QStringLiteral("[%1: \"%2\", icon %3]").arg(shown.title, shown.text).arg(int(shown.icon));
}

ModalWatch::ModalWatch(std::function<int(int)> pick) : pick_(std::move(pick))
{
    qApp->installEventFilter(this);
}

ModalWatch::~ModalWatch()
{
    qApp->removeEventFilter(this);
}

std::vector<Shown> ModalWatch::Take()
{
    return std::exchange(shown_, {});
}

bool ModalWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Show)
        return false;
    auto* dialog = qobject_cast<QDialog*>(watched);
    if (!dialog || !dialog->isWindow() || !dialog->isModal())
        return false;
    if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
        shown_.push_back({box->windowTitle(), box->text(), box->icon()});
        QTimer::singleShot(0, box, [this, box] { Answer(box); });
    } else {
        shown_.push_back({dialog->objectName(), {}, QMessageBox::NoIcon});
        QTimer::singleShot(0, dialog, [this, dialog] {
            if (windowHandler_)
                windowHandler_(dialog);
            if (dialog->isVisible()) {
                trouble_ = QStringLiteral("window %1 was left open").arg(dialog->objectName());
                dialog->done(0);
            }
        });
    }
    return false;
}

// OK boxes close with their button, Enter or Escape; the exit confirmation
// is answered "No": its button, Escape or its close box.
void ModalWatch::Answer(QMessageBox* box)
{
    const bool confirmation = box->buttons().size() == 2;
    QString way;
    switch (pick_(3)) {
    case 0: {
        QAbstractButton* button = box->buttons().value(0);
        for (QAbstractButton* b : box->buttons())
            if (confirmation && b->text() == QStringLiteral("&No"))
                button = b;
        way = QStringLiteral("its button ") + (button ? button->text() : QStringLiteral("(none)"));
        if (button)
            button->click();
        break;
    }
    case 1:
        way = confirmation ? QStringLiteral("its close box") : QStringLiteral("Enter");
        if (confirmation)
            box->close();
        else
            QTest::keyClick(box, Qt::Key_Return);
        break;
    default:
        way = QStringLiteral("Escape");
        QTest::keyClick(box, Qt::Key_Escape);
        break;
    }
    if (box->isVisible()) {
        trouble_ = QStringLiteral("the box \"%1\" stayed open after %2").arg(box->text(), way);
        box->done(0);
    }
}

} // namespace kalvedo::soak
