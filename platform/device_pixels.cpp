#include "platform/device_pixels.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace kalvedo {

DevicePixels::DevicePixels(QPainter& painter)
{
    const QTransform toDevice = painter.deviceTransform();
    ratio_ = toDevice.m11();
    origin_ = QPointF(toDevice.dx(), toDevice.dy());
    painter.setWorldTransform(toDevice.inverted());
}

// Rounded halves away from zero, as Qt rounds a widget's edges.
std::int64_t DevicePixels::X(long double x) const
{
    return std::llround(origin_.x() + x * ratio_);
}

std::int64_t DevicePixels::Y(long double y) const
{
    return std::llround(origin_.y() + y * ratio_);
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

} // namespace kalvedo
