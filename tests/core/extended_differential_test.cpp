// The software extended type against the x87 unit, bit for bit: every
// operation of Extended computed in software (this program links the core
// built with KALVEDO_SOFTWARE_EXTENDED) and on the x87 unit with the fault
// rules the program has always had, on edge operands of every class and on
// random operands. Results must agree in sign, exponent and significand (any
// NaN for a NaN), and so must the fault raised, or its absence.
//
// `make test` runs a short random sample; `make portable-check` sets
// KALVEDO_DIFFERENTIAL_OPERATIONS to tens of millions.
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/decimal_text.h"
#include "core/fp.h"
#include "tests/core/x87_reference.h"

#if !defined(KALVEDO_SOFTWARE_EXTENDED)
#error "The differential test must link the core that computes in software"
#endif

namespace kalvedo {
namespace {

#if KALVEDO_HAS_X87

using x87::BitsOf;
using testing::HexText;
using x87::InSoftware;
using x87::OnX87;
using x87::Op;
using x87::OpName;
using x87::Outcome;

// Compares one operation; reports the first few differences.
class Comparison {
public:
    void Check(Op op, Float80 a, Float80 b)
    {
        ++count_;
        const Outcome hardware = OnX87(op, a, b);
        const Outcome software = InSoftware(op, a, b);
        if (hardware == software)
            return;
        if (++differences_ <= 20)
            ADD_FAILURE() << HexText(a) << " " << OpName(op) << " " << HexText(b) << ": x87 gives "
                          << Describe(hardware) << ", software " << Describe(software);
    }

    // Widening into extended: from doubles and from whole numbers.
    void CheckWidening(double d, std::int64_t whole)
    {
        count_ += 2;
        const Float80 fromDouble = Extended(d).Bits();
        const Float80 fromWhole = Extended::FromInt64(whole).Bits();
        const bool sameDouble = std::isnan(d) ? fromDouble.IsNaN() : fromDouble.SameBits(BitsOf(d));
        const bool sameWhole = fromWhole.SameBits(BitsOf(static_cast<long double>(whole)));
        if ((!sameDouble || !sameWhole) && ++differences_ <= 20)
            ADD_FAILURE() << "widening " << d << " (" << HexText(fromDouble) << ") or " << whole << " ("
                          << HexText(fromWhole) << ") differs from the x87's";
    }

    void CheckEveryOp(Float80 a, Float80 b)
    {
        for (int op = 0; op < static_cast<int>(Op::Count); ++op)
            Check(static_cast<Op>(op), a, b);
    }

