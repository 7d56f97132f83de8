#include "platform/paint_box.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace kalvedo {

namespace {

// Wide enough for the product of two 33-bit coordinate differences.
__extension__ typedef __int128 Wide;

// num / den rounded to the nearest whole number, halves away from zero.
std::int64_t DivRound(Wide num, Wide den)
{
    if (den < 0) {
        num = -num;
        den = -den;
    }
    const Wide q = num >= 0 ? (2 * num + den) / (2 * den) : -((-2 * num + den) / (2 * den));
    return static_cast<std::int64_t>(q);
}

// The first and last position between `from` and `to` (`to` itself
// excluded) that lie within [0, size); first > last when there is none.
std::pair<std::int64_t, std::int64_t> VisibleRange(std::int64_t from, std::int64_t to, std::int64_t size)
{
    if (from < to)
        return {std::max<std::int64_t>(from, 0), std::min(to - 1, size - 1)};
    return {std::max<std::int64_t>(to + 1, 0), std::min(from, size - 1)};
}

} // namespace

PaintBox::PaintBox(const QString& name, QRect bounds, QWidget* parent)
    : QWidget(parent), screen_(bounds.size(), QImage::Format_ARGB32_Premultiplied)
{
    setObjectName(name);
    setGeometry(bounds);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    screen_.fill(Qt::transparent);
}

void PaintBox::MoveTo(std::int32_t x, std::int32_t y)
{
    penX_ = x;
    penY_ = y;
}

// Walks the line's major axis, but only across the pixels that lie in the
// box, so an end point millions of pixels away costs nothing and the visible
// part is exactly the part of the whole line that falls inside.
void PaintBox::LineTo(std::int32_t toX, std::int32_t toY)
{
    const std::int64_t x0 = penX_, y0 = penY_, x1 = toX, y1 = toY;
    const std::int64_t dx = x1 - x0, dy = y1 - y0;
    if (std::llabs(dx) >= std::llabs(dy)) {
        const auto [first, last] = VisibleRange(x0, x1, screen_.width());
        for (std::int64_t x = first; x <= last; ++x)
            Plot(x, y0 + DivRound(Wide{dy} * (x - x0), dx));
    } else {
        const auto [first, last] = VisibleRange(y0, y1, screen_.height());
        for (std::int64_t y = first; y <= last; ++y)
            Plot(x0 + DivRound(Wide{dx} * (y - y0), dy), y);
    }
    penX_ = x1;
    penY_ = y1;
    update();
}

void PaintBox::Plot(std::int64_t x, std::int64_t y)
{
    if (x >= 0 && y >= 0 && x < screen_.width() && y < screen_.height())
        reinterpret_cast<QRgb*>(screen_.scanLine(static_cast<int>(y)))[x] = pen_;
}

void PaintBox::Refresh()
{
    screen_.fill(Qt::transparent);
    repaint();
}

void PaintBox::RepaintArea(QRect area)
{
    const QRect local = area.translated(-pos()).intersected(rect());
    if (local.isEmpty())
        return;
    QPainter painter(&screen_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(local, Qt::transparent);
    update(local);
}

void PaintBox::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.drawImage(event->rect(), screen_, event->rect());
}

} // namespace kalvedo
