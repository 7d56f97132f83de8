#include "core/line.h"

#include "core/decimal_text.h"

namespace kalvedo {

namespace {

// The marker's corner in the window for the origin.
constexpr int kMarkerLeftAtOrigin = kOriginLeft - kMarkerOffset;  // 240
constexpr int kMarkerTopAtOrigin = kOriginTop - kMarkerOffset;    // 256

} // namespace

std::int32_t RoundToPixel(Extended value)
{
    return Low32(RoundToInt(value));
}

bool LiesOnLine(Line line, Point point)
{
    return Extended(line.k) * point.x + line.n == Extended(point.y);
}

std::int32_t MarkerLeft(double x)
{
    return RoundToPixel(Extended(x) * kGraphScale + kMarkerLeftAtOrigin);
}

std::int32_t MarkerTop(double y)
{
    return RoundToPixel(Extended(kMarkerTopAtOrigin) - Extended(y) * kGraphScale);
}

std::int32_t LeftEndAbove(Line line)
{
    return RoundToPixel(Extended(line.k) * -kBoxHalf + Extended(line.n) * kGraphScale);
}

std::int32_t RightEndAbove(Line line)
{
    return RoundToPixel(Extended(line.k) * kBoxHalf + Extended(line.n) * kGraphScale);
}

std::int32_t BoxRow(std::int32_t pixelsAbove) noexcept
{
    return WrappingSub(kBoxHalf, pixelsAbove);
}

bool CrossesXAxis(Line line)
{
    return Extended(line.k) != 0;
}

Course CourseOf(Line line)
{
    if (!CrossesXAxis(line))
        return Course::Level;
    return Extended(line.k) > 0 ? Course::Rising : Course::Falling;
}

double XAxisCrossing(Line line)
{
    return Store(-Extended(line.n) / line.k);
}

double YAxisCrossing(Line line)
{
    return line.n;
}

double SegmentLength(double x0, double y0)
{
    return Store(Sqrt(Extended(x0) * x0 + Extended(y0) * y0));
}

double TriangleArea(double x0, double y0)
{
    return Store(Abs(Extended(x0) * y0 / 2));
}

Meeting HowLinesMeet(Line first, Line second)
{
    if (Extended(first.k) != second.k)
        return Meeting::Crossing;
    if (Extended(first.n) == second.n)
        return Meeting::Same;
    return Meeting::Parallel;
}

Point Intersection(Line first, Line second)
{
    const double x = Store((Extended(second.n) - first.n) / (Extended(first.k) - second.k));
    const double y = Store(Extended(first.k) * x + first.n);
    return {x, y};
}

PointPair HowPointsLie(Point first, Point second)
{
    if (Extended(first.x) != second.x)
        return PointPair::Apart;
    if (Extended(first.y) == second.y)
        return PointPair::Same;
    return PointPair::Upright;
}

Line LineThrough(Point first, Point second)
{
    const double k = Store((Extended(second.y) - first.y) / (Extended(second.x) - first.x));
    const double n = Store(Extended(first.y) - Extended(k) * first.x);
    return {k, n};
}

} // namespace kalvedo