    long long Count() const { return count_; }

private:
    long long count_ = 0;
    long long differences_ = 0;
};

class Differential : public ::testing::Test {
protected:
    void SetUp() override { SetUpFloatingPoint(); }
};

// ---------------------------------------------------------------------------
// Edge operands
// ---------------------------------------------------------------------------

constexpr std::uint64_t kJ = Float80::kIntegerBit;
constexpr std::uint64_t kAll = ~std::uint64_t{0};

std::vector<Float80> EdgeOperands()
{
    const Float80 magnitudes[] = {
        Float80(),                                    // zero
        Float80::FromBits(0, 1),                      // smallest subnormal
        Float80::FromBits(0, 3),
        Float80::FromBits(0, kJ >> 1),
        Float80::FromBits(0, kJ - 1),                 // largest subnormal
        Float80::FromBits(1, kJ),                     // smallest normal
        Float80::FromBits(1, kAll),
        Float80::FromBits(2, kJ | 1),
        Float80::FromBits(0x3FFF, kJ),                // 1
        Float80::FromBits(0x3FFF, kJ | 1),            // 1 + ulp
        Float80::FromBits(0x3FFF, kAll),              // 2 - ulp
        Float80::FromBits(0x3FFE, kJ),                // 0.5
        Float80::FromBits(0x3FFF, kJ | kJ >> 1),      // 1.5
        Float80::FromBits(0x4000, kJ | kJ >> 2),      // 2.5
        Float80::FromBits(0x4000, kJ | kJ >> 1),      // 3
        Float80::FromBits(0x3FBF, kJ),                // 2^-64, half an ulp of 1
        Float80::FromBits(0x3FC0, kJ | 1),
        Float80::FromBits(0x3FFD, 0xAAAAAAAAAAAAAAABULL),   // about 1/3
        Float80::FromDouble(0x1p-1074),               // smallest double subnormal
        Float80::FromBits(0x3BCC, kJ),                // 2^-1075: half of it
        Float80::FromBits(0x3BCC, kJ | 1),
        Float80::FromDouble(DBL_MIN),
        Float80::FromDouble(DBL_MAX),
        Float80::FromBits(0x43FE, 0xFFFFFFFFFFFFFC00ULL),   // DBL_MAX + half its ulp: stores as overflow
        Float80::FromBits(0x43FE, 0xFFFFFFFFFFFFFBFFULL),   // just below: stores as DBL_MAX
        Float80::FromBits(0x43FF, kJ),                // 2^1024
        Float80::FromBits(0x403E, kJ),                // 2^63
        Float80::FromBits(0x403D, kAll),              // 2^63 - 1/2: rounds to 2^63
        Float80::FromBits(0x403D, kAll - 1),          // 2^63 - 1
        Float80::FromBits(0x403D, kJ | 1),            // 2^62 + 1/2
        Float80::FromBits(0x7FFE, kAll),              // largest finite
        Float80::FromBits(0x7FFE, kJ),
        Float80::FromBits(0x7FBE, kJ),                // half an ulp of the largest
        Float80::FromBits(0x3FFF + 8191, kJ),         // squares beyond the range
        Float80::FromBits(0x3FFF - 8192, kJ | 5),     // squares below it
        Float80::Infinity(false),
    };
    std::vector<Float80> operands;
    for (const Float80 m : magnitudes) {
        operands.push_back(m);
        operands.push_back(-m);
    }
    operands.push_back(Float80::NotANumber());
    operands.push_back(Float80::FromBits(0x7FFF, kJ | kJ >> 1 | 12345));
    return operands;
}

TEST_F(Differential, EdgeOperandsInEveryPair)
{
    Comparison comparison;
    const std::vector<Float80> operands = EdgeOperands();
    for (const Float80 a : operands) {
        for (const Float80 b : operands)
            comparison.CheckEveryOp(a, b);
    }
    std::printf("compared %lld operations on edge operands\n", comparison.Count());
}

// ---------------------------------------------------------------------------
// Random operands
// ---------------------------------------------------------------------------

class Operands {
public:
    explicit Operands(std::uint64_t seed) : rng_(seed) {}

    std::uint64_t Bits() { return rng_(); }
    int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

    // A valid encoding with the given biased exponent.
    Float80 WithExponent(int biased, std::uint64_t significand)
    {
        const auto sign = static_cast<std::uint16_t>(Pick(0, 1) != 0 ? Float80::kSignBit : 0);
        if (biased <= 0)
            return Float80::FromBits(sign, significand & ~kJ);
        if (biased >= 0x7FFF)
            return Float80::FromBits(sign | 0x7FFF, Pick(0, 1) != 0 ? kJ : kJ | significand);
        return Float80::FromBits(static_cast<std::uint16_t>(sign | biased), significand | kJ);
    }

    // Any bit pattern the x87 makes, across the whole range.
    Float80 AnyEncoding()
    {
        const int roll = Pick(0, 99);
        const int biased = roll < 4 ? 0 : roll < 6 ? 0x7FFF : Pick(1, 0x7FFE);
        return WithExponent(biased, Bits());
    }

    // Near 1, near the bottom of the range (subnormal results) or near its top.
    Float80 Around(int centre, int spread) { return WithExponent(centre + Pick(-spread, spread), Bits()); }

    // Few significant bits: products, sums and quotients land on exact ties.
    Float80 Short(int centre, int spread)
    {
        const std::uint64_t bits = Bits() >> Pick(1, 63);
        const int shift = std::countl_zero(bits | 1);
        return WithExponent(centre + Pick(-spread, spread), (bits | 1) << shift);
    }

