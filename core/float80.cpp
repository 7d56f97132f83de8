#include "core/float80.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kalvedo {

namespace {

// Products and remainders of two 64-bit significands.
__extension__ typedef unsigned __int128 Wide;

constexpr Wide kTopBit = Wide{1} << 127;

// The value of the smallest extended subnormal, and of the double's.
constexpr std::int32_t kExtendedMinUnit = 1 - Float80::kBias - 63;
constexpr std::int32_t kDoubleMinUnit = -1074;

// A finite value other than zero: significand * 2^(exponent - 63), with the
// significand's top bit set, also for a subnormal.
struct Unpacked {
    bool negative;
    std::int32_t exponent;
    std::uint64_t significand;
};

Unpacked Unpack(Float80 x)
{
    const std::int32_t biased = x.BiasedExponent();
    if (biased == 0) {
        const int shift = std::countl_zero(x.Significand());
        return {x.SignBit(), 1 - Float80::kBias - shift, x.Significand() << shift};
    }
    return {x.SignBit(), biased - Float80::kBias, x.Significand()};
}

int CountLeadingZeros(Wide m)
{
    const auto high = static_cast<std::uint64_t>(m >> 64);
    return high != 0 ? std::countl_zero(high) : 64 + std::countl_zero(static_cast<std::uint64_t>(m));
}

// m >> shift, with every bit shifted out kept as a sticky 1 in bit 0.
Wide ShiftRightSticky(Wide m, std::uint32_t shift)
{
    if (shift == 0)
        return m;
    if (shift >= 128)
        return m != 0 ? 1 : 0;
    return (m >> shift) | ((m << (128 - shift)) != 0 ? 1 : 0);
}

// A rounded magnitude: whole * 2^unit.
struct Rounded {
    std::uint64_t whole;
    std::int32_t unit;
};

// Rounds m * 2^(top - 127), m != 0, to `precision` bits, ties to even, on a
// grid no finer than 2^minUnit (the format's subnormals). Every bit of the
// exact value below bit 0 of m must be gathered into bit 0 (sticky).
Rounded RoundToGrid(Wide m, std::int32_t top, int precision, std::int32_t minUnit)
{
    const int shift = CountLeadingZeros(m);
    m <<= shift;
    top -= shift;
    const std::int32_t unit = std::max(top - (precision - 1), minUnit);
    const std::int64_t dropped = std::int64_t{unit} - (top - 127);   // at least 128 - precision
    if (dropped > 128)
        return {0, unit};   // below half the smallest step
    Wide whole = 0;
    Wide rest = m;
    Wide half = kTopBit;
    if (dropped < 128) {
        whole = m >> dropped;
        rest = m & ((Wide{1} << dropped) - 1);
        half = Wide{1} << (dropped - 1);
    }
    if (rest > half || (rest == half && (whole & 1) != 0))
        ++whole;
    if ((whole >> precision) != 0)   // carried into a new top bit
        return {static_cast<std::uint64_t>(whole >> 1), unit + 1};
    return {static_cast<std::uint64_t>(whole), unit};
}

// The extended value nearest to m * 2^(top - 127), sticky bit in bit 0:
// subnormal below the normal range, infinite beyond it.
Float80 RoundToExtended(bool negative, Wide m, std::int32_t top)
{
    if (m == 0)
        return Float80::Zero(negative);
    const std::uint16_t sign = negative ? Float80::kSignBit : 0;
    const int shift = CountLeadingZeros(m);
    std::int32_t biased = top - shift + Float80::kBias;
    if (biased < 1) {
        // Subnormal, or normal only once rounded up: the general grid.
        const Rounded r = RoundToGrid(m, top, 64, kExtendedMinUnit);
        const bool normal = (r.whole & Float80::kIntegerBit) != 0;
        return Float80::FromBits(static_cast<std::uint16_t>(sign | (normal ? 1 : 0)), r.whole);
    }
    // A normal result: the top 64 bits, rounded by the 64 below them.
    m <<= shift;
    auto significand = static_cast<std::uint64_t>(m >> 64);
    const auto rest = static_cast<std::uint64_t>(m);
    constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;
    if (rest > kHalf || (rest == kHalf && (significand & 1) != 0)) {
        if (++significand == 0) {   // carried into a new top bit
            significand = Float80::kIntegerBit;
            ++biased;
        }
    }
    if (biased >= Float80::kMaxExponent)
        return Float80::Infinity(negative);
    return Float80::FromBits(static_cast<std::uint16_t>(sign | biased), significand);
}

} // namespace

