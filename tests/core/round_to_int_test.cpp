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

struct RoundRow {
    std::string name;
    long double value;
    std::int64_t whole;
};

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
    RoundRow{"TieDownToEven", 2.5L, 2},
    RoundRow{"TieUpToEven", 3.5L, 4},
    RoundRow{"NegativeTieUpToEven", -2.5L, -2},
    RoundRow{"NegativeTieDownToEven", -1.5L, -2},
    RoundRow{"HalfToZero", 0.5L, 0},
    RoundRow{"JustBelowHalf", 252.4999, 252},
    RoundRow{"JustAboveTie", 0x1.4000000000000002p1L, 3},
    RoundRow{"BeyondThirtyTwoBits", 4294967536.0L, 4294967536},
    RoundRow{"LargestWholeExtended", 0x1.fffffffffffffffcp62L, std::numeric_limits<std::int64_t>::max()},
    RoundRow{"MostNegativeFits", -0x1p63L, std::numeric_limits<std::int64_t>::min()},
    RoundRow{"MostNegativeTieStaysInside", -0x1.fffffffffffffffep62L, std::numeric_limits<std::int64_t>::min()}
), RowName());

TEST(RoundToInt, CallersKeepTheLow32Bits)
{
    EXPECT_EQ(Low32(RoundToInt(4294967536.0L)), 240);
    EXPECT_EQ(Low32(RoundToInt(-4294967296.0L - 3.0L)), -3);
}

struct FaultRow {
    std::string name;
    long double value;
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

INSTANTIATE_TEST_SUITE_P(Faults, RoundToIntFault, ::testing::Values(
    FaultRow{"TenToTheNineteen", 1e19L},
    FaultRow{"TwoToThe63", 0x1p63L},
    FaultRow{"TieUpToTwoToThe63", 0x1.fffffffffffffffep62L},
    FaultRow{"BelowMostNegative", -0x1.0000000000000002p63L},
    FaultRow{"NotANumber", std::numeric_limits<long double>::quiet_NaN()},
    FaultRow{"PlusInfinity", std::numeric_limits<long double>::infinity()},
    FaultRow{"MinusInfinity", -std::numeric_limits<long double>::infinity()}
), RowName());

} // namespace
} // namespace kalvedo
