// The exact reference must itself give what the program is known to give,
// before it may judge the program: a table of texts read and numbers
// written, and the extended arithmetic's rounding, faults and signed zeros.
#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "tests/reference/decimal_reference.h"

namespace kalvedo::reference {
namespace {

struct WriteRow {
    std::string name;
    double value;
    int width;
    int decimals;
    std::string text;
};

void PrintTo(const WriteRow& row, std::ostream* out)
{
    *out << row.name;
}

class ReferenceWrites : public ::testing::TestWithParam<WriteRow> {};

TEST_P(ReferenceWrites, AsTheProgramDoes)
{
    const WriteRow& row = GetParam();
    EXPECT_EQ(WriteText(Number::FromDouble(row.value), row.width, row.decimals), row.text);
}

INSTANTIATE_TEST_SUITE_P(Texts, ReferenceWrites, ::testing::Values(
    WriteRow{"NegativeZero", -0.0, 3, 1, "-0.0"},
    WriteRow{"NegativeJustBeyondHalf", -0.05, 3, 1, "-0.1"},
    WriteRow{"ExactHalfRoundsUp", 0.25, 3, 1, "0.3"},
    WriteRow{"DoubleJustBelowHalf", 0.15, 3, 1, "0.1"},
    WriteRow{"TwoThirdsTwoDecimals", 2.0 / 3.0, 3, 2, "0.67"},
    WriteRow{"DoubleBelowHalfTwoDecimals", 2.675, 3, 2, "2.67"},
    WriteRow{"CarryIntoNewDigit", 99.95, 3, 1, "100.0"},
    WriteRow{"EighteenDigitsThenZeros", 1e35, 3, 1, "99999999999999996900000000000000000.0"},
    WriteRow{"NineteenDigitsBelowTwoToThe120", 1.32e36, 3, 1, "1320000000000000062000000000000000000.0"},
    WriteRow{"ScientificFromTwoToThe120", 1.4e36, 3, 1, " 1.4E+0036"},
    WriteRow{"NegativeScientific", -1e40, 3, 1, "-1.0E+0040"},
    WriteRow{"LargeScientific", 1e300, 3, 1, " 1.0E+0300"},
    WriteRow{"WidthAddsBlanks", 4.0, 8, 2, "    4.00"}),
    [](const auto& info) { return info.param.name; });

struct ReadRow {
    std::string name;
    std::string text;
    double stored;
    std::int32_t status;
};

void PrintTo(const ReadRow& row, std::ostream* out)
{
    *out << row.name;
}

class ReferenceReads : public ::testing::TestWithParam<ReadRow> {};

TEST_P(ReferenceReads, AsTheProgramDoes)
{
    const ReadRow& row = GetParam();
    const TextReading reading = ReadText(row.text);
    EXPECT_TRUE(Store(reading.value).Same(Number::FromDouble(row.stored))) << reading.value.Describe();
    EXPECT_EQ(reading.status, row.status);
}

INSTANTIATE_TEST_SUITE_P(Texts, ReferenceReads, ::testing::Values(
    ReadRow{"Empty", "", 0.0, 1},
    ReadRow{"LoneMinus", "-", 0.0, 2},
    ReadRow{"NegativeZero", "-0", -0.0, 0},
    ReadRow{"PointAlone", "-.", -0.0, 0},
    ReadRow{"TrailingBlank", "12 ", 12.0, 3},
    ReadRow{"Comma", "1,5", 1.0, 2},
    ReadRow{"MalformedReadsItsBeginning", "1.2.3", 1.2, 4},
    ReadRow{"ExponentWithoutDigits", "2.5e", 2.5, 5},
    ReadRow{"NoWellFormedBeginning", "--5", 0.0, 2},
    ReadRow{"Hundredth", "1E-2", 0.01, 0},
    ReadRow{"Decimal", "2.35", 2.35, 0},
    ReadRow{"BeyondTwoToThe64", "123456789012345678901234567890", 123456789012345678901234567890.0, 0},
    ReadRow{"TooSmall", "1e-400", 0.0, 0},
    ReadRow{"Infinite", "-1e9999", -HUGE_VAL, 0},
    ReadRow{"FractionOf128DigitsCountedRight", "0." + std::string(127, '0') + "1e128", 1.0, 0},
    ReadRow{"FractionOf129DigitsWraps", "0." + std::string(128, '0') + "1e-100", 1e27, 0}),
    [](const auto& info) { return info.param.name; });

TEST(ReferenceArithmetic, RoundsToTheExtendedFormat)
{
    // 0.9 * 3 is 2.7 in doubles, but not with a 64-bit mantissa.
    const Number product = Number::FromDouble(0.9) * Number::Whole(3);
    EXPECT_FALSE(product == Number::FromDouble(2.7));
    EXPECT_TRUE(Store(product).Same(Number::FromDouble(2.7)));
    EXPECT_EQ(RoundToWhole(Number::FromDouble(252.5)), 252);
    EXPECT_EQ(RoundToWhole(Number::FromDouble(-2.5)), -2);
    // 0x1.6a09e667f3bcc908p0
    EXPECT_TRUE(Sqrt(Number::Whole(2)).Same(Number::FromFloat80(Float80::FromBits(0x3FFF, 0xB504F333F9DE6484))));
    EXPECT_TRUE((Number::Zero(false) / Number::Whole(-2)).Same(Number::Zero(true)));
}

// Whole numbers and significands past 32 bits, where GMP's own conversions
// (to and from `long`, 32 bits on Windows) would cut them short.
TEST(ReferenceArithmetic, KeepsAll64Bits)
{
    EXPECT_EQ(RoundToWhole(Number::FromDouble(0x1p40 + 0.5)), (std::int64_t{1} << 40));
    EXPECT_EQ(RoundToWhole(Number::FromDouble(-0x1p63)), INT64_MIN);
    EXPECT_EQ(RoundToWhole(Number::FromFloat80(Float80::FromWhole(INT64_MAX))), INT64_MAX);
    EXPECT_EQ(RoundToWhole(Number::FromFloat80(-Float80::FromWhole(INT64_MAX))), -INT64_MAX);
    EXPECT_EQ(Number::FromDouble(0x1.fffffffffffffp52).ToDouble(), 0x1.fffffffffffffp52);
    EXPECT_EQ(Number::FromDouble(-0x1.23456789abcdep-40).ToDouble(), -0x1.23456789abcdep-40);
    EXPECT_EQ(FromInt64(INT64_MIN), mpz_class("-9223372036854775808"));
    EXPECT_EQ(ToUint64(FromUint64(UINT64_MAX)), UINT64_MAX);
}

TEST(ReferenceArithmetic, FaultsWhereTheProgramDoes)
{
    auto fault = [](auto work) {
        try {
            work();
        } catch (const Faulted& f) {
            return static_cast<int>(f.fault);
        }
        return -1;
    };
    EXPECT_EQ(fault([] { Store(ReadText("1e400").value); }), static_cast<int>(Fault::Overflow));
    EXPECT_EQ(fault([] { RoundToWhole(Number::FromDouble(1e19)); }), static_cast<int>(Fault::InvalidOperation));
    EXPECT_EQ(fault([] { (void)(Number::Infinity(false) * Number::Zero(false)); }),
              static_cast<int>(Fault::InvalidOperation));
    EXPECT_EQ(fault([] { Store(Number::FromDouble(1.5e308) * Number::Whole(2)); }),
              static_cast<int>(Fault::Overflow));
}

} // namespace
} // namespace kalvedo::reference
