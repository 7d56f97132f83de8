// A paint box: a rectangle of the window on which lines are drawn straight
// onto the screen. It paints nothing of its own. A line stays on the screen,
// over everything beneath it, until that spot is repainted by the window
// (Refresh(), or a shape moving over it). Repaints that the window system
// asks for by itself keep the lines.
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QWidget>

#include <cstdint>
#include <vector>

#include "platform/desktop/device_pixels.h"

namespace kalvedo {

class PaintBox : public QWidget {
    Q_OBJECT
public:
    PaintBox(const QString& name, QRect bounds, QWidget* parent);

    // The canvas: pen colour, move-to and line-to in box coordinates. The
    // line is solid, one pixel wide, clipped to the box; its end point itself
    // is not painted. Coordinates may lie anywhere in the 32-bit range. At
    // another scale the line runs between the same points in device pixels,
    // as thick along its whole length as a 1-pixel shape.
    void SetPenColor(const QColor& color) { pen_ = color.rgba(); }
    void MoveTo(std::int32_t x, std::int32_t y);
    void LineTo(std::int32_t x, std::int32_t y);

    // Repaints the whole box at once: every line is gone.
    void Refresh();
    // Repaints `area`, given in the parent window's coordinates.
    void RepaintArea(QRect area);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // A line drawn, or an area repainted, in box coordinates.
    struct Stroke {
        bool wipe;
        QRgb colour;
        std::int64_t x0, y0, x1, y1; // a wipe: left, top, right and bottom, exclusive
    };

    void Add(const Stroke& stroke);
    void Draw(const Stroke& stroke);
    void DrawLine(const Stroke& line);
    void Rebuild(const DevicePixels& device);

    // What has been drawn straight onto the screen, in the device pixels of
    // `device_` from the box's top-left corner. Every stroke since the last
    // Refresh() is kept, so the lines can be drawn again for another scale.
    QImage screen_;
    DevicePixels device_{0, {}};
    std::vector<Stroke> strokes_;
    QRgb pen_ = qRgb(0, 0, 0);
    std::int64_t penX_ = 0;
    std::int64_t penY_ = 0;
};

} // namespace kalvedo
