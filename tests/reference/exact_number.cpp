/*
 * Carries out floating-point arithmetic on exact rationals, so that each result is rounded once
 * and by explicit rules. The operators first settle NaNs, infinities and zero divisors, then
 * compute the exact rational and hand it to RoundToExtended, while Store hands its value to
 * RoundToDouble. Both end in RoundMagnitude, which picks the unit in the last place, breaks ties
 * to even and throws Faulted on overflow. The decoders build a Number from bit patterns without
 * rounding. A rational has no negative zero, so the sign of a zero travels separately, in the
 * Number or in the negativeZero argument.
 */
#include "exact_number.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace kalvedo::reference {

namespace {

// A binary floating-point format: bits of the significand (the leading one
// included) and the exponents of its smallest and largest normal powers of two.
struct Format {
    long precision;
    long minExponent;
    long maxExponent;
};

// With these limits the smallest subnormal is 2^(-16382 - 63) = 2^-16445 for extended and 2^(-1022
// - 52) = 2^-1074 for double.
constexpr Format kExtended{64, -16382, 16383};
constexpr Format kDouble{53, -1022, 1023};

// Multiplies by 2^power without rounding. GMP takes an unsigned bit count, hence the separate
// branch for negative powers.
mpq_class Scaled(const mpq_class& q, long power)
{
    mpq_class r;
    if (power >= 0)
        mpq_mul_2exp(r.get_mpq_t(), q.get_mpq_t(), static_cast<mp_bitcnt_t>(power));
    else
        mpq_div_2exp(r.get_mpq_t(), q.get_mpq_t(), static_cast<mp_bitcnt_t>(-power));
    return r;
}

// The positive value q rounded to the format, ties to even: its units in the
// last place are 2^ulp, from the normal exponent of q or, below the normal
// range, from the smallest one (gradual underflow).
mpq_class RoundMagnitude(const mpq_class& q, const Format& format)
{
    // For q = 1 in extended the exponent is 0 and ulp is -63, so q counts 2^63 units. Below the
    // normal range ulp stays at its minimum and fewer bits remain.
    const long ulp = std::max(FloorLog2(q), format.minExponent) - (format.precision - 1);
    const mpq_class units = Scaled(q, -ulp);
    mpz_class whole;
    mpz_fdiv_q(whole.get_mpz_t(), units.get_num_mpz_t(), units.get_den_mpz_t());
    const mpq_class rest = units - mpq_class(whole);
    const int half = cmp(rest, mpq_class(1, 2));
    // The rest lies in [0, 1). A tie moves only an odd count: 2.5 units become 2, and 3.5 become
    // 4.
    if (half > 0 || (half == 0 && mpz_odd_p(whole.get_mpz_t())))
        whole += 1;
    const mpq_class rounded = Scaled(mpq_class(whole), ulp);
    // Tested after rounding, so a value slightly above the largest finite one that rounds back
    // down to it does not fault. A carry into the next power of two needs no adjustment, because
    // the rational simply holds it.
    if (rounded >= TwoToThe(format.maxExponent + 1))
        throw Faulted{Fault::Overflow};
    return rounded;
}

// negativeZero matters only when the exact value is zero; a nonzero value that underflows to zero
// keeps its own sign, and raises no fault.
Number Rounded(const mpq_class& exact, bool negativeZero, const Format& format)
{
    if (sgn(exact) == 0)
        return Number::Zero(negativeZero);
    const bool negative = sgn(exact) < 0;
    const mpq_class magnitude = RoundMagnitude(abs(exact), format);
    if (sgn(magnitude) == 0)
        return Number::Zero(negative);
    return Number::Exact(negative ? mpq_class(-magnitude) : magnitude);
}

mpq_class FromBits(std::uint64_t significand, long power)
{
    return Scaled(mpq_class(FromUint64(significand)), power);
}

} // namespace

long FloorLog2(const mpq_class& positive)
{
    // The difference of the bit lengths is either the answer or one too high. For 5/7 it is 3 - 3
    // = 0, but 5/7 is below 1, so the result is -1.
    long e = static_cast<long>(mpz_sizeinbase(positive.get_num_mpz_t(), 2)) -
             static_cast<long>(mpz_sizeinbase(positive.get_den_mpz_t(), 2));
    if (positive < TwoToThe(e))
        --e;
    return e;
}

