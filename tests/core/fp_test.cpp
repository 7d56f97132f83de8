// The arithmetic conventions: extended intermediates, checked operations and
// the store into a double.
#include <cfloat>
#include <functional>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "core/fp.h"
#include "tests/core/extended_testing.h"

namespace kalvedo {
namespace {

using testing::IsSameExtended;
using testing::RowName;
using testing::operator""_x;
using Kind = FloatingPointFault::Kind;

constexpr Extended kInf = Extended(std::numeric_limits<double>::infinity());

struct ArithmeticRow {
    std::string name;
    // A function, so that the arithmetic runs inside the test body, where a fault can be caught,
    // and not while the table is being built.
    std::function<Extended()> compute;
    std::optional<Kind> fault;   // none: the computation gives `value`
    Extended value;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the row's namespace;
// without it a failure would print the raw bytes of the struct.
void PrintTo(const ArithmeticRow& row, std::ostream* out)
{
    *out << row.name;
}

class Arithmetic : public ::testing::TestWithParam<ArithmeticRow> {};

TEST_P(Arithmetic, GivesValueOrFault)
{
    const ArithmeticRow& row = GetParam();
    if (!row.fault) {
        // The comparison tells -0 from +0. A fault raised here is not caught by the test, and
        // GoogleTest reports the escaping exception as a failure.
        EXPECT_TRUE(IsSameExtended(row.compute(), row.value));
        return;
    }
    try {
        row.compute();
        // Reached only when compute() returns normally.
        FAIL() << "no fault";
    } catch (const FloatingPointFault& fault) {
        EXPECT_EQ(fault.kind(), *row.fault);
    }
}

ArithmeticRow Value(std::string name, std::function<Extended()> compute, Extended value)
{
    return {std::move(name), std::move(compute), std::nullopt, value};
}

ArithmeticRow Fault(std::string name, std::function<Extended()> compute, Kind kind)
{
    // The value is a filler: GivesValueOrFault does not read it once a fault is set.
    return {std::move(name), std::move(compute), kind, 0.0_x};
}

// Doubles next to DBL_MAX are 2^971 apart, so an excess of 2^969 is a quarter step and rounds back
// down, while 1e309 lies past the range and faults. 1.5·2^-1074 is a tie between one and two
// smallest subnormals and goes to the even one, 2^-1073. -2^-1080 is under half the smallest
// subnormal and leaves -0. Row names become test names, so they must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Conventions, Arithmetic, ::testing::Values(
    // 1/3 stays extended until it is stored.
    Value("IntermediateIsExtended", [] { return (Extended(1) / Extended(3)); },
          0x1.5555555555555556p-2_x),
    Value("StoreRoundsToNearestDouble", [] { return Extended(Store(Extended(1) / Extended(3))); },
          0x1.5555555555555p-2_x),
    Fault("StoreBeyondLargestDouble", [] { return Extended(Store(1e309_x)); },
          Kind::Overflow),
    Value("StoreRoundingDownToLargestDouble",
          [] { return Extended(Store(Extended(DBL_MAX) + 0x1p969_x)); },
          Extended(DBL_MAX)),
    Value("StoreKeepsInfinity", [] { return Extended(Store(Extended(-kInf))); }, -kInf),
    Value("StoreGivesSubnormal", [] { return Extended(Store(0x1.8p-1074_x)); },
          0x1p-1073_x),
    Value("StoreUnderflowsToZero", [] { return Extended(Store(-0x1p-1080_x)); },
          -0.0_x),
    Fault("ExtendedOverflow", [] { return (1e4000_x * 1e4000_x); },
          Kind::Overflow),
    Fault("InfinityMinusInfinity", [] { return (Extended(kInf) - Extended(kInf)); },
          Kind::InvalidOperation),
    Fault("ZeroTimesInfinity", [] { return (Extended(0) * Extended(kInf)); },
          Kind::InvalidOperation),
    Fault("ZeroOverZero", [] { return (Extended(0) / Extended(-0.0)); },
          Kind::InvalidOperation),
    Fault("DivisionByZero", [] { return (Extended(1) / Extended(0)); },
          Kind::DivisionByZero),
    Value("ZeroOverNegativeIsNegativeZero", [] { return (Extended(0) / Extended(-4)); }, -0.0_x),
    Value("InfinityPlusFinite", [] { return (Extended(kInf) + Extended(1)); }, kInf),
    Value("SquareRootInExtended", [] { return Sqrt(Extended(2)); }, 0x1.6a09e667f3bcc908p0_x),
    Value("SquareRootOfNegativeZero", [] { return Sqrt(Extended(-0.0)); }, -0.0_x),
    Fault("SquareRootBelowZero", [] { return Sqrt(-1e-30_x); }, Kind::InvalidOperation)
), RowName());

// Comparison ignores the sign of zero, unlike IsSameExtended, which the table above uses to tell
// the two zeros apart.
TEST(Arithmetic, NegativeZeroEqualsZeroAndIsNotBelowIt)
{
    EXPECT_TRUE(Extended(-0.0) == Extended(0));
    EXPECT_FALSE(Extended(-0.0) < Extended(0));
}

TEST(Arithmetic, FaultMessages)
{
    EXPECT_STREQ(FloatingPointFault(Kind::Overflow).what(), "Floating point overflow");
    EXPECT_STREQ(FloatingPointFault(Kind::InvalidOperation).what(), "Invalid floating point operation");
    EXPECT_STREQ(FloatingPointFault(Kind::DivisionByZero).what(), "Floating point division by zero");
}

TEST(Arithmetic, WholeNumbersWrapAt32Bits)
{
    EXPECT_EQ(Low32(4294967296LL + 240), 240);
    // 2^31 has only the top bit of the low 32 set, which reads as the lowest int. That value is
    // written as a difference because 2147483648 does not fit an int.
    EXPECT_EQ(Low32(2147483648LL), -2147483647 - 1);
    EXPECT_EQ(WrappingSub(-2147483647 - 1, 1), 2147483647);
}

#if KALVEDO_HAS_X87
// Another library (Windows starts programs so, and some drivers do it again)
// may leave the x87 unit rounding to 53 bits or towards zero; setting the
// arithmetic up brings back 64-bit rounding to nearest.
struct ControlWord {
    std::string name;
    unsigned short word;
};

void PrintTo(const ControlWord& row, std::ostream* out)
{
    *out << row.name;
}

class FloatingPointSetUp : public ::testing::TestWithParam<ControlWord> {
protected:
    // Runs after a failed check too, so a foreign control word does not reach the tests that
    // follow.
    void TearDown() override { SetUpFloatingPoint(); }
};

TEST_P(FloatingPointSetUp, RestoresExtendedRoundingToNearest)
{
    const unsigned short foreign = GetParam().word;
    // Takes effect for the whole thread at once; fldcw reads its operand from memory, hence the
    // local copy and the "m" constraint.
    __asm__ volatile("fldcw %0" : : "m"(foreign));
    SetUpFloatingPoint();

    // 1 + 2^-63 needs all 64 bits; 1 + 3·2^-64 lies nearer 1 + 2^-62 than 1 + 2^-63.
    volatile long double one = 1.0L;
    // Volatile makes the sums happen at run time on the x87 unit; folded by the compiler, they
    // would not depend on the control word.
    volatile long double tiny = 0x1p-63L;
    volatile long double nearer = 0x3p-64L;
    // Rounding to 53 or 24 bits would drop the 2^-63 and give 1. Rounding towards zero at 64 bits
    // keeps it, so that case is left to the next check.
    EXPECT_NE(one + tiny, one);
    // In units of 2^-64 the neighbours of 3 are 2 and 4, and the tie goes to 4, whose significand
    // is even. Rounding towards zero would give 2, that is 1 + 2^-63.
    EXPECT_EQ(one + nearer, 1.0L + 0x1p-62L);
}

INSTANTIATE_TEST_SUITE_P(ControlWords, FloatingPointSetUp, ::testing::Values(
    ControlWord{"DoublePrecision", 0x027F},
    ControlWord{"TowardsZero", 0x0F7F},
    ControlWord{"SinglePrecision", 0x007F}),
    RowName());
#endif

} // namespace
} // namespace kalvedo
