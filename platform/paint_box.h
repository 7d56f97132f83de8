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

namespace kalvedo {

class PaintBox : public QWidget {
    Q_OBJECT
public:
    PaintBox(const QString& name, QRect bounds, QWidget* parent);

    // The canvas: pen colour, move-to and line-to in box coordinates. The
    // line is solid, one pixel wide, clipped to the box; its end point itself
    // is not painted. Coordinates may lie anywhere in the 32-bit range.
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
    void Plot(std::int64_t x, std::int64_t y);

    QImage screen_; // what has been drawn straight onto the screen
    QRgb pen_ = qRgb(0, 0, 0);
    std::int64_t penX_ = 0;
    std::int64_t penY_ = 0;
};

} // namespace kalvedo
