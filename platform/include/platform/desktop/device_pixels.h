// Where a widget's logical pixels land on the device pixels it is painted
// on. At a scale such as 1.5, Qt gives a widget 1 logical pixel wide one or
// two device pixels depending on where it lies; a painter that keeps to
// logical coordinates then draws lines of alternating widths and cuts
// shapes at their edges. DevicePixels switches a painter to whole device
// pixels and snaps every edge the way Qt snaps the widget itself, so what
// is drawn has the same width wherever it lies and always fits.
#pragma once

#include <QPointF>
#include <QRect>

#include <cstdint>

class QColor;
class QPainter;

namespace kalvedo {

class DevicePixels {
public:
    // Switches `painter`, just begun on a widget, to device pixels of the
    // surface: from here on its coordinates are whole device pixels.
    explicit DevicePixels(QPainter& painter);
    // The same mapping for a widget whose origin lies at `origin` device
    // pixels, at `ratio` device pixels per logical pixel.
    DevicePixels(qreal ratio, QPointF origin) : ratio_(ratio), origin_(origin) {}

    qreal Ratio() const { return ratio_; }
    QPointF Origin() const { return origin_; }

    // The device column (row) where the widget's logical x (y) begins: the
    // edge Qt gives a widget that begins there.
    std::int64_t X(std::int64_t x) const;
    std::int64_t Y(std::int64_t y) const;
    // The device width of something `logical` pixels wide, wherever it
    // lies: never wider than the room any such widget gets, never 0.
    int Thickness(int logical) const;
    // A logical rectangle of the widget: its left and top snapped, its
    // width and height as thicknesses.
    QRect Rect(const QRect& logical) const;

    bool operator==(const DevicePixels& other) const = default;

private:
    qreal ratio_ = 1;
    QPointF origin_;
};

// Fills the frame `width` pixels wide along the inside of `r`: the outline
// of a rectangle shape and each ring of the keyboard focus.
void FillFrame(QPainter& painter, const QRect& r, int width, const QColor& colour);

} // namespace kalvedo
