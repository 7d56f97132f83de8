// Rounding to whole pixel positions: nearest, ties to even, 64-bit range.
#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "core/decimal_text.h"
#include "tests/core/extended_testing.h"

namespace kalvedo {
namespace {

using testing::RowName;
using testing::operator""_x;

// Checks RoundToInt against a table of extended values and their whole numbers, then against a
// second table whose values must raise a FloatingPointFault. The two tables meet at the ends of
// the signed 64-bit range, and a value is judged after rounding: 2^63 - 0.5 faults, while -(2^63 -
// 0.5) gives the smallest int64. A plain test shows what Low32 leaves of a wide result.
struct RoundRow {
    std::string name;
    Extended value;
    std::int64_t whole;
};

// GoogleTest finds this by argument-dependent lookup; without it a failure would show the row's
// raw bytes.
void PrintTo(const RoundRow& row, std::ostream* out)
{
    *out << row.name;
}

class RoundToIntTable : public ::testing::TestWithParam<RoundRow> {};

TEST_P(RoundToIntTable, GivesNearestWhole)
{
    EXPECT_EQ(RoundToInt(GetParam().value), GetParam().whole);
}

INSTANTIATE_TEST_SUITE_P(Values, RoundToIntTable, ::testing::Values(
    RoundRow{"TieDownToEven", 2.5_x, 2},
    RoundRow{"TieUpToEven", 3.5_x, 4},
    RoundRow{"NegativeTieUpToEven", -2.5_x, -2},
    RoundRow{"NegativeTieDownToEven", -1.5_x, -2},
    RoundRow{"HalfToZero", 0.5_x, 0},
    RoundRow{"JustBelowHalf", 252.4999, 252},
    RoundRow{"JustAboveTie", 0x1.4000000000000002p1_x, 3},
    RoundRow{"BeyondThirtyTwoBits", 4294967536.0_x, 4294967536},
    RoundRow{"LargestWholeExtended", 0x1.fffffffffffffffcp62_x, std::numeric_limits<std::int64_t>::max()},
    RoundRow{"MostNegativeFits", -0x1p63_x, std::numeric_limits<std::int64_t>::min()},
    RoundRow{"MostNegativeTieStaysInside", -0x1.fffffffffffffffep62_x, std::numeric_limits<std::int64_t>::min()}
), RowName());

TEST(RoundToInt, CallersKeepTheLow32Bits)
{
    // 4294967536 is 2^32 + 240, and dropping the 2^32 leaves 240.
    EXPECT_EQ(Low32(RoundToInt(4294967536.0_x)), 240);
    EXPECT_EQ(Low32(RoundToInt(-4294967296.0_x - 3.0_x)), -3);
}

struct FaultRow {
    std::string name;
    Extended value;
};

void PrintTo(const FaultRow& row, std::ostream* out)
{
    *out << row.name;
}

class RoundToIntFault : public ::testing::TestWithParam<FaultRow> {};

TEST_P(RoundToIntFault, IsInvalidOperation)
{
    try {
        RoundToInt(GetParam().value);
        FAIL() << "no fault";
    } catch (const FloatingPointFault& fault) {
        EXPECT_EQ(fault.kind(), FloatingPointFault::Kind::InvalidOperation);
        EXPECT_STREQ(fault.what(), "Invalid floating point operation");
    }
}

// TieUpToTwoToThe63 is 2^63 - 0.5: its even neighbour is 2^63, one more than the largest int64.
INSTANTIATE_TEST_SUITE_P(Faults, RoundToIntFault, ::testing::Values(
    FaultRow{"TenToTheNineteen", 1e19_x},
    FaultRow{"TwoToThe63", 0x1p63_x},
    FaultRow{"TieUpToTwoToThe63", 0x1.fffffffffffffffep62_x},
    FaultRow{"BelowMostNegative", -0x1.0000000000000002p63_x},
    FaultRow{"NotANumber", Extended(std::numeric_limits<double>::quiet_NaN())},
    FaultRow{"PlusInfinity", Extended(std::numeric_limits<double>::infinity())},
    FaultRow{"MinusInfinity", -Extended(std::numeric_limits<double>::infinity())}
), RowName());

} // namespace
} // namespace kalvedo