std::int32_t Float80::BinaryExponent() const noexcept
{
    return Unpack(*this).exponent;
}

double Float80::ToDouble() const noexcept
{
    constexpr int kFractionBits = 52;
    const std::uint64_t sign = SignBit() ? std::uint64_t{1} << 63 : 0;
    if (IsNaN())
        return std::bit_cast<double>(sign | 0x7FF8000000000000ULL | ((significand_ << 1) >> 12));
    if (IsInfinite())
        return std::bit_cast<double>(sign | 0x7FF0000000000000ULL);
    if (IsZero())
        return std::bit_cast<double>(sign);
    const Unpacked x = Unpack(*this);
    const Rounded r = RoundToGrid(Wide{x.significand} << 64, x.exponent, kFractionBits + 1, kDoubleMinUnit);
    if ((r.whole >> kFractionBits) == 0)   // subnormal or zero
        return std::bit_cast<double>(sign | r.whole);
    const std::int64_t biased = r.unit + kFractionBits + 1023;
    if (biased >= 0x7FF)
        return std::bit_cast<double>(sign | 0x7FF0000000000000ULL);
    const std::uint64_t fraction = r.whole & ((std::uint64_t{1} << kFractionBits) - 1);
    return std::bit_cast<double>(sign | (static_cast<std::uint64_t>(biased) << kFractionBits) | fraction);
}

Float80 Float80::RoundedToWhole() const noexcept
{
    if (!IsFinite() || IsZero())
        return *this;
    const Unpacked x = Unpack(*this);
    if (x.exponent >= 63)   // no bits below the units
        return *this;
    // Below 2^63 the whole number and its unit fit: unit 0.
    const Rounded r = RoundToGrid(Wide{x.significand} << 64, x.exponent, 64, 0);
    const Float80 magnitude = FromWhole(r.whole);
    return x.negative ? -magnitude : magnitude;
}

Float80 operator+(Float80 a, Float80 b) noexcept
{
    if (a.IsNaN() || b.IsNaN())
        return Float80::NotANumber();
    if (a.IsInfinite()) {
        if (b.IsInfinite() && a.SignBit() != b.SignBit())
            return Float80::NotANumber();
        return a;
    }
    if (b.IsInfinite())
        return b;
    if (a.IsZero() || b.IsZero()) {
        if (a.IsZero() && b.IsZero())
            return Float80::Zero(a.SignBit() && b.SignBit());
        return a.IsZero() ? b : a;
    }
    Unpacked x = Unpack(a);
    Unpacked y = Unpack(b);
    if (x.exponent < y.exponent || (x.exponent == y.exponent && x.significand < y.significand))
        std::swap(x, y);   // now |x| >= |y|
    const Wide mx = Wide{x.significand} << 64;
    const Wide my = ShiftRightSticky(Wide{y.significand} << 64, static_cast<std::uint32_t>(x.exponent - y.exponent));
    if (x.negative != y.negative) {
        const Wide difference = mx - my;
        if (difference == 0)
            return Float80();   // an exact cancellation is +0 when rounding to nearest
        return RoundToExtended(x.negative, difference, x.exponent);
    }
    const Wide sum = mx + my;
    if (sum < mx)   // carried out of the 128 bits
        return RoundToExtended(x.negative, kTopBit | (sum >> 1) | (sum & 1), x.exponent + 1);
    return RoundToExtended(x.negative, sum, x.exponent);
}

Float80 operator-(Float80 a, Float80 b) noexcept
{
    return a + -b;
}

