// Going on after an arithmetic fault: the work's result, or what the fault
// gives, with the arithmetic set up again.
#include <cfenv>
#include <new>
#include <variant>

#include <gtest/gtest.h>

#include "core/fault_recovery.h"

namespace kalvedo {
namespace {

using Kind = FloatingPointFault::Kind;

// What work gave: its value, or the kind of its fault.
using Outcome = std::variant<double, Kind>;

template <class Work>
Outcome OutcomeOf(Work work)
{
    return AfterFault([&]() -> Outcome { return work(); },
                      [](const FloatingPointFault& fault) -> Outcome { return fault.kind(); });
}

class AfterFaultTest : public ::testing::Test {
protected:
    void TearDown() override { SetUpFloatingPoint(); }
};

TEST_F(AfterFaultTest, GivesTheWorksValueOrWhatTheFaultGives)
{
    EXPECT_EQ(OutcomeOf([] { return Store(Extended(1) / Extended(4)); }), Outcome(0.25));
    EXPECT_EQ(OutcomeOf([] { return Store(Extended(1) / Extended(0)); }), Outcome(Kind::DivisionByZero));
    EXPECT_EQ(OutcomeOf([] { return Store(Extended(1e308) * Extended(10)); }), Outcome(Kind::Overflow));
    // Running out of memory is no arithmetic fault: it goes on to the caller.
    EXPECT_THROW(OutcomeOf([]() -> double { throw std::bad_alloc(); }), std::bad_alloc);
}

// Work that faults half way may leave the arithmetic in any state: exception
// flags raised, another rounding and, on the x87 unit, another precision.
// After the fault the next computation finds it as at start-up.
TEST_F(AfterFaultTest, SetsTheArithmeticUpAgain)
{
    volatile double zero = 0;
    const Outcome outcome = OutcomeOf([&] {
        std::fesetround(FE_TOWARDZERO);
#if KALVEDO_HAS_X87
        constexpr unsigned short kDoublePrecisionTowardsZero = 0x0E7F;
        __asm__ volatile("fldcw %0" : : "m"(kDoublePrecisionTowardsZero));
#endif
#if defined(FE_OVERFLOW) && defined(FE_INEXACT) // WebAssembly has no exception flags
        std::feraiseexcept(FE_OVERFLOW | FE_INEXACT);
#endif
        return Store(Extended(1) / Extended(zero));
    });

    ASSERT_EQ(outcome, Outcome(Kind::DivisionByZero));
    EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);
    EXPECT_EQ(std::fegetround(), FE_TONEAREST);
    // 1 + 3·2^-64 lies halfway between 1 + 2^-63 and 1 + 2^-62: extended
    // precision rounding to nearest even gives the latter.
    volatile double halfway = 0x3p-64;
    EXPECT_TRUE(Extended(1) + Extended(halfway) == Extended(1) + Extended(0x1p-62));
}

} // namespace
} // namespace kalvedo
