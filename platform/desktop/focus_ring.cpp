#include "platform/desktop/focus_ring.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

#include <cmath>

#include "platform/desktop/device_pixels.h"

namespace kalvedo {

namespace {

// WCAG relative luminance of a colour.
qreal Luminance(const QColor& colour)
{
    auto linear = [](qreal c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

// Black or white, whichever stands out more against `ground`: at least
// 4.5 to 1 whatever the ground.
QColor Against(const QColor& ground)
{
    return Luminance(ground) > 0.179 ? QColor(Qt::black) : QColor(Qt::white);
}

// The colour a control shows inside its edge: its own panel for buttons,
// edit boxes and memo boxes, else what shows through from behind it.
QColor Ground(const QWidget* widget)
{
    if (const auto* area = qobject_cast<const QAbstractScrollArea*>(widget))
        widget = area->viewport();
    if (qobject_cast<const QPushButton*>(widget))
        return widget->palette().color(QPalette::Button);
    if (qobject_cast<const QLineEdit*>(widget))
        return widget->palette().color(QPalette::Base);
    while (!widget->autoFillBackground() && widget->parentWidget() && !widget->isWindow())
        widget = widget->parentWidget();
    return widget->palette().color(widget->backgroundRole());
}

// Lies over the control with the focus, in the same parent and rectangle,
// and paints only the ring; clicks go through it.
class Ring : public QWidget {
public:
    explicit Ring(QWidget* control) : QWidget(control->parentWidget())
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        Follow(control);
    }

    void Follow(QWidget* control)
    {
        const QWidget* parent = control->parentWidget();
        outer_ = Against(parent->palette().color(parent->backgroundRole()));
        inner_ = Against(Ground(control));
        setGeometry(control->geometry());
        raise();
        show();
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const DevicePixels device(painter);
        const QRect outer = device.Rect(rect());
        const int width = device.Thickness(1);
        FillFrame(painter, outer, width, outer_);
        FillFrame(painter, outer.adjusted(width, width, -width, -width), width, inner_);
    }

private:
    QColor outer_;
    QColor inner_;
};

// Moves the ring to whichever control takes the focus, and follows it when
// it moves, changes size or hides.
class FocusRing : public QObject {
public:
    static constexpr char kName[] = "kalvedoFocusRing";

    explicit FocusRing(QObject* parent) : QObject(parent)
    {
        setObjectName(QLatin1String(kName));
        connect(qApp, &QApplication::focusChanged, this, &FocusRing::Move);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            Move(nullptr, control_);
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static bool TakesRing(const QWidget* control)
    {
        return control && !control->isWindow() && control->parentWidget() && control->isVisible() &&
               !qobject_cast<const QMenuBar*>(control);
    }

    void Move(QWidget*, QWidget* now)
    {
        if (control_ && control_ != now)
            control_->removeEventFilter(this);
        control_ = now;
        if (!TakesRing(now)) {
            if (ring_)
                ring_->hide();
            return;
        }
        now->installEventFilter(this);
        if (!ring_)
            ring_ = new Ring(now);
        else if (ring_->parentWidget() != now->parentWidget())
            ring_->setParent(now->parentWidget());
        ring_->Follow(now);
    }

    QPointer<QWidget> control_;
    QPointer<Ring> ring_;
};

} // namespace

void ShowKeyboardFocus()
{
    if (!qApp->findChild<QObject*>(QLatin1String(FocusRing::kName), Qt::FindDirectChildrenOnly))
        new FocusRing(qApp);
}

} // namespace kalvedo