Float80 operator*(Float80 a, Float80 b) noexcept
{
    const bool negative = a.SignBit() != b.SignBit();
    if (a.IsNaN() || b.IsNaN())
        return Float80::NotANumber();
    if (a.IsInfinite() || b.IsInfinite()) {
        if (a.IsZero() || b.IsZero())
            return Float80::NotANumber();
        return Float80::Infinity(negative);
    }
    if (a.IsZero() || b.IsZero())
        return Float80::Zero(negative);
    const Unpacked x = Unpack(a);
    const Unpacked y = Unpack(b);
    // The exact product of two 64-bit significands fits 128 bits.
    return RoundToExtended(negative, Wide{x.significand} * y.significand, x.exponent + y.exponent + 1);
}

Float80 operator/(Float80 a, Float80 b) noexcept
{
    const bool negative = a.SignBit() != b.SignBit();
    if (a.IsNaN() || b.IsNaN())
        return Float80::NotANumber();
    if (a.IsInfinite())
        return b.IsInfinite() ? Float80::NotANumber() : Float80::Infinity(negative);
    if (b.IsInfinite())
        return Float80::Zero(negative);
    if (b.IsZero())
        return a.IsZero() ? Float80::NotANumber() : Float80::Infinity(negative);
    if (a.IsZero())
        return Float80::Zero(negative);
    const Unpacked x = Unpack(a);
    const Unpacked y = Unpack(b);
    // The dividend is placed so that the quotient has exactly 64 bits.
    const bool smaller = x.significand < y.significand;
    const Wide dividend = Wide{x.significand} << (smaller ? 64 : 63);
    const std::int32_t top = x.exponent - y.exponent - (smaller ? 1 : 0);
    const auto quotient = static_cast<std::uint64_t>(dividend / y.significand);
    const Wide remainder = dividend - Wide{quotient} * y.significand;
    // What the remainder says about the bits below the quotient: bit 63 the
    // half, bit 0 anything more.
    Wide m = Wide{quotient} << 64;
    if (remainder != 0) {
        const Wide twice = remainder << 1;
        if (twice >= y.significand)
            m |= Wide{1} << 63;
        if (twice != y.significand)
            m |= 1;
    }
    return RoundToExtended(negative, m, top);
}

namespace {

// floor(sqrt(n)) for 2^126 <= n < 2^128, found from the double's square
// root by one Newton step and made exact by checking its square.
std::uint64_t WholeSquareRoot(Wide n)
{
    constexpr std::uint64_t kLargest = ~std::uint64_t{0};
    const double estimate = std::sqrt(static_cast<double>(n));
    Wide s = estimate >= 0x1p64 ? kLargest : static_cast<std::uint64_t>(estimate);
    s = (s + n / s) / 2;
    if (s > kLargest)
        s = kLargest;
    while (s * s > n)
        --s;
    while (s < kLargest && (s + 1) * (s + 1) <= n)
        ++s;
    return static_cast<std::uint64_t>(s);
}

} // namespace

Float80 Sqrt(Float80 a) noexcept
{
    if (a.IsNaN())
        return Float80::NotANumber();
    if (a.IsZero())
        return a;   // -0 stays -0
    if (a.SignBit())
        return Float80::NotANumber();
    if (a.IsInfinite())
        return a;
    const Unpacked x = Unpack(a);
    // n * 2^(2k) with an even power of two, n between 2^126 and 2^128: its
    // root lies between 2^63 and 2^64.
    const bool odd = (x.exponent & 1) != 0;
    const Wide n = Wide{x.significand} << (odd ? 64 : 63);
    const std::int32_t k = (x.exponent - (odd ? 127 : 126)) / 2;
    const std::uint64_t root = WholeSquareRoot(n);
    const Wide remainder = n - Wide{root} * root;   // at most 2 * root
    // sqrt(n) is never a half-way value; it lies above root + 1/2 exactly
    // when the remainder exceeds the root.
    Wide m = Wide{root} << 64;
    if (remainder > root)
        m |= Wide{1} << 63;
    if (remainder != 0)
        m |= 1;
    return RoundToExtended(false, m, k + 63);
}

} // namespace kalvedo