    // Close to `a`: the same or a neighbouring exponent, low bits changed.
    Float80 Near(Float80 a)
    {
        const int biased = a.BiasedExponent() + Pick(-1, 1);
        const std::uint64_t significand = a.Significand() ^ (Bits() >> Pick(1, 63));
        return WithExponent(std::min(biased, 0x7FFE), significand);
    }

    // Half an ulp of `a` or close to it, so that a + b is a tie or near one.
    Float80 HalfUlpOf(Float80 a)
    {
        const int biased = a.BiasedExponent() - 64 - Pick(0, 1);
        const std::uint64_t low = Pick(0, 1) != 0 ? 0 : Bits() >> Pick(50, 63);
        return WithExponent(biased, kJ | low);
    }

    // An extended value lying on or next to a tie of the double grid.
    Float80 NearDoubleTie(int centre, int spread)
    {
        const std::uint64_t tie = std::uint64_t{1} << Pick(10, 40);
        const std::uint64_t low = (Bits() & ~(2 * tie - 1)) | tie;
        return WithExponent(centre + Pick(-spread, spread), low + static_cast<std::uint64_t>(Pick(-1, 1)));
    }

private:
    std::mt19937_64 rng_;
};

constexpr int kOne = 0x3FFF;
constexpr int kDoubleBottom = kOne - 1074;
constexpr int kDoubleTop = kOne + 1023;

// One pair of operands from one of the distributions, and an operation.
void CompareRandom(Operands& gen, Comparison& comparison)
{
    const Op op = static_cast<Op>(gen.Pick(0, static_cast<int>(Op::Count) - 1));
    Float80 a;
    Float80 b;
    switch (gen.Pick(0, 7)) {
    case 0:
        a = gen.AnyEncoding();
        b = gen.AnyEncoding();
        break;
    case 1:
        a = gen.Around(kOne, 70);
        b = gen.Around(kOne, 70);
        break;
    case 2:   // results near or below the smallest normal, or past the largest
        a = gen.Around(gen.Pick(0, 1) != 0 ? 80 : 0x7FFE - 80, 80);
        b = gen.Around(kOne + gen.Pick(-100, 100), 20);
        break;
    case 3:
        a = gen.Around(kOne, 4000);
        b = gen.Near(a);
        break;
    case 4:
        a = gen.Short(kOne, 40);
        b = gen.Short(kOne, 40);
        break;
    case 5:
        a = gen.Around(kOne, 200);
        b = gen.HalfUlpOf(a);
        break;
    case 6:   // ties of the subnormal grids
        a = gen.Short(gen.Pick(0, 1) != 0 ? 64 : kDoubleBottom, 64);
        b = gen.Short(kOne + gen.Pick(-64, 64), 0);
        break;
    default:   // ties when stored into a double, or rounded to a whole number
        a = gen.NearDoubleTie(gen.Pick(0, 2) == 0 ? kDoubleBottom : gen.Pick(0, 1) != 0 ? kDoubleTop : kOne + 40,
                              30);
        b = gen.NearDoubleTie(kOne, 70);
        break;
    }
    if (gen.Pick(0, 1) != 0)
        std::swap(a, b);
    comparison.Check(op, a, b);

    double d = 0;
    const std::uint64_t word = gen.Bits();
    std::memcpy(&d, &word, sizeof d);
    comparison.CheckWidening(d, static_cast<std::int64_t>(gen.Bits() >> gen.Pick(0, 63)));
}

long long RandomOperations()
{
    const char* wanted = std::getenv("KALVEDO_DIFFERENTIAL_OPERATIONS");
    return wanted != nullptr ? std::atoll(wanted) : 300000;
}

TEST_F(Differential, RandomOperands)
{
    const long long operations = RandomOperations();
    Operands gen(20240612);
    Comparison comparison;
    while (comparison.Count() < operations)
        CompareRandom(gen, comparison);
    std::printf("compared %lld random operations\n", comparison.Count());
}

#else

TEST(Differential, NeedsAnX87Unit)
{
    GTEST_SKIP() << "no x87 unit to compare with";
}

#endif

} // namespace
} // namespace kalvedo
