// The number core judged by exact arithmetic, on any processor: the powers
// of ten the conversions scale by, and the extended arithmetic of Extended
// (the x87 unit or the software type, whichever this build computes with)
// on random operands of every class.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "core/fp.h"
#include "core/powers_of_ten.h"
#include "tests/reference/exact_number.h"

namespace kalvedo {
namespace {

using reference::Number;

// An entry at index i must be 10^(i * step), so index 3 of the table that steps by 32 is held
// against 10^96.
TEST(PowersOfTen, AreTheExtendedValuesNearestTheExactPowers)
{
    const struct {
        const Float80* entries;
        std::size_t count;
        long step;
    } tables[] = {
        {kTenToThe.data(), kTenToThe.size(), 1},
        {kTenToThe32Times.data(), kTenToThe32Times.size(), 32},
        {kTenToThe512Times.data(), kTenToThe512Times.size(), 512},
    };
    for (const auto& table : tables) {
        for (std::size_t i = 0; i < table.count; ++i) {
            const long exponent = static_cast<long>(i) * table.step;
            // The expected value is the exact rational rounded once, so no error builds up from
            // one entry to the next.
            const Number exact = reference::RoundToExtended(reference::TenToThe(exponent));
            EXPECT_TRUE(Number::FromFloat80(table.entries[i]).Same(exact)) << "10^" << exponent;
        }
    }
}

// What an operation gave: a number or a fault.
struct Result {
    // Just one of the two is set: a value after a normal return, a fault after an exception.
    std::optional<Number> value;
    std::optional<FloatingPointFault::Kind> fault;
};

// The operation is passed as a callable so that it runs inside this try block and its fault
// becomes part of the result. Other exceptions pass through.
Result OfProgram(const std::function<Extended()>& compute)
{
    try {
        return {Number::FromFloat80(compute().Bits()), std::nullopt};
    } catch (const FloatingPointFault& fault) {
        return {std::nullopt, fault.kind()};
    }
}

Result OfReference(const std::function<Number()>& compute)
{
    try {
        return {compute(), std::nullopt};
    } catch (const reference::Faulted& faulted) {
        // The same three faults, in the same order.
        return {std::nullopt, static_cast<FloatingPointFault::Kind>(faulted.fault)};
    }
}

bool Same(const Result& a, const Result& b)
{
    // An empty fault differs from a set one, so a number on one side and a fault on the other
    // count as different.
    if (a.fault || b.fault)
        return a.fault == b.fault;
    // Both values are present here. Number's Same, unlike its ==, tells -0 from +0.
    return a.value->Same(*b.value);
}

// Valid encodings: any exponent now and then, mostly near 1, near the
// subnormals and near the top of the range; zeros and infinities too.
Float80 RandomOperand(std::mt19937_64& rng)
{
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const auto sign = static_cast<std::uint16_t>(pick(0, 1) != 0 ? Float80::kSignBit : 0);
    const int centres[] = {Float80::kBias, 40, 0x7FFE - 40, pick(1, 0x7FFE)};
    // The upper clamp keeps the exponent below 0x7FFF, which is kept for infinities and NaNs, so
    // no operand is a NaN.
    const int biased = std::clamp(centres[pick(0, 3)] + pick(-40, 40), 0, 0x7FFE);
    // The product is the shift count: zero about half the time, otherwise 1 to 60. A shift of 60
    // leaves only the low four random bits.
    std::uint64_t significand = rng() >> pick(0, 1) * pick(1, 60);
    switch (pick(0, 30)) {
    case 0:
        return Float80::Zero(sign != 0);
    case 1:
        return Float80::Infinity(sign != 0);
    default:
        break;
    }
    // Exponent zero requires a clear integer bit, and any other exponent a set one; otherwise the
    // pattern would not be a valid encoding.
    if (biased == 0)
        return Float80::FromBits(sign, significand & ~Float80::kIntegerBit);
    return Float80::FromBits(static_cast<std::uint16_t>(sign | biased), significand | Float80::kIntegerBit);
}

TEST(ExtendedArithmetic, RoundsAsExactArithmeticDoes)
{
    SetUpFloatingPoint();
    // The fixed seed repeats the same operands on each run with the same standard library.
    std::mt19937_64 rng(19820);
    int differences = 0;
    // The limit is tested between operand pairs, so a pair started at nine differences can still
    // bring the total to fifteen.
    for (int i = 0; i < 20000 && differences < 10; ++i) {
        const Float80 x = RandomOperand(rng);
        const Float80 y = RandomOperand(rng);
        const Extended a = Extended::FromBits(x);
        const Extended b = Extended::FromBits(y);
        const Number p = Number::FromFloat80(x);
        const Number q = Number::FromFloat80(y);
        // The lambdas hold references to this iteration's operands and compute nothing until
        // OfProgram or OfReference calls them.
        const struct {
            const char* name;
            std::function<Extended()> program;
            std::function<Number()> exact;
        } operations[] = {
            {"+", [&] { return a + b; }, [&] { return p + q; }},
            {"-", [&] { return a - b; }, [&] { return p - q; }},
            {"*", [&] { return a * b; }, [&] { return p * q; }},
            {"/", [&] { return a / b; }, [&] { return p / q; }},
            {"sqrt", [&] { return Sqrt(a); }, [&] { return Sqrt(p); }},
            {"store", [&] { return Extended(Store(a)); }, [&] { return reference::Store(p); }},
        };
        for (const auto& op : operations) {
            const Result program = OfProgram(op.program);
            const Result exact = OfReference(op.exact);
            if (!Same(program, exact)) {
                ++differences;
                ADD_FAILURE() << p.Describe() << " " << op.name << " " << q.Describe() << ": program gives "
                              << (program.value ? program.value->Describe() : "a fault") << ", exact rounding "
                              << (exact.value ? exact.value->Describe() : "a fault");
            }
        }
    }
}

} // namespace
} // namespace kalvedo