mpq_class TwoToThe(long k)
{
    return Scaled(mpq_class(1), k);
}

mpq_class TenToThe(long k)
{
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(k < 0 ? -k : k));
    // 1 over a power of ten is already in lowest terms, so it needs no canonicalize call.
    return k < 0 ? mpq_class(mpz_class(1), power) : mpq_class(power);
}

Number Number::Zero(bool negative)
{
    Number n;
    n.negative_ = negative;
    return n;
}

Number Number::Infinity(bool negative)
{
    Number n;
    n.kind_ = Kind::Infinite;
    n.negative_ = negative;
    return n;
}

Number Number::NotANumber()
{
    Number n;
    n.kind_ = Kind::NaN;
    return n;
}

Number Number::Exact(const mpq_class& value)
{
    Number n;
    n.value_ = value;
    // GMP's rational arithmetic and equality expect lowest terms and a positive denominator, which
    // a caller's value may not have yet.
    n.value_.canonicalize();
    n.negative_ = sgn(n.value_) < 0;
    return n;
}

std::optional<Number> Number::FromExtendedBytes(const unsigned char* bytes)
{
    std::uint64_t significand = 0;
    std::uint16_t signAndExponent = 0;
    std::memcpy(&significand, bytes, 8);
    std::memcpy(&signAndExponent, bytes + 8, 2);
    const bool negative = (signAndExponent & 0x8000) != 0;
    const long exponent = signAndExponent & 0x7FFF;
    const bool integerBit = (significand >> 63) != 0;
    if (exponent == 0x7FFF) {
        if (!integerBit)
            return std::nullopt;
        // The shift drops the integer bit, leaving the fraction: zero means infinity, anything
        // else NaN.
        return (significand << 1) == 0 ? Infinity(negative) : NotANumber();
    }
    if (exponent == 0 ? integerBit : !integerBit)
        return std::nullopt;
    // Denormals share the exponent of the smallest normal numbers.
    const long power = std::max(exponent, 1L) - 16383 - 63;
    // Exact would turn -0 into +0, so a zero leaves here with its sign.
    if (significand == 0)
        return Zero(negative);
    // For 1.0 the exponent field is 16383 and the significand 2^63, so power is -63 and the
    // product is 1.
    const mpq_class magnitude = FromBits(significand, power);
    return Exact(negative ? mpq_class(-magnitude) : magnitude);
}

Number Number::FromLongDouble(long double value)
{
    unsigned char bytes[10];
    // Where long double is the x87 type, its value fills the first ten bytes and the rest is
    // padding.
    std::memcpy(bytes, &value, sizeof bytes);
    if (const std::optional<Number> n = FromExtendedBytes(bytes))
        return *n;
    return NotANumber();
}

Number Number::FromFloat80(Float80 bits)
{
    unsigned char bytes[10];
    const std::uint64_t significand = bits.Significand();
    const std::uint16_t signExponent = bits.SignExponent();
    std::memcpy(bytes, &significand, 8);
    std::memcpy(bytes + 8, &signExponent, 2);
    return FromExtendedBytes(bytes).value_or(NotANumber());
}

Number Number::FromDouble(double value)
{
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const bool negative = (bits >> 63) != 0;
    const long exponent = static_cast<long>((bits >> 52) & 0x7FF);
    std::uint64_t significand = bits & ((std::uint64_t{1} << 52) - 1);
    if (exponent == 0x7FF)
        return significand == 0 ? Infinity(negative) : NotANumber();
    // A normal double leaves its leading one implied, so it is put back here. A subnormal has none
    // and uses the exponent of field value 1, hence the max below.
    if (exponent != 0)
        significand |= std::uint64_t{1} << 52;
    if (significand == 0)
        return Zero(negative);
    const mpq_class magnitude = FromBits(significand, std::max(exponent, 1L) - 1023 - 52);
    return Exact(negative ? mpq_class(-magnitude) : magnitude);
}

double Number::ToDouble() const
{
    if (IsNaN())
        return std::nan("");
    if (IsInfinite())
        return negative_ ? -HUGE_VAL : HUGE_VAL;
    if (IsZero())
        return negative_ ? -0.0 : 0.0;
    const mpq_class magnitude = Magnitude();
    const long ulp = std::max(FloorLog2(magnitude), kDouble.minExponent) - (kDouble.precision - 1);
    // For a value that is a double, units is a whole number of at most 53 bits, so taking the
    // numerator alone loses nothing and both the cast and ldexp are exact. 0.75 becomes 3 * 2^51
    // units of 2^-53.
    const mpq_class units = Scaled(magnitude, -ulp);
    const double d = std::ldexp(static_cast<double>(ToUint64(units.get_num())), static_cast<int>(ulp));
    return negative_ ? -d : d;
}

