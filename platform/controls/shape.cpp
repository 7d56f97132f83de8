#include "platform/controls/shape.h"

#include <QPainter>

#include <algorithm>

#include "platform/desktop/device_pixels.h"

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
// At any scale the shape is drawn in whole device pixels from its snapped
// corner, its pen as thick on every side and in every shape of its width.
void Shape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const DevicePixels device(painter);
    const QRect r = device.Rect(rect());
    const int w = device.Thickness(penWidth_);
    if (kind_ == Kind::Rectangle) {
        if (brush_.isValid())
            painter.fillRect(r, brush_);
        if (w > 0)
            FillFrame(painter, r, w, pen_);
        return;
    }
    DrawCircle(painter, r, w);
}

// The circle is the disc of pixels whose centres lie within the bounds'
// inscribed circle; its outline is every disc pixel that has a pixel outside
// the disc within `width` steps across or down. The outline is closed and as
// thick as the pen in both directions.
void Shape::DrawCircle(QPainter& painter, QRect r, int width) const
{
    const int n = std::min(r.width(), r.height());
    auto inDisc = [n](int i, int j) {
        const int dx = 2 * i + 1 - n, dy = 2 * j + 1 - n;
        return i >= 0 && j >= 0 && i < n && j < n && dx * dx + dy * dy <= n * n;
    };
    auto onOutline = [&](int i, int j) {
        for (int k = 1; k <= width; ++k)
            if (!inDisc(i - k, j) || !inDisc(i + k, j) || !inDisc(i, j - k) || !inDisc(i, j + k))
                return true;
        return false;
    };
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            if (!inDisc(i, j))
                continue;
            const QColor& colour = width > 0 && onOutline(i, j) ? pen_ : brush_;
            if (colour.isValid())
                painter.fillRect(QRect(r.left() + i, r.top() + j, 1, 1), colour);
        }
}

} // namespace kalvedo
