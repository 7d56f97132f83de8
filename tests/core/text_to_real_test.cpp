// Reading numbers typed by the pupil: value and status of well-formed and
// malformed texts, the scaling by powers of ten, and the overflow faults.
#include <cstdlib>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/decimal_text.h"
#include "tests/core/extended_testing.h"

namespace kalvedo {
namespace {

using testing::IsSameExtended;
using testing::RowName;
using testing::operator""_x;

// Feeds texts to TextToReal through parameterised tables and compares the value, the status and,
// for malformed texts, the number of characters used. Texts whose digits or scaling pass the
// extended range must throw instead of returning, and CheckNumberText must still report the form
// of such texts, with no value. kInf is expected where the decimal scale reaches 5120, which is an
// ordinary result and no fault. The last test hands results on to Store, where the narrower double
// range applies.
constexpr Extended kInf = Extended(std::numeric_limits<double>::infinity());

struct TextRow {
    std::string name;
    std::string text;
    Extended value;
    // Is 0 in every row of this type, the mark of a text read to its end; texts with a misfit use
    // MalformedRow.
    std::int32_t status;
};

void PrintTo(const TextRow& row, std::ostream* out)
{
    *out << row.name;
}

class TextToRealTable : public ::testing::TestWithParam<TextRow> {};

TEST_P(TextToRealTable, GivesValueAndStatus)
{
    const TextRow& row = GetParam();
    const TextToRealResult result = TextToReal(row.text);
    // Rows such as "-0" expect negative zero, which an ordinary == would not tell from 0, hence
    // IsSameExtended.
    EXPECT_TRUE(IsSameExtended(result.value, row.value)) << "text \"" << row.text << "\"";
    EXPECT_EQ(result.status, row.status) << "text \"" << row.text << "\"";
}

// Builds runs of an exact length, since one digit more or less changes the result in the Wrapping
// rows. "0." + Zeros(128) + "1" has 129 digits after the point, which count as 129 - 256 = -127,
// so with e-100 the scale is -100 + 127 = 27 and the value 1e27. The count must not be negative:
// the cast would turn it into a huge size and the string constructor would throw.
std::string Zeros(int count)
{
    return std::string(static_cast<std::size_t>(count), '0');
}

// The decimal scale is the exponent minus the number of digits after the point: 12.125 is 12125
// with scale -3. From 5120 upwards the result is infinity whatever the digits are, even for
// 0e9999; from -5120 downwards it is a zero that keeps the sign. Without an exponent a long
// fraction is counted in full: 299 zeros and a 5 make 300 digits, hence 5e-300.
INSTANTIATE_TEST_SUITE_P(WellFormed, TextToRealTable, ::testing::Values(
    TextRow{"PupilDecimal", "2.35", 2.35_x, 0},
    TextRow{"PupilNegativeWhole", "-4", -4.0_x, 0},
    TextRow{"PupilThreeDecimals", "12.125", 12.125_x, 0},
    TextRow{"PlusSign", "+3.5", 3.5_x, 0},
    TextRow{"LonePoint", ".", 0.0_x, 0},
    TextRow{"DigitThenPoint", "5.", 5.0_x, 0},
    TextRow{"PointThenDigit", ".5", 0.5_x, 0},
    TextRow{"MinusPointDigit", "-.5", -0.5_x, 0},
    TextRow{"MinusZeroIsNegativeZero", "-0", -0.0_x, 0},
    TextRow{"MinusZeroPointZero", "-0.0", -0.0_x, 0},
    TextRow{"MinusPointIsNegativeZero", "-.", -0.0_x, 0},
    TextRow{"LeadingBlanks", "  12", 12.0_x, 0},
    TextRow{"LeadingZeros", "007", 7.0_x, 0},
    TextRow{"CapitalExponent", "1E-2", 0.01_x, 0},
    TextRow{"ExponentWithPlus", "2.5e+1", 25.0_x, 0},
    TextRow{"ExponentWithoutDigitsBefore", "e5", 0.0_x, 0},
    TextRow{"MinusExponentOnly", "-e5", -0.0_x, 0},
    TextRow{"ExponentBeyondDoubleRange", "1e400", 0x1.b4ec7f91973ff3cap1328_x, 0},
    // Products of three rounded powers, not the power nearest to 10^s.
    TextRow{"ThreeStepScaleUp", "1e4000", 0x1.a3750647fcab18c4p13287_x, 0},
    TextRow{"TwoStepScaleUp", "1e1000", 0x1.e71b63f3ba7b580cp3321_x, 0},
    TextRow{"ThreeStepScaleDown", "1e-4900", 0x1.7769bead75ec52e8p-16278_x, 0},
    // Each digit step v * 10 + digit rounds on its own.
    TextRow{"DigitsBeyond64Bits", "6263457312334903264362493", 0x1.4b95ace1875ff77ep82_x, 0},
    TextRow{"ScaleLimitGivesInfinity", "1e5120", kInf, 0},
    TextRow{"ScaleLimitIgnoresZeroDigits", "0e9999", kInf, 0},
    TextRow{"NegativeScaleLimit", "-1e9999", -kInf, 0},
    TextRow{"BelowScaleLimitGivesZero", "1e-5120", 0.0_x, 0},
    TextRow{"NegativeBelowScaleLimit", "-1e-9999", -0.0_x, 0},
    TextRow{"LongFractionWithoutExponent", "0." + Zeros(299) + "5", 0x1.ac9a7b3b7302f0fcp-995_x, 0}
), RowName());

// Exponents are 32-bit and wrap; with an exponent, up to 128 digits after
// the point are counted right and a longer count wraps like a signed byte.
INSTANTIATE_TEST_SUITE_P(Wrapping, TextToRealTable, ::testing::Values(
    TextRow{"ExponentWrapsToZero", "1e4294967296", 1.0_x, 0},
    TextRow{"ExponentWrapsToMinusOne", "1e4294967295", 0.1_x, 0},
    TextRow{"ExponentWrapsToMostNegative", "2e2147483648", 0.0_x, 0},
    TextRow{"ExponentMinusPointDigitsWraps", "1.5e-2147483648", kInf, 0},
    TextRow{"FractionOf127DigitsWithExponent", "0." + Zeros(126) + "1e127", 1.0_x, 0},
    TextRow{"FractionOf128DigitsWithExponent", "0." + Zeros(127) + "1e128", 1.0_x, 0},
    TextRow{"FractionOf128DigitsWithSmallerExponent", "0." + Zeros(126) + "25e130", 2500.0_x, 0},
    TextRow{"FractionOf129DigitsWithExponent", "0." + Zeros(128) + "1e-100", 1e27_x, 0},
    TextRow{"FractionOf255DigitsWithExponent", "0." + Zeros(254) + "1e0", 10.0_x, 0},
    TextRow{"FractionOf256DigitsWithExponent", "0." + Zeros(255) + "1e0", 1.0_x, 0}
), RowName());

// A malformed text gives the value of its longest well-formed beginning,
// the part the pupil reads as a number; with none, zero. The status still
// points at the first misfit.
struct MalformedRow {
    std::string name;
    std::string text;
    Extended value;
    // One-based position of the first misfit, or the length plus one when the text ends too early.
    // It need not be used + 1: "2.5e" gives status 5 but uses only the 3 characters of "2.5".
    std::int32_t status;
    std::int32_t used; // characters of the beginning that gives the value
};

void PrintTo(const MalformedRow& row, std::ostream* out)
{
    *out << row.name;
}

class MalformedTable : public ::testing::TestWithParam<MalformedRow> {};

TEST_P(MalformedTable, GivesItsLongestWellFormedBeginning)
{
    const MalformedRow& row = GetParam();
    const TextToRealResult result = TextToReal(row.text);
    EXPECT_TRUE(IsSameExtended(result.value, row.value)) << "text \"" << row.text << "\"";
    EXPECT_EQ(result.status, row.status) << "text \"" << row.text << "\"";
    EXPECT_EQ(result.used, row.used) << "text \"" << row.text << "\"";
}

// An exponent counts only once it has a digit: "12e3x" uses "12e3" and gives 12000, while "1e+"
// falls back to "1". Leading blanks are part of the used characters, so "  7x" uses 3. Where
// nothing well-formed is found, used is 0 and the value is plain zero, without the sign of a lone
// minus.
INSTANTIATE_TEST_SUITE_P(Malformed, MalformedTable, ::testing::Values(
    MalformedRow{"Empty", "", 0.0_x, 1, 0},
    MalformedRow{"LoneMinus", "-", 0.0_x, 2, 0},
    MalformedRow{"LonePlus", "+", 0.0_x, 2, 0},
    MalformedRow{"LoneBlank", " ", 0.0_x, 2, 0},
    MalformedRow{"TabIsNoBlank", "\t1", 0.0_x, 1, 0},
    MalformedRow{"TrailingBlank", "12 ", 12.0_x, 3, 2},
    MalformedRow{"CommaIsNoPoint", "1,5", 1.0_x, 2, 1},
    MalformedRow{"SecondPoint", "1.2.3", 1.2_x, 4, 3},
    MalformedRow{"StrayPointAtEnd", "0.5.", 0.5_x, 4, 3},
    MalformedRow{"MinusAfterDigit", "5-", 5.0_x, 2, 1},
    MalformedRow{"MinusAfterSignedDigit", "-3-", -3.0_x, 3, 2},
    MalformedRow{"LetterAfterFraction", "1.5x", 1.5_x, 4, 3},
    MalformedRow{"ExponentLetterAtEnd", "2.5e", 2.5_x, 5, 3},
    MalformedRow{"ExponentSignAtEnd", "1e+", 1.0_x, 4, 1},
    MalformedRow{"ExponentTakenBeforeMisfit", "12e3x", 12000.0_x, 5, 4},
    MalformedRow{"PointInExponent", "1e5.5", 100000.0_x, 4, 3},
    MalformedRow{"DoubleMinus", "--5", 0.0_x, 2, 0},
    MalformedRow{"BlankAfterSign", "- 5", 0.0_x, 2, 0},
    MalformedRow{"LetterFirst", "x1", 0.0_x, 1, 0},
    MalformedRow{"WindowsLetterAfterDigit", "1\xE8", 1.0_x, 2, 1},
    MalformedRow{"NegativeFractionWithStrayPoint", "-0.0625.", -0.0625_x, 8, 7},
    MalformedRow{"BlanksKeptInFront", "  7x", 7.0_x, 4, 3}
), RowName());

#if KALVEDO_HAS_X87
TEST(TextToReal, PowersOfTenAreTheNearestExtendedValues)
{
    // Each power used by the scaling, alone: "1eN" is exactly that constant,
    // which must be glibc's correctly rounded reading of the same text.
    std::vector<int> exponents;
    // One exponent from each group, or none, adds up to any whole exponent from 0 to 31 + 480 +
    // 4608 = 5119, the last one below the scale limit of 5120. For example, 1000 is 8 + 480 + 512.
    for (int i = 0; i < 32; ++i)
        exponents.push_back(i);
    for (int i = 1; i < 16; ++i)
        exponents.push_back(32 * i);
    for (int j = 1; j < 10; ++j)
        exponents.push_back(512 * j);
    for (int n : exponents) {
        const std::string text = "1e" + std::to_string(n);
        EXPECT_TRUE(IsSameExtended(TextToReal(text).value, testing::FromLongDouble(std::strtold(text.c_str(), nullptr))))
            << text;
    }
}
#endif

struct FaultRow {
    std::string name;
    std::string text;
};

void PrintTo(const FaultRow& row, std::ostream* out)
{
    *out << row.name;
}

class TextToRealFault : public ::testing::TestWithParam<FaultRow> {};

TEST_P(TextToRealFault, IsOverflow)
{
    try {
        TextToReal(GetParam().text);
        // FAIL returns from the test body; without it a text that is read with no fault would
        // pass, as the checks stand only in the catch block.
        FAIL() << "no fault";
    } catch (const FloatingPointFault& fault) {
        EXPECT_EQ(fault.kind(), FloatingPointFault::Kind::Overflow);
        EXPECT_STREQ(fault.what(), "Floating point overflow");
    }
}

// The largest extended value is about 1.19e4932, so 1e4933 is out of range, yet its scale is below
// 5120 and it faults instead of giving infinity. A one with 4933 zeros overflows without any
// exponent. With an "x" behind it the fault still comes, and so the caller gets no status for the
// misfit.
INSTANTIATE_TEST_SUITE_P(Overflow, TextToRealFault, ::testing::Values(
    FaultRow{"ScaleJustBelowLimit", "1e5119"},
    FaultRow{"ScaleBeyondExtendedRange", "1e4933"},
    FaultRow{"NegativeScaleBeyondExtendedRange", "-1e4933"},
    FaultRow{"DigitsBeyondExtendedRange", "1" + Zeros(4933)},
    FaultRow{"MalformedDigitsBeyondExtendedRange", "1" + Zeros(4933) + "x"}
), RowName());

// What a number field tells the pupil about its text: whether it is a
// well-formed number and which value is used; a text whose value faults
// still has a known form.
struct CheckRow {
    std::string name;
    std::string text;
    bool wellFormed;
    // Empty when reading the value overflows; a malformed text without a usable beginning has zero
    // here instead.
    std::optional<Extended> value;
};

void PrintTo(const CheckRow& row, std::ostream* out)
{
    *out << row.name;
}

class NumberTextCheckTable : public ::testing::TestWithParam<CheckRow> {};

TEST_P(NumberTextCheckTable, TellsFormAndValueUsed)
{
    const CheckRow& row = GetParam();
    const NumberTextCheck check = CheckNumberText(row.text);
    EXPECT_EQ(check.wellFormed, row.wellFormed);
    // An ASSERT, because the test must stop when only one side has a value: the comparison below
    // would otherwise dereference an empty optional.
    ASSERT_EQ(check.value.has_value(), row.value.has_value());
    if (row.value) {
        EXPECT_TRUE(IsSameExtended(*check.value, *row.value));
    }
}

// The form and the value are independent: the last three rows have no value, but two of them are
// well-formed.
INSTANTIATE_TEST_SUITE_P(Checks, NumberTextCheckTable, ::testing::Values(
    CheckRow{"Decimal", "2.35", true, 2.35_x},
    CheckRow{"LonePoint", ".", true, 0.0_x},
    CheckRow{"SecondPoint", "1.2.3", false, 1.2_x},
    CheckRow{"TrailingMinus", "-3-", false, -3.0_x},
    CheckRow{"Empty", "", false, 0.0_x},
    CheckRow{"NoWellFormedBeginning", "--5", false, 0.0_x},
    CheckRow{"DigitsBeyondExtendedRange", "1" + Zeros(4933), true, std::nullopt},
    CheckRow{"MalformedDigitsBeyondExtendedRange", "1" + Zeros(4933) + "x", false, std::nullopt},
    CheckRow{"ScaleBeyondExtendedRange", "1e4933", true, std::nullopt}
), RowName());

TEST(TextToReal, StoringFollowsTheDoubleRange)
{
    // 1e4932 is still finite as an extended value, just under the largest one.
    EXPECT_LT(TextToReal("1e4932").value, kInf);
    // 1e400 is finite as an extended value but above the largest double, about 1.8e308, so the
    // fault comes from Store and not from the reading.
    EXPECT_THROW(Store(TextToReal("1e400").value), FloatingPointFault);
    // Too small for any double, 1e-400 becomes zero with no fault.
    EXPECT_TRUE(IsSameExtended(Store(TextToReal("1e-400").value), 0.0_x));
    // The value is infinite before it is stored, so no finite number overflows here and the
    // infinity passes through.
    EXPECT_TRUE(IsSameExtended(Store(TextToReal("-1e9999").value), -kInf));
}

} // namespace
} // namespace kalvedo
