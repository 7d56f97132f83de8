#include "platform/desktop/device_pixels.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

#include "core/decimal_text.h"

namespace kalvedo {

DevicePixels::DevicePixels(QPainter& painter)
{
    const QTransform toDevice = painter.deviceTransform();
    ratio_ = toDevice.m11();
    origin_ = QPointF(toDevice.dx(), toDevice.dy());
    painter.setWorldTransform(toDevice.inverted());
}

// In extended precision, rounded halves away from zero, as Qt rounds a
// widget's edges.
std::int64_t DevicePixels::X(std::int64_t x) const
{
    return RoundToIntHalfAway(Extended(origin_.x()) + Extended::FromInt64(x) * Extended(ratio_));
}

std::int64_t DevicePixels::Y(std::int64_t y) const
{
    return RoundToIntHalfAway(Extended(origin_.y()) + Extended::FromInt64(y) * Extended(ratio_));
}

int DevicePixels::Thickness(int logical) const
{
    if (logical <= 0)
        return 0;
    // The tolerance keeps 450 × 1.1 at 495 although the product is inexact.
    return std::max(1, static_cast<int>(std::floor(logical * ratio_ + 1e-6)));
}

QRect DevicePixels::Rect(const QRect& logical) const
{
    return QRect(static_cast<int>(X(logical.x())), static_cast<int>(Y(logical.y())), Thickness(logical.width()),
                 Thickness(logical.height()));
}

void FillFrame(QPainter& painter, const QRect& r, int width, const QColor& colour)
{
    painter.fillRect(QRect(r.left(), r.top(), r.width(), width), colour);
    painter.fillRect(QRect(r.left(), r.bottom() - width + 1, r.width(), width), colour);
    painter.fillRect(QRect(r.left(), r.top(), width, r.height()), colour);
    painter.fillRect(QRect(r.right() - width + 1, r.top(), width, r.height()), colour);
}

} // namespace kalvedo
