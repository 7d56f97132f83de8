#include "platform/shape.h"

#include <QPainter>

namespace kalvedo {

Shape::Shape(const QString& name, Kind kind, QRect bounds, QWidget* parent) : QWidget(parent), kind_(kind)
{
    setObjectName(name);
    setGeometry(bounds);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::SetPen(const QColor& color, int width)
{
    pen_ = color;
    penWidth_ = width;
    update();
}

void Shape::SetBrush(const QColor& color)
{
    brush_ = color;
    update();
}

void Shape::SetLeft(int left)
{
    MoveTo({left, y()});
}

void Shape::SetTop(int top)
{
    MoveTo({x(), top});
}

void Shape::MoveTo(QPoint to)
{
    if (to == pos())
        return;
    const QRect left = geometry();
    move(to);
    emit Repainted(left);
    emit Repainted(geometry());
}

// Drawn like a pen of `width` pixels inside the bounds: a 1-pixel outline
// covers the outermost ring of pixels, a filled 1 × n shape is a solid line.
void Shape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect r = rect();
    if (kind_ == Kind::Rectangle) {
        if (brush_.isValid())
            painter.fillRect(r, brush_);
        if (penWidth_ > 0) {
            const int w = penWidth_;
            painter.fillRect(QRect(r.left(), r.top(), r.width(), w), pen_);
            painter.fillRect(QRect(r.left(), r.bottom() - w + 1, r.width(), w), pen_);
            painter.fillRect(QRect(r.left(), r.top(), w, r.height()), pen_);
            painter.fillRect(QRect(r.right() - w + 1, r.top(), w, r.height()), pen_);
        }
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(penWidth_ > 0 ? QPen(pen_, penWidth_) : QPen(Qt::NoPen));
    painter.setBrush(brush_.isValid() ? QBrush(brush_) : QBrush(Qt::NoBrush));
    painter.drawEllipse(r.adjusted(0, 0, -1, -1));
}

} // namespace kalvedo
