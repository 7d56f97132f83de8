// The spinner's step from whatever a field holds: up to the smallest whole
// number above its value, down to the largest below, within -4 to 4. The
// value is the field's text as the program reads it.
#include <limits>
#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "core/decimal_text.h"
#include "core/whole_step.h"
#include "tests/core/extended_testing.h"

namespace kalvedo {
namespace {

using testing::RowName;

// Runs WholeStep on the values TextToReal reads from field texts, in both directions and with the
// limits -4 and 4. Reading and stepping are tested as a chain, so a malformed text steps from the
// value of its well-formed beginning. The result is empty when the value already is the limit in
// the step's direction, or is not a number.
constexpr int kUp = +1;
constexpr int kDown = -1;

struct StepRow {
    std::string name;
    std::string text;
    int direction;
    std::optional<int> next; // empty: the step changes nothing
};

void PrintTo(const StepRow& row, std::ostream* out)
{
    *out << row.name;
}

class WholeStepTable : public ::testing::TestWithParam<StepRow> {};

TEST_P(WholeStepTable, GoesToTheNextWholeNumberWithinTheRange)
{
    const StepRow& row = GetParam();
    EXPECT_EQ(WholeStep(TextToReal(row.text).value, row.direction, -4, 4), row.next) << "text \"" << row.text << "\"";
}

// 4 up would be 5, which the limit holds at 4, the value already there, so the result is empty.
// Negative zero steps just as zero does.
INSTANTIATE_TEST_SUITE_P(Whole, WholeStepTable, ::testing::Values(
    StepRow{"OneUp", "1", kUp, 2},
    StepRow{"OneDown", "1", kDown, 0},
    StepRow{"ZeroDown", "0", kDown, -1},
    StepRow{"NegativeZeroUp", "-0", kUp, 1},
    StepRow{"NegativeZeroDown", "-0", kDown, -1},
    StepRow{"WholeWrittenWithPointUp", "2.0", kUp, 3},
    StepRow{"FourUpStays", "4", kUp, std::nullopt},
    StepRow{"FourWithLeadingZeroUpStays", "04", kUp, std::nullopt},
    StepRow{"MinusFourDownStays", "-4", kDown, std::nullopt},
    StepRow{"FourDown", "4", kDown, 3},
    StepRow{"MinusFourUp", "-4", kUp, -3}
), RowName());

// Rounding to nearest would not do here: 2.5 rounds to 2, but up must give 3, and 3.5 rounds to 4,
// but down must give 3. The two nineteen-decimal texts need the full extended precision: as
// doubles both would be exactly 1, and the steps would give 2 and 0.
INSTANTIATE_TEST_SUITE_P(Fractions, WholeStepTable, ::testing::Values(
    StepRow{"HalfUp", "0.5", kUp, 1},
    StepRow{"HalfDown", "0.5", kDown, 0},
    StepRow{"NegativeHalfUpIsZero", "-0.5", kUp, 0},
    StepRow{"NegativeHalfDown", "-0.5", kDown, -1},
    StepRow{"TieToEvenUp", "2.5", kUp, 3},
    StepRow{"TieToEvenDown", "3.5", kDown, 3},
    StepRow{"NearFourUp", "3.7", kUp, 4},
    StepRow{"NearFourDown", "3.7", kDown, 3},
    StepRow{"JustBelowOneUp", "0.9999999999999999999", kUp, 1},
    StepRow{"JustAboveOneDown", "1.0000000000000000001", kDown, 1},
    StepRow{"NearMinusFourDown", "-3.2", kDown, -4}
), RowName());

// From outside the range either direction lands on the nearer limit, so 4.2 goes to 4 even on a
// step up. 1e400 must be compared as an extended value, since storing it as a double would fault.
INSTANTIATE_TEST_SUITE_P(BeyondTheRange, WholeStepTable, ::testing::Values(
    StepRow{"AboveFourDown", "4.2", kDown, 4},
    StepRow{"AboveFourUpComesBack", "4.2", kUp, 4},
    StepRow{"HundredDown", "100", kDown, 4},
    StepRow{"HundredUp", "100", kUp, 4},
    StepRow{"BelowMinusFourUp", "-4.5", kUp, -4},
    StepRow{"MinusHundredDown", "-100", kDown, -4},
    StepRow{"InfinityDown", "1e9999", kDown, 4},
    StepRow{"MinusInfinityUp", "-1e9999", kUp, -4},
    StepRow{"BeyondTheDoubleRange", "1e400", kDown, 4}
), RowName());

// An empty text and "--5" both read as zero and step from there. "4x" reads as 4, so up has
// nowhere to go.
INSTANTIATE_TEST_SUITE_P(Malformed, WholeStepTable, ::testing::Values(
    StepRow{"EmptyUp", "", kUp, 1},
    StepRow{"EmptyDown", "", kDown, -1},
    StepRow{"SecondPointUp", "1.2.3", kUp, 2},
    StepRow{"SecondPointDown", "1.2.3", kDown, 1},
    StepRow{"TrailingMinusDown", "-3-", kDown, -4},
    StepRow{"StrayPointAtEndUp", "0.5.", kUp, 1},
    StepRow{"DoubleMinusUp", "--5", kUp, 1},
    StepRow{"LetterAfterFourUp", "4x", kUp, std::nullopt}
), RowName());

TEST(WholeStep, NotANumberStaysAsItIs)
{
    // NaN lies neither above nor below a whole number, and RoundToInt would fault on it; the step
    // must return an empty result instead.
    EXPECT_EQ(WholeStep(Extended(std::numeric_limits<double>::quiet_NaN()), kUp, -4, 4), std::nullopt);
}

} // namespace
} // namespace kalvedo