bool Number::Same(const Number& other) const
{
    if (kind_ != other.kind_)
        return false;
    if (IsNaN())
        return true;
    return negative_ == other.negative_ && (IsInfinite() || value_ == other.value_);
}

std::string Number::Describe() const
{
    if (IsNaN())
        return "NaN";
    if (IsInfinite())
        return negative_ ? "-inf" : "+inf";
    if (IsZero())
        return negative_ ? "-0" : "0";
    // 96 bits hold any 64-bit significand in full, and 22 significant digits are enough to tell
    // neighbouring extended values apart.
    const mpf_class f(value_, 96);
    char buffer[64];
    gmp_snprintf(buffer, sizeof buffer, "%.22Fg", f.get_mpf_t());
    return buffer;
}

Number RoundToExtended(const mpq_class& exact, bool negativeZero)
{
    return Rounded(exact, negativeZero, kExtended);
}

Number RoundToDouble(const mpq_class& exact, bool negativeZero)
{
    return Rounded(exact, negativeZero, kDouble);
}

Number operator-(const Number& a)
{
    if (a.IsNaN())
        return a;
    if (a.IsInfinite())
        return Number::Infinity(!a.SignBit());
    // Zero needs its own branch because Exact always yields +0.
    if (a.IsZero())
        return Number::Zero(!a.SignBit());
    return Number::Exact(-a.Value());
}

Number Abs(const Number& a)
{
    return a.SignBit() ? -a : a;
}

Number operator+(const Number& a, const Number& b)
{
    if (a.IsNaN() || b.IsNaN())
        return Number::NotANumber();
    if (a.IsInfinite() && b.IsInfinite() && a.SignBit() != b.SignBit())
        throw Faulted{Fault::InvalidOperation};
    if (a.IsInfinite())
        return a;
    if (b.IsInfinite())
        return b;
    // An exact zero sum is +0, unless both terms are -0.
    return RoundToExtended(a.Value() + b.Value(), a.IsZero() && b.IsZero() && a.SignBit() && b.SignBit());
}

Number operator-(const Number& a, const Number& b)
{
    // The signs of zero follow from the addition: x - x gives +0, while -0 - (+0) becomes -0 + -0
    // and stays -0.
    return a + (-b);
}

Number operator*(const Number& a, const Number& b)
{
    if (a.IsNaN() || b.IsNaN())
        return Number::NotANumber();
    const bool negative = a.SignBit() != b.SignBit();
    if (a.IsInfinite() || b.IsInfinite()) {
        if (a.IsZero() || b.IsZero())
            throw Faulted{Fault::InvalidOperation};
        return Number::Infinity(negative);
    }
    return RoundToExtended(a.Value() * b.Value(), negative);
}

Number operator/(const Number& a, const Number& b)
{
    if (a.IsNaN() || b.IsNaN())
        return Number::NotANumber();
    const bool negative = a.SignBit() != b.SignBit();
    if (a.IsInfinite() && b.IsInfinite())
        throw Faulted{Fault::InvalidOperation};
    // Tested before the zero divisor, so infinity divided by zero gives an infinity and no fault.
    if (a.IsInfinite())
        return Number::Infinity(negative);
    if (b.IsInfinite())
        return Number::Zero(negative);
    if (b.IsZero())
        throw Faulted{a.IsZero() ? Fault::InvalidOperation : Fault::DivisionByZero};
    return RoundToExtended(a.Value() / b.Value(), negative);
}

