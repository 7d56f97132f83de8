/*
 * Two auto-repeating tool buttons beside a line edit drive a bounded whole number. A click goes
 * through Step, which asks Start for the value to count from, clamps the sum, keeps it in
 * position_ and has WritePosition show it. Because Start rereads the text on each step, a number
 * typed between clicks becomes the new starting point if it lies in range.
 */
#include "platform/up_down.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QToolButton>

#include <algorithm>

namespace kalvedo {

namespace {

QToolButton* MakeArrow(Qt::ArrowType arrow, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

UpDown::UpDown(const QString& name, QLineEdit* associate, int min, int max, QWidget* parent)
    : QWidget(parent), associate_(associate), min_(min), max_(max), up_(MakeArrow(Qt::UpArrow, this)),
      down_(MakeArrow(Qt::DownArrow, this))
{
    setObjectName(name);
    setFocusPolicy(Qt::NoFocus);
    const QRect field = associate_->geometry();
    // QRect::right() is left + width - 1, so adding 1 makes the two touch without overlap. The
    // geometry is in the coordinates of the edit box's parent, so both widgets need the same
    // parent to line up. It is read once, here.
    setGeometry(field.right() + 1, field.top(), 15, field.height());
    up_->setObjectName(name + QStringLiteral("Up"));
    down_->setObjectName(name + QStringLiteral("Down"));
    const int half = height() / 2;
    up_->setGeometry(0, 0, width(), half);
    // The lower arrow takes the odd pixel: a height of 21 splits into 10 and 11.
    down_->setGeometry(0, half, width(), height() - half);
    connect(up_, &QToolButton::clicked, this, [this] { Step(+1); });
    connect(down_, &QToolButton::clicked, this, [this] { Step(-1); });
    WritePosition();
}

int UpDown::Start() const
{
    // Nine digits at most keep toInt within 32 bits. An empty box, a plus sign or a blank fails
    // the match, and position_ is used.
    static const QRegularExpression whole(QStringLiteral("^-?[0-9]{1,9}$"));
    const QString text = associate_->text();
    if (whole.match(text).hasMatch()) {
        const int value = text.toInt();
        if (value >= min_ && value <= max_)
            return value;
    }
    return position_;
}

void UpDown::Step(int delta)
{
    const int start = Start();
    const int next = std::clamp(start + delta, min_, max_);
    position_ = next;
    // With a maximum of 7 and the text 007, a step up gives 7 again, so the text stays 007.
    if (next != start)
        WritePosition();
}

void UpDown::WritePosition()
{
    associate_->setText(QString::number(position_));
}

} // namespace kalvedo
