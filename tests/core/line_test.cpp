// The rules of the line: the point test, the marker, the graph's parts and
// the ends of a drawn line in pixels, the axis crossings, segment and
// triangle, where two lines meet and the line through two points; each with
// its faults.
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <variant>

#include <gtest/gtest.h>

#include "core/line.h"
#include "tests/core/extended_testing.h"

namespace kalvedo {
namespace {

using testing::IsSameExtended;
using testing::RowName;
using Kind = FloatingPointFault::Kind;

constexpr double kInf = std::numeric_limits<double>::infinity();

// What a rule gives: a value, or a fault of some kind; nothing when the row
// does not ask that rule.
template <class T>
using Outcome = std::variant<std::monostate, T, Kind>;

// Gives picks an overload of Same and of Show by the rule's result type, so a rule with a new
// result type needs one of each. Those for built-in types must be declared before Gives, because
// lookup from the template does not find later ones.
bool Same(bool a, bool b)
{
    return a == b;
}

bool Same(std::int32_t a, std::int32_t b)
{
    return a == b;
}

// Widening a double to extended is exact, so no difference is lost. -0 and +0 count as different,
// and two NaNs as the same.
bool Same(double a, double b)
{
    return testing::SameExtended(a, b);
}

// The sign of zero counts in each coordinate: Point{-0.0, 0.0} does not match Point{0.0, 0.0}.
bool Same(Point a, Point b)
{
    return Same(a.x, b.x) && Same(a.y, b.y);
}

// A slope of -0 differs from a slope of 0 here, although both describe a flat line.
bool Same(Line a, Line b)
{
    return Same(a.k, b.k) && Same(a.n, b.n);
}

std::string Show(bool v)
{
    return v ? "true" : "false";
}

std::string Show(std::int32_t v)
{
    return std::to_string(v);
}

std::string Show(double v)
{
    return testing::HexText(v);
}

std::string Show(Point p)
{
    return "(" + Show(p.x) + ", " + Show(p.y) + ")";
}

std::string Show(Line l)
{
    return "k " + Show(l.k) + ", n " + Show(l.n);
}

// The fault object is built only for its message and is not thrown.
std::string Show(Kind kind)
{
    return FloatingPointFault(kind).what();
}

// Runs a rule and compares its value or its fault with what the row expects. Callers must name T,
// as in Gives<bool>, because it cannot be deduced from a lambda passed as a std::function. Only
// FloatingPointFault is caught; another exception leaves the function and fails the test.
template <class T>
::testing::AssertionResult Gives(const std::function<T()>& rule, const Outcome<T>& expected)
{
    // The rule is not even called, so a row can leave out a question that its input does not
    // allow. An outcome written as {} ends up here.
    if (std::holds_alternative<std::monostate>(expected))
        return ::testing::AssertionSuccess();
    try {
        const T got = rule();
        if (const T* value = std::get_if<T>(&expected)) {
            if (Same(got, *value))
                return ::testing::AssertionSuccess();
            return ::testing::AssertionFailure() << "got " << Show(got) << ", expected " << Show(*value);
        }
        // Neither empty nor a value, the expected outcome must hold a Kind, so std::get cannot
        // throw here.
        return ::testing::AssertionFailure() << "got " << Show(got) << ", expected the fault \""
                                             << Show(std::get<Kind>(expected)) << "\"";
    } catch (const FloatingPointFault& fault) {
        // A fault of another kind fails as well, and so does any fault where a value was expected.
        if (const Kind* kind = std::get_if<Kind>(&expected); kind && *kind == fault.kind())
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "faulted with \"" << fault.what() << "\"";
    }
}

constexpr Kind kOverflow = Kind::Overflow;
constexpr Kind kInvalid = Kind::InvalidOperation;

// ---------------------------------------------------------------------------
// Does T lie on the line?
// ---------------------------------------------------------------------------

struct PointTestRow {
    std::string name;
    Line line;
    Point point;
    Outcome<bool> onLine;
};

// Found by GoogleTest through argument-dependent lookup, as are the PrintTo functions of the other
// rows; a failing test then shows the row's name and not its bytes.
void PrintTo(const PointTestRow& row, std::ostream* out)
{
    *out << row.name;
}

class PointTest : public ::testing::TestWithParam<PointTestRow> {};

TEST_P(PointTest, TellsWhetherThePointLiesOnTheLine)
{
    const PointTestRow& row = GetParam();
    EXPECT_TRUE(Gives<bool>([&] { return LiesOnLine(row.line, row.point); }, row.onLine));
}

// A line is written {k, n} and a point {x, y}; the point lies on the line when k·x + n equals y.
// For {0.5, 0} and {3, 1.5} that is 0.5·3 + 0 = 1.5. The product 1e300·1e300 = 1e600 fits the
// extended range, so it merely differs from 1e308. Infinity times zero, and infinity plus its
// opposite, have no value and fault as invalid.
INSTANTIATE_TEST_SUITE_P(Explorer, PointTest, ::testing::Values(
    PointTestRow{"OriginOnFlatLine", {0, 0}, {0, 0}, true},
    PointTestRow{"OnFallingLine", {2, -3}, {1, -1}, true},
    PointTestRow{"BelowRaisedLine", {2, 3}, {1, -1}, false},
    PointTestRow{"OnDiagonal", {1, 0}, {4, 4}, true},
    PointTestRow{"OnHalfSlope", {0.5, 0}, {3, 1.5}, true},
    // 0.9·3 is 2.7 in doubles, not with a 64-bit mantissa.
    PointTestRow{"ProductStaysExtended", {0.9, 0}, {3, 2.7}, false},
    PointTestRow{"NoTolerance", {0.3, 0}, {3, 0.9}, false},
    PointTestRow{"NegativeZeroInitialValue", {2, -0.0}, {0, 0}, true},
    PointTestRow{"NegativeZeroPoint", {1, 0}, {-0.0, -0.0}, true},
    PointTestRow{"ProductBeyondDoubleIsNoFault", {1e300, 0}, {1e300, 1e308}, false},
    PointTestRow{"InfiniteLineThroughInfinitePoint", {kInf, 0}, {1, kInf}, true},
    PointTestRow{"InfiniteSlopeTimesZeroFaults", {kInf, 0}, {0, 0}, kInvalid},
    PointTestRow{"OppositeInfinitiesFault", {kInf, -kInf}, {1, 0}, kInvalid}
), RowName());

// ---------------------------------------------------------------------------
// The point marker's corner in the window.
// ---------------------------------------------------------------------------

struct MarkerRow {
    std::string name;
    Point point;
    // Left depends on x alone and top on y alone. Each has its own outcome, so one may fault
    // without hiding the other.
    Outcome<std::int32_t> left;
    Outcome<std::int32_t> top;
};

void PrintTo(const MarkerRow& row, std::ostream* out)
{
    *out << row.name;
}

class Marker : public ::testing::TestWithParam<MarkerRow> {};

TEST_P(Marker, StandsThreePixelsLeftOfAndAboveThePoint)
{
    const MarkerRow& row = GetParam();
    EXPECT_TRUE(Gives<std::int32_t>([&] { return MarkerLeft(row.point.x); }, row.left)) << "left";
    EXPECT_TRUE(Gives<std::int32_t>([&] { return MarkerTop(row.point.y); }, row.top)) << "top";
}

// The rows follow left = 240 + 50·x and top = 256 - 50·y: a unit is 50 pixels, and rows of the
// window count downwards. The origin is at pixel (243, 259), where the axes below cross, and the
// corner lies 3 less each way. For {3, 1.5} this gives 240 + 150 = 390 and 256 - 75 = 181. Points
// outside the graph are not clipped. 50·1.845e17 = 9.225e18 exceeds the largest 64-bit integer,
// about 9.223e18, and faults instead of wrapping.
INSTANTIATE_TEST_SUITE_P(Window, Marker, ::testing::Values(
    MarkerRow{"Origin", {0, 0}, 240, 256},
    MarkerRow{"NegativeZeroOrigin", {-0.0, -0.0}, 240, 256},
    MarkerRow{"RightAndDown", {1, -1}, 290, 306},
    MarkerRow{"LastTicks", {4, 4}, 440, 56},
    MarkerRow{"HalfUnitUp", {3, 1.5}, 390, 181},
    MarkerRow{"NegativeUnits", {-4, -4}, 40, 456},
    // 252.5 and 243.5 go to the even neighbour.
    MarkerRow{"HalvesToEven", {0.25, 0.25}, 252, 244},
    MarkerRow{"BeyondGraph", {5, 0}, 490, 256},
    MarkerRow{"BeyondWindow", {100, 0}, 5240, 256},
    // 2·2^32 + 248 and 2·2^32 + 264 keep their low 32 bits.
    MarkerRow{"KeepsLow32Bits", {171798692, -171798692}, 248, 264},
    MarkerRow{"Beyond64BitsFaults", {1.845e17, 1.845e17}, kInvalid, kInvalid},
    MarkerRow{"BelowLowest64BitsFaults", {-1.845e17, -1.845e17}, kInvalid, kInvalid},
    MarkerRow{"InfinityFaults", {kInf, -kInf}, kInvalid, kInvalid}
), RowName());

// ---------------------------------------------------------------------------
// The graph's frame, axes, ticks and labels, each where the window's design
// has it; a label by its corner alone.
// ---------------------------------------------------------------------------

struct GraphPartRow {
    std::string name;
    // What the core gives, worked out while the table is built; the test body only compares it
    // with the rectangle in designed.
    PixelRect part;
    PixelRect designed;
};

void PrintTo(const GraphPartRow& row, std::ostream* out)
{
    *out << row.name;
}

// Zero width and height stand on both sides of a label's row, so a label can share the row type of
// the rectangles and still be compared by position only.
PixelRect Corner(PixelPoint at)
{
    return {at.left, at.top, 0, 0};
}

class GraphParts : public ::testing::TestWithParam<GraphPartRow> {};

TEST_P(GraphParts, LieWhereTheDesignHasThem)
{
    const GraphPartRow& row = GetParam();
    const PixelRect& got = row.part;
    const PixelRect& want = row.designed;
    EXPECT_EQ(got, want) << "got " << got.left << ", " << got.top << ", " << got.width << " x " << got.height
                         << "; designed " << want.left << ", " << want.top << ", " << want.width << " x "
                         << want.height;
}

// The numbers hang together, so a change to one usually moves others. The frame starts at (8, 24),
// and the axes begin 10 pixels further in, at 18 and 34, and are 450 long: nine units of 50. Their
// middles are 18 + 225 = 243 and 34 + 225 = 259, where they cross. Tick 1 on the x axis is at 243
// + 50 = 293, tick 4 on the y axis at 259 - 200 = 59. Ticks are 10 long, starting 5 above the x
// axis but 4 left of the y axis.
INSTANTIATE_TEST_SUITE_P(Window, GraphParts, ::testing::Values(
    GraphPartRow{"Frame", kGraphFrame, {8, 24, 470, 470}},
    GraphPartRow{"XAxis", kXAxis, {18, 259, 450, 1}},
    GraphPartRow{"YAxis", kYAxis, {243, 34, 1, 450}},
    GraphPartRow{"XTickAtOne", XAxisTick(1), {293, 254, 1, 10}},
    GraphPartRow{"XTickAtMinusFour", XAxisTick(-kTickUnits), {43, 254, 1, 10}},
    GraphPartRow{"YTickAtFour", YAxisTick(kTickUnits), {239, 59, 10, 1}},
    GraphPartRow{"YTickAtMinusOne", YAxisTick(-1), {239, 309, 10, 1}},
    GraphPartRow{"XLabel", Corner(kXAxisLabel), {456, 264, 0, 0}},
    GraphPartRow{"YLabel", Corner(kYAxisLabel), {224, 40, 0, 0}},
    GraphPartRow{"XUnitLabel", Corner(kXUnitLabel), {290, 272, 0, 0}},
    GraphPartRow{"YUnitLabel", Corner(kYUnitLabel), {226, 203, 0, 0}}
), RowName());

// ---------------------------------------------------------------------------
// The ends of a drawn line, in pixels above the x axis at x = -4.5 and 4.5.
// ---------------------------------------------------------------------------

struct LineEndsRow {
    std::string name;
    Line line;
    // Heights count upwards, so a negative number is an end below the x axis. BoxRow, tested
    // further down, turns such a height into a row that counts downwards.
    Outcome<std::int32_t> left;
    Outcome<std::int32_t> right;
};

void PrintTo(const LineEndsRow& row, std::ostream* out)
{
    *out << row.name;
}

class LineEnds : public ::testing::TestWithParam<LineEndsRow> {};

TEST_P(LineEnds, AreTheValuesAtTheBoxEdges)
{
    const LineEndsRow& row = GetParam();
    EXPECT_TRUE(Gives<std::int32_t>([&] { return LeftEndAbove(row.line); }, row.left)) << "left end";
    EXPECT_TRUE(Gives<std::int32_t>([&] { return RightEndAbove(row.line); }, row.right)) << "right end";
}

// The rows follow 50·(k·x + n) at x = -4.5 and x = 4.5. For {4, 4} that is 50·(-18 + 4) = -700 and
// 50·(18 + 4) = 1100, left unclipped. For {-4e16, 1.8e17} the left end is 50·3.6e17 = 1.8e19,
// beyond 64 bits, while at the right end the terms cancel to 0: the ends fault independently.
// 50·85899350.72 = 4294967536 fits 64 bits and is cut to its low 32, giving 240.
INSTANTIATE_TEST_SUITE_P(Graph, LineEnds, ::testing::Values(
    LineEndsRow{"OverXAxis", {0, 0}, 0, 0},
    LineEndsRow{"FlatOneUp", {0, 1}, 50, 50},
    LineEndsRow{"Diagonal", {1, 0}, -225, 225},
    // -112.5 and 112.5 go to the even neighbour.
    LineEndsRow{"HalfSlopeHalvesToEven", {0.5, 0}, -112, 112},
    LineEndsRow{"SteepFarOutside", {4, 4}, -700, 1100},
    LineEndsRow{"Falling", {-2, 1}, 500, -400},
    // 2^32 + 240 keeps its low 32 bits.
    LineEndsRow{"FlatKeepsLow32Bits", {0, 85899350.72}, 240, 240},
    LineEndsRow{"LeftEndBeyond64BitsFaults", {-4e16, 1.8e17}, kInvalid, 0},
    LineEndsRow{"RightEndBeyond64BitsFaults", {4e16, 1.8e17}, 0, kInvalid},
    LineEndsRow{"InfiniteSlopeFaults", {kInf, 0}, kInvalid, kInvalid},
    LineEndsRow{"InfiniteSlopeAndInitialValueFault", {kInf, kInf}, kInvalid, kInvalid}
), RowName());

struct BoxRowRow {
    std::string name;
    std::int32_t pixelsAbove;
    // Counted from the top of the 450-pixel box, with the x axis at 225. A row outside 0 to 450 is
    // a valid answer for a steep line.
    std::int32_t row;
};

void PrintTo(const BoxRowRow& row, std::ostream* out)
{
    *out << row.name;
}

class BoxRows : public ::testing::TestWithParam<BoxRowRow> {};

TEST_P(BoxRows, CountDownFromTheXAxis)
{
    const BoxRowRow& row = GetParam();
    EXPECT_EQ(BoxRow(row.pixelsAbove), row.row);
}

// The row is 225 - pixelsAbove: 225 - (-112) = 337 and 225 - 1100 = -875. For the lowest 32-bit
// number the difference is 2147483873, which wraps by 2^32 to -2147483423.
INSTANTIATE_TEST_SUITE_P(Graph, BoxRows, ::testing::Values(
    BoxRowRow{"XAxis", 0, 225},
    BoxRowRow{"TopEdge", 225, 0},
    BoxRowRow{"BottomEdge", -225, 450},
    BoxRowRow{"HalfSlopeLeftEnd", -112, 337},
    BoxRowRow{"FarAbove", 1100, -875},
    BoxRowRow{"FarBelow", -700, 925},
    BoxRowRow{"WrapsAt32Bits", std::numeric_limits<std::int32_t>::min(), -2147483423}
), RowName());

// ---------------------------------------------------------------------------
// The axis crossings.
// ---------------------------------------------------------------------------

struct CrossingsRow {
    std::string name;
    Line line;
    bool crossesXAxis;
    Outcome<double> x0;  // asked only of a line that crosses the x axis
    // A plain number, not an Outcome: no row expects a fault from the y axis crossing, even with
    // an infinite n.
    double y0;
    Course course;
};

void PrintTo(const CrossingsRow& row, std::ostream* out)
{
    *out << row.name;
}

class AxisCrossings : public ::testing::TestWithParam<CrossingsRow> {};

TEST_P(AxisCrossings, AreWhereTheLineMeetsTheAxes)
{
    const CrossingsRow& row = GetParam();
    EXPECT_EQ(CrossesXAxis(row.line), row.crossesXAxis);
    EXPECT_EQ(CourseOf(row.line), row.course);
    // The row's own flag decides, not the answer of CrossesXAxis, so a wrong answer there does not
    // skip the check of the crossing itself.
    if (row.crossesXAxis) {
        EXPECT_TRUE(Gives<double>([&] { return XAxisCrossing(row.line); }, row.x0)) << "x axis";
    }
    // Compared with the sign of zero, so a line with n = -0 must give -0 back.
    EXPECT_TRUE(IsSameExtended(YAxisCrossing(row.line), row.y0)) << "y axis";
}

// The rows follow x0 = -n / k and y0 = n. For {2, -3} that is 3 / 2 = 1.5; for {-0.5, 1} it is -1
// / -0.5 = 2. With n = 0 the negation gives -0, and dividing by -2 turns it into +0. The course
// depends on the slope's sign alone: 5e-324 still rises, while -0 is level. For {1e-300, 1e300}
// the quotient -1e600 fits the extended range, and the fault comes when it must become a double.
INSTANTIATE_TEST_SUITE_P(Calculations, AxisCrossings, ::testing::Values(
    CrossingsRow{"RisingBelowOrigin", {2, -3}, true, 1.5, -3, Course::Rising},
    CrossingsRow{"SteepAboveOrigin", {4, 1}, true, -0.25, 1, Course::Rising},
    CrossingsRow{"HalfSlope", {0.5, 1}, true, -2.0, 1, Course::Rising},
    CrossingsRow{"Falling", {-0.5, 1}, true, 2.0, 1, Course::Falling},
    // The sign of n changes before the division.
    CrossingsRow{"RisingThroughOriginGivesNegativeZero", {2, 0}, true, -0.0, 0, Course::Rising},
    CrossingsRow{"FallingThroughOriginGivesZero", {-2, 0}, true, 0.0, 0, Course::Falling},
    CrossingsRow{"NegativeZeroInitialValueRising", {1, -0.0}, true, 0.0, -0.0, Course::Rising},
    CrossingsRow{"NegativeZeroInitialValueFalling", {-1, -0.0}, true, -0.0, -0.0, Course::Falling},
    CrossingsRow{"Flat", {0, 5}, false, {}, 5, Course::Level},
    CrossingsRow{"NegativeZeroSlopeIsFlat", {-0.0, 5}, false, {}, 5, Course::Level},
    CrossingsRow{"SmallestSlopeRises", {5e-324, 0}, true, -0.0, 0, Course::Rising},
    CrossingsRow{"InfiniteInitialValue", {2, kInf}, true, -kInf, kInf, Course::Rising},
    CrossingsRow{"CrossingBeyondDoubleFaults", {1e-300, 1e300}, true, kOverflow, 1e300, Course::Rising}
), RowName());

// ---------------------------------------------------------------------------
// The segment between the axes and the triangle under it.
// ---------------------------------------------------------------------------

struct SegmentRow {
    std::string name;
    double x0;
    double y0;
    // Expected numbers in an Outcome<double> are written as 5.0 rather than 5, because
    // std::variant does not accept the narrowing conversion from an int. The plain double fields
    // above take whole-number constants.
    Outcome<double> length;
    Outcome<double> area;
};

void PrintTo(const SegmentRow& row, std::ostream* out)
{
    *out << row.name;
}

class SegmentAndTriangle : public ::testing::TestWithParam<SegmentRow> {};

TEST_P(SegmentAndTriangle, MeasureBetweenTheCrossings)
{
    const SegmentRow& row = GetParam();
    EXPECT_TRUE(Gives<double>([&] { return SegmentLength(row.x0, row.y0); }, row.length)) << "length";
    EXPECT_TRUE(Gives<double>([&] { return TriangleArea(row.x0, row.y0); }, row.area)) << "area";
}

// The root of a value that a double holds exactly, rounded once to double.
double Root(long double square)
{
    return static_cast<double>(std::sqrt(square));
}

// Length is the root of x0² + y0², area half the product without its sign. For 1.5 and -3 the sum
// is 2.25 + 9 = 11.25 and the area 4.5 / 2 = 2.25. For 3·2^600 and -4·2^600 the length 5·2^600
// fits a double, but the area 6·2^1200 does not. Two sides of 1.5·2^1023 give about 2.12·2^1023,
// just past the largest double. An infinite result is kept without a fault; only infinity times
// zero is invalid.
INSTANTIATE_TEST_SUITE_P(Calculations, SegmentAndTriangle, ::testing::Values(
    SegmentRow{"RisingBelowOrigin", 1.5, -3, Root(11.25L), 2.25},
    SegmentRow{"SteepAboveOrigin", -0.25, 1, Root(1.0625L), 0.125},
    SegmentRow{"HalfSlope", -2, 1, Root(5), 1.0},
    SegmentRow{"ThroughOrigin", -0.0, 0, 0.0, 0.0},
    SegmentRow{"ThroughOriginNegativeZeros", -0.0, -0.0, 0.0, 0.0},
    SegmentRow{"RightTriangle", -3, 4, 5.0, 6.0},
    SegmentRow{"OnlyInitialValue", 0, -2, 2.0, 0.0},
    // Squares and product beyond the double range stay extended; only the
    // stored results must fit.
    SegmentRow{"SquaresBeyondDoubleStayExtended", 0x3p600, -0x4p600, 0x5p600, kOverflow},
    SegmentRow{"LengthBeyondDoubleFaults", 0x1.8p1023, 0x1.8p1023, kOverflow, kOverflow},
    SegmentRow{"InfiniteCrossingOnXAxis", kInf, 0, kInf, kInvalid},
    SegmentRow{"InfiniteCrossings", -kInf, kInf, kInf, kInf}
), RowName());

// ---------------------------------------------------------------------------
// Two lines.
// ---------------------------------------------------------------------------

struct TwoLinesRow {
    std::string name;
    Line first;
    Line second;
    // Decides whether the point is asked for: Parallel and Same have no single point, and their
    // rows leave it empty.
    Meeting meeting;
    Outcome<Point> point;  // asked only of crossing lines
};

void PrintTo(const TwoLinesRow& row, std::ostream* out)
{
    *out << row.name;
}

class TwoLines : public ::testing::TestWithParam<TwoLinesRow> {};

TEST_P(TwoLines, MeetInOnePointOrNeverOrEverywhere)
{
    const TwoLinesRow& row = GetParam();
    EXPECT_EQ(HowLinesMeet(row.first, row.second), row.meeting);
    // Lines of equal slope are kept away from Intersection, which would have to divide by the
    // difference of the slopes, zero for them.
    if (row.meeting == Meeting::Crossing) {
        EXPECT_TRUE(Gives<Point>([&] { return Intersection(row.first, row.second); }, row.point));
    }
}

// The rows follow x = (n2 - n1) / (k1 - k2) and y = k1·x + n1. For {3, 1} and {1, 2} that is 1 / 2
// = 0.5 and 1.5 + 1 = 2.5. With {2, 1e308} and {1, 1.7e308} the abscissa 7e307 fits, but the
// ordinate 2.4e308 does not. Two infinite slopes are equal and so parallel; subtracting them would
// be invalid. An infinite slope against a flat line gives x = 0, and infinity times that zero
// faults.
INSTANTIATE_TEST_SUITE_P(Exercise, TwoLines, ::testing::Values(
    TwoLinesRow{"RisingMeetsFalling", {1, 0}, {-1, 2}, Meeting::Crossing, Point{1, 1}},
    TwoLinesRow{"MeetsFlatLine", {2, -3}, {0, 1}, Meeting::Crossing, Point{2, 1}},
    TwoLinesRow{"OnXAxis", {0.5, -1}, {-0.5, 1}, Meeting::Crossing, Point{2, 0}},
    TwoLinesRow{"QuarterAcross", {4, 0}, {0, 1}, Meeting::Crossing, Point{0.25, 1}},
    // 0 / (1 - 2) is a negative zero, 0 / (2 - 1) a positive one.
    TwoLinesRow{"NegativeZeroAbscissa", {1, 0}, {2, 0}, Meeting::Crossing, Point{-0.0, 0.0}},
    TwoLinesRow{"PositiveZeroAbscissa", {2, 0}, {1, 0}, Meeting::Crossing, Point{0.0, 0.0}},
    TwoLinesRow{"HalfUnitAcross", {3, 1}, {1, 2}, Meeting::Crossing, Point{0.5, 2.5}},
    // y comes from the first line at the stored x; the second line gives
    // another double there.
    TwoLinesRow{"OrdinateFromFirstLine", {0.1, 0.1}, {0.2, 0.3}, Meeting::Crossing,
                Point{-0x1.fffffffffffffp0, -0x1.9999999999998p-4}},
    TwoLinesRow{"Parallel", {1, 0}, {1, 2}, Meeting::Parallel, {}},
    TwoLinesRow{"OneLine", {1, 2}, {1, 2}, Meeting::Same, {}},
    TwoLinesRow{"FlatZeros", {0, 0}, {0, 0}, Meeting::Same, {}},
    TwoLinesRow{"NegativeZeroSlopeIsZero", {0, 0}, {-0.0, 0}, Meeting::Same, {}},
    TwoLinesRow{"NegativeZeroInitialValueIsZero", {1, -0.0}, {1, 0}, Meeting::Same, {}},
    TwoLinesRow{"InfiniteSlopesParallel", {kInf, 0}, {kInf, 1}, Meeting::Parallel, {}},
    TwoLinesRow{"AbscissaBeyondDoubleFaults", {1e-300, 0}, {0, 1e300}, Meeting::Crossing, kOverflow},
    TwoLinesRow{"OrdinateBeyondDoubleFaults", {2, 1e308}, {1, 1.7e308}, Meeting::Crossing, kOverflow},
    TwoLinesRow{"InfiniteSlopeTimesZeroFaults", {kInf, 0}, {0, 0}, Meeting::Crossing, kInvalid},
    TwoLinesRow{"InfiniteInitialValuesFault", {1, kInf}, {2, kInf}, Meeting::Crossing, kInvalid}
), RowName());

// ---------------------------------------------------------------------------
// The line through two points.
// ---------------------------------------------------------------------------

struct TwoPointsRow {
    std::string name;
    Point first;
    Point second;
    // Apart means different abscissas; Upright means equal abscissas with different ordinates.
    // Zeros of either sign count as equal in both tests.
    PointPair pair;
    Outcome<Line> line;  // asked only of points apart
};

void PrintTo(const TwoPointsRow& row, std::ostream* out)
{
    *out << row.name;
}

class TwoPoints : public ::testing::TestWithParam<TwoPointsRow> {};

TEST_P(TwoPoints, DetermineTheLineThroughThem)
{
    const TwoPointsRow& row = GetParam();
    EXPECT_EQ(HowPointsLie(row.first, row.second), row.pair);
    // LineThrough is asked only when the abscissas differ, since an upright line has no slope and
    // the division would be by zero.
    if (row.pair == PointPair::Apart) {
        EXPECT_TRUE(Gives<Line>([&] { return LineThrough(row.first, row.second); }, row.line));
    }
}

// The rows follow k = (y2 - y1) / (x2 - x1) and n = y1 - k·x1. For {1, -1} and {2, 1} that is 2 /
// 1 = 2 and -1 - 2 = -3. Taking n from the first point matters for signs: {0, -0.0} and {1, 0}
// give -0, where the second point would give +0. For {2, 0} and {3, 1e308} the slope 1e308 still
// fits a double, but n = -2e308 does not. Equal infinite ordinates fault as invalid when
// subtracted.
INSTANTIATE_TEST_SUITE_P(Exercise, TwoPoints, ::testing::Values(
    TwoPointsRow{"Diagonal", {0, 0}, {1, 1}, PointPair::Apart, Line{1, 0}},
    TwoPointsRow{"ThroughOrigin", {1, 2}, {3, 6}, PointPair::Apart, Line{2, 0}},
    TwoPointsRow{"Falling", {0, 1}, {2, 0}, PointPair::Apart, Line{-0.5, 1}},
    TwoPointsRow{"BelowOrigin", {1, -1}, {2, 1}, PointPair::Apart, Line{2, -3}},
    TwoPointsRow{"AboveOrigin", {-1, 2}, {1, 4}, PointPair::Apart, Line{1, 3}},
    TwoPointsRow{"QuarterSlope", {0, 0}, {4, 1}, PointPair::Apart, Line{0.25, 0}},
    TwoPointsRow{"SecondPointFirst", {4, 1}, {0, 0}, PointPair::Apart, Line{0.25, 0}},
    // 0 / 2 is zero, 0 / (-2) a negative zero.
    TwoPointsRow{"FlatForwards", {1, 0}, {3, 0}, PointPair::Apart, Line{0.0, 0.0}},
    TwoPointsRow{"FlatBackwards", {3, 0}, {1, 0}, PointPair::Apart, Line{-0.0, 0.0}},
    TwoPointsRow{"NegativeZeroInitialValue", {0, -0.0}, {1, 0}, PointPair::Apart, Line{0.0, -0.0}},
    TwoPointsRow{"SmallNegativeInitialValue", {0, -0.04}, {1, -0.04}, PointPair::Apart, Line{0.0, -0.04}},
    TwoPointsRow{"OnePoint", {0, 0}, {0, 0}, PointPair::Same, {}},
    TwoPointsRow{"OnePointWithNegativeZeros", {-0.0, 0}, {0, -0.0}, PointPair::Same, {}},
    TwoPointsRow{"Upright", {2, 1}, {2, 3}, PointPair::Upright, {}},
    TwoPointsRow{"UprightNegativeZeroAbscissa", {-0.0, 1}, {0, -1}, PointPair::Upright, {}},
    TwoPointsRow{"SlopeBeyondDoubleFaults", {0, 0}, {1e-300, 1e300}, PointPair::Apart, kOverflow},
    TwoPointsRow{"InitialValueBeyondDoubleFaults", {2, 0}, {3, 1e308}, PointPair::Apart, kOverflow},
    TwoPointsRow{"InfiniteOrdinatesFault", {0, kInf}, {1, kInf}, PointPair::Apart, kInvalid}
), RowName());

} // namespace
} // namespace kalvedo