// Of a positive extended value M * 2^k (k even): the root of M, scaled up to
// more than 66 bits, is r plus a fraction that is zero only for an exact
// root; r + 1/2 stands for any such fraction, since at that size every
// halfway point between two extended values is a whole number.
Number Sqrt(const Number& a)
{
    // Zero returns before the sign test, so the root of -0 is -0 and not a fault.
    if (a.IsNaN() || a.IsZero())
        return a;
    if (a.SignBit())
        throw Faulted{Fault::InvalidOperation};
    if (a.IsInfinite())
        return a;
    mpz_class m = a.Value().get_num();
    // The denominator of an extended value in lowest terms is a power of two, and 2^n has n + 1
    // bits, so k is -n. For 0.75, m is 3 and k is -2.
    long k = -(static_cast<long>(mpz_sizeinbase(a.Value().get_den_mpz_t(), 2)) - 1);
    if (k % 2 != 0) {
        m *= 2;
        --k;
    }
    const long bits = static_cast<long>(mpz_sizeinbase(m.get_mpz_t(), 2));
    // j is chosen so that the shifted m has at least 141 bits and its root at least 71. The shift
    // is by 2 * j, an even count, so that the root scales by exactly 2^j.
    const long j = std::max(0L, (140 - bits) / 2 + 1);
    m <<= static_cast<mp_bitcnt_t>(2 * j);
    mpz_class root, rest;
    mpz_sqrtrem(root.get_mpz_t(), rest.get_mpz_t(), m.get_mpz_t());
    mpq_class value(root);
    if (rest != 0)
        value += mpq_class(1, 2);
    // Undoes both scalings. For 4, k is 0 and j is 69, the root is 2^70, and 2^70 * 2^-69 gives 2.
    return RoundToExtended(Scaled(value, k / 2 - j));
}

bool operator==(const Number& a, const Number& b)
{
    if (a.IsNaN() || b.IsNaN())
        return false;
    if (a.IsInfinite() || b.IsInfinite())
        return a.IsInfinite() && b.IsInfinite() && a.SignBit() == b.SignBit();
    return a.Value() == b.Value();
}

bool operator<(const Number& a, const Number& b)
{
    if (a.IsNaN() || b.IsNaN() || a == b)
        return false;
    // Equal operands have already left, so an infinite a is less than b exactly when it is
    // negative.
    if (a.IsInfinite())
        return a.SignBit();
    if (b.IsInfinite())
        return !b.SignBit();
    return a.Value() < b.Value();
}

Number Store(const Number& a)
{
    // A zero is returned as it is because RoundToDouble, called without negativeZero, would lose
    // the sign of -0.
    if (!a.IsFinite() || a.IsZero())
        return a;
    return RoundToDouble(a.Value());
}

std::int64_t RoundToWhole(const Number& a)
{
    if (!a.IsFinite())
        throw Faulted{Fault::InvalidOperation};
    mpz_class whole;
    // The division rounds towards minus infinity, so the rest is never negative and one tie rule
    // serves both signs: -2.5 gives -3 with rest 1/2, and odd -3 moves up to -2.
    mpz_fdiv_q(whole.get_mpz_t(), a.Value().get_num_mpz_t(), a.Value().get_den_mpz_t());
    const int half = cmp(a.Value() - mpq_class(whole), mpq_class(1, 2));
    if (half > 0 || (half == 0 && mpz_odd_p(whole.get_mpz_t())))
        whole += 1;
    // The range is tested after rounding: 2^63 - 1/2 is a tie that rounds up to 2^63 and faults.
    if (whole < -TwoToThe(63) || whole >= TwoToThe(63))
        throw Faulted{Fault::InvalidOperation};
    // Shifted into 0 .. 2^64 - 1 and back, which C++20 defines as modular.
    const mpz_class offset = FromUint64(std::uint64_t{1} << 63);
    return static_cast<std::int64_t>(ToUint64(whole + offset) - (std::uint64_t{1} << 63));
}

mpz_class FromUint64(std::uint64_t v)
{
    const mpz_class high(static_cast<unsigned long>(v >> 32));
    return (high << 32) + static_cast<unsigned long>(v & 0xFFFFFFFFu);
}

mpz_class FromInt64(std::int64_t v)
{
    // Negating in unsigned arithmetic also works for the lowest value, whose magnitude 2^63 does
    // not fit a signed 64-bit integer.
    const mpz_class magnitude = FromUint64(v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v));
    return v < 0 ? mpz_class(-magnitude) : magnitude;
}

std::uint64_t ToUint64(const mpz_class& v)
{
    const mpz_class high = v >> 32;
    // Both halves stay below 2^32, so get_ui returns them whole even with a 32-bit long. 2^32 + 5
    // splits into 1 and 5.
    const mpz_class low = v - (high << 32);
    return (std::uint64_t{high.get_ui()} << 32) | low.get_ui();
}

} // namespace kalvedo::reference
