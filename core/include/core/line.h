// The rules of the line y = k·x + n: where it runs on the graph, where it
// crosses the axes, where two lines meet, and which line passes through two
// points. Also the graph's geometry in pixels.
//
// Each rule is one call, so a handler that shows several results writes the
// earlier ones before a later rule faults. Every rule works in extended
// precision and faults as the arithmetic of core/fp.h does; a rule that
// gives a double stores it with Store(), so a result too large for a double
// is an overflow fault and the caller's variable keeps its value.
#pragma once

#include <cstdint>

#include "core/fp.h"

namespace kalvedo {

// ---------------------------------------------------------------------------
// The graph. "Window" positions are pixels in the main window's client area,
// "box" positions pixels in the paint box; y grows downwards in both.
// ---------------------------------------------------------------------------

constexpr int kGraphScale = 50;                   // pixels per unit, on both axes
constexpr int kBoxLeft = 18;                      // the paint box's corner in the window
constexpr int kBoxTop = 34;
constexpr int kBoxSize = 450;                     // the paint box is square
constexpr int kBoxHalf = kBoxSize / 2;            // 225: the origin in the box, on both axes
constexpr int kOriginLeft = kBoxLeft + kBoxHalf;  // 243: the origin in the window
constexpr int kOriginTop = kBoxTop + kBoxHalf;    // 259
constexpr int kMarkerSize = 6;                    // the point marker is a 6 x 6 circle ...
constexpr int kMarkerOffset = kMarkerSize / 2;    // ... whose corner lies 3 pixels left of and above its point

// A rectangle and a corner, in whole pixels of the window.
struct PixelRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend constexpr bool operator==(const PixelRect&, const PixelRect&) = default;
};

struct PixelPoint {
    int left = 0;
    int top = 0;
    friend constexpr bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

// The frame around the paint box, 10 pixels larger on every side.
constexpr int kFrameMargin = 10;
constexpr PixelRect kGraphFrame{kBoxLeft - kFrameMargin, kBoxTop - kFrameMargin, kBoxSize + 2 * kFrameMargin,
                                kBoxSize + 2 * kFrameMargin};

// The axes, one pixel wide, across the whole box through the origin.
constexpr PixelRect kXAxis{kBoxLeft, kOriginTop, kBoxSize, 1};
constexpr PixelRect kYAxis{kOriginLeft, kBoxTop, 1, kBoxSize};

// A tick crosses its axis at each whole unit from 1 to 4 on either side of
// the origin: 10 pixels long, 5 of them on the positive side (above the x
// axis, right of the y axis), then the axis's own pixel and 4 beyond it.
constexpr int kTickUnits = 4;
constexpr int kTickLength = 10;
constexpr int kTickReach = 5;

constexpr PixelRect XAxisTick(int unit)
{
    return {kOriginLeft + kGraphScale * unit, kOriginTop - kTickReach, 1, kTickLength};
}

constexpr PixelRect YAxisTick(int unit)
{
    return {kOriginLeft - (kTickLength - 1 - kTickReach), kOriginTop - kGraphScale * unit, kTickLength, 1};
}

// The corners of the axes' labels.
constexpr PixelPoint kXAxisLabel{kBoxLeft + kBoxSize - 12, kOriginTop + 5};        // "x" under the axis's right end
constexpr PixelPoint kYAxisLabel{kOriginLeft - 19, kBoxTop + 6};                   // "y" left of the axis's top end
constexpr PixelPoint kXUnitLabel{kOriginLeft + kGraphScale - 3, kOriginTop + 13};  // "1" under the tick at x = 1
constexpr PixelPoint kYUnitLabel{kOriginLeft - 17, kOriginTop - kGraphScale - 6};  // "1" left of the tick at y = 1

struct Line {
    double k = 0;  // slope
    double n = 0;  // initial value, where the line crosses the y axis
};

struct Point {
    double x = 0;
    double y = 0;
};

// The nearest whole pixel, ties to even, of which only the low 32 bits are
// used. Invalid-operation fault for infinities and beyond the 64-bit range.
std::int32_t RoundToPixel(Extended value);

// ---------------------------------------------------------------------------
// The main window: the point T and the drawn line.
// ---------------------------------------------------------------------------

// k·x + n = y, exactly: the product and the sum stay extended.
bool LiesOnLine(Line line, Point point);

// The marker's corner for a point with these coordinates, in the window:
// 50·x + 240 and 256 - 50·y.
std::int32_t MarkerLeft(double x);
std::int32_t MarkerTop(double y);

// A drawn line runs across the whole box. Its two ends, in pixels above the
// x axis: the line's values at x = -4.5 and x = 4.5, -225·k + 50·n and
// 225·k + 50·n.
std::int32_t LeftEndAbove(Line line);
std::int32_t RightEndAbove(Line line);

// The box row of a point that many pixels above the x axis, in 32-bit
// two's-complement arithmetic.
std::int32_t BoxRow(std::int32_t pixelsAbove) noexcept;

// ---------------------------------------------------------------------------
// The calculations: axis crossings, segment and triangle.
// ---------------------------------------------------------------------------

// Only a line whose slope is not zero (-0 is zero) crosses the x axis.
bool CrossesXAxis(Line line);

enum class Course {
    Rising,   // k > 0
    Falling,  // k < 0
    Level,    // k = 0, -0 too: parallel to the x axis, or on it
};

// Exact comparisons, as CrossesXAxis: a level line is one that does not
// cross the x axis.
Course CourseOf(Line line);

// x of the crossing with the x axis, (-n) / k, the sign changed before the
// division: n = 0 gives -0 for k > 0. Only for a line that crosses it.
double XAxisCrossing(Line line);

// y of the crossing with the y axis: n, with the sign of a zero.
double YAxisCrossing(Line line);

// Length of the segment between the axis crossings (x0, 0) and (0, y0):
// the root of x0² + y0², all extended until the root is stored.
double SegmentLength(double x0, double y0);

// Area of the triangle with the corners (0, 0), (x0, 0) and (0, y0):
// |x0 · y0 / 2|.
double TriangleArea(double x0, double y0);

// ---------------------------------------------------------------------------
// Two lines.
// ---------------------------------------------------------------------------

enum class Meeting {
    Crossing,  // different slopes: one common point
    Parallel,  // the same slope, different initial values
    Same,      // one and the same line
};

// Exact comparisons; -0 equals 0.
Meeting HowLinesMeet(Line first, Line second);

// The common point of two lines with different slopes: x := (n2 - n1) /
// (k1 - k2), stored; then y := k1·x + n1 from the stored x, stored.
Point Intersection(Line first, Line second);

// ---------------------------------------------------------------------------
// The line through two points.
// ---------------------------------------------------------------------------

enum class PointPair {
    Apart,    // different abscissas: one line y = k·x + n
    Upright,  // the same abscissa, different ordinates: the line x = x1
    Same,     // one point: any line through it
};

// Exact comparisons; -0 equals 0.
PointPair HowPointsLie(Point first, Point second);

// The line through two points with different abscissas: k := (y2 - y1) /
// (x2 - x1), stored; then n := y1 - k·x1 from the stored k, stored.
Line LineThrough(Point first, Point second);

} // namespace kalvedo
