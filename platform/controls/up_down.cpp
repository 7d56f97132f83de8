#include "platform/controls/up_down.h"

#include <QLineEdit>
#include <QList>
#include <QPalette>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QToolButton>

#include <optional>

#include "core/whole_step.h"
#include "platform/controls/handler.h"

namespace kalvedo {

namespace {

// One palette for all equal palettes. The style keeps a drawn bevel under
// the identity of its palette, and every arrow has a palette of its own:
// shared, the arrows of the same size and state draw their bevel once.
const QPalette& SharedPalette(const QPalette& palette)
{
    static QList<QPalette> known;
    for (const QPalette& p : known)
        if (p == palette)
            return p;
    known.append(palette);
    return known.last();
}

// One arrow of the spinner: a small raised button with a black triangle,
// drawn by hand since the style's arrows vanish at this size.
class ArrowButton : public QToolButton {
public:
    ArrowButton(Qt::ArrowType arrow, QWidget* parent) : QToolButton(parent), up_(arrow == Qt::UpArrow)
    {
        setAutoRepeat(true);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        QStyleOptionButton option;
        option.initFrom(this);
        option.palette = SharedPalette(option.palette);
        option.state |= isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
        painter.drawControl(QStyle::CE_PushButtonBevel, option);
        const QPointF c = QRectF(rect()).center();
        const qreal w = 3, h = up_ ? -1.5 : 1.5;
        const QPointF triangle[] = {{c.x() - w, c.y() - h}, {c.x() + w, c.y() - h}, {c.x(), c.y() + h}};
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(isEnabled() ? Qt::black : Qt::gray);
        painter.drawPolygon(triangle, 3);
    }

private:
    bool up_;
};

QToolButton* MakeArrow(Qt::ArrowType arrow, QWidget* parent)
{
    return new ArrowButton(arrow, parent);
}

} // namespace

UpDown::UpDown(const QString& name, QLineEdit* associate, int min, int max, QWidget* parent)
    : QWidget(parent), associate_(associate), min_(min), max_(max), up_(MakeArrow(Qt::UpArrow, this)),
      down_(MakeArrow(Qt::DownArrow, this))
{
    setObjectName(name);
    setFocusPolicy(Qt::NoFocus);
    const QRect field = associate_->geometry();
    setGeometry(field.right() + 1, field.top(), 15, field.height());
    up_->setObjectName(name + QStringLiteral("Up"));
    down_->setObjectName(name + QStringLiteral("Down"));
    const int half = height() / 2;
    up_->setGeometry(0, 0, width(), half);
    down_->setGeometry(0, half, width(), height() - half);
    connect(up_, &QToolButton::clicked, this, [this] { Step(+1); });
    connect(down_, &QToolButton::clicked, this, [this] { Step(-1); });
    WritePosition();
}

void UpDown::Step(int delta)
{
    Guarded([this, delta] {
        const Extended start = startValue_ ? startValue_() : Extended(position_);
        const std::optional<int> next = WholeStep(start, delta, min_, max_);
        if (!next)
            return;
        position_ = *next;
        WritePosition();
    })();
}

void UpDown::WritePosition()
{
    associate_->setText(QString::number(position_));
}

} // namespace kalvedo
