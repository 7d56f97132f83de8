// A slow, exact model of the program's arithmetic, for the checks that judge
// the number core and the windows: every value is an exact rational (GMP),
// and every operation rounds its exact result to the 64-bit-mantissa
// extended format, or to a double when stored, by counting bits. Nothing
// here uses the hardware's extended type for arithmetic.
#pragma once

#include <gmpxx.h>

#include "core/float80.h"

#include <cstdint>
#include <optional>
#include <string>

namespace kalvedo::reference {

enum class Fault { Overflow, InvalidOperation, DivisionByZero };

// Thrown where the program's arithmetic faults.
struct Faulted {
    Fault fault;
};

class Number {
public:
    Number() = default; // +0
    static Number Zero(bool negative);
    static Number Infinity(bool negative);
    static Number NotANumber();
    // An exact rational; its sign gives the sign of the number (a zero is +0).
    static Number Exact(const mpq_class& value);
    static Number Whole(long value) { return Exact(mpq_class(value)); }

    // The value of an x87 extended bit pattern (ten bytes, little-endian);
    // empty for the patterns the x87 no longer makes (unnormals,
    // pseudo-denormals, pseudo-infinities, pseudo-NaNs).
    static std::optional<Number> FromExtendedBytes(const unsigned char* bytes);
    static Number FromLongDouble(long double value);
    // The value of the core's extended type, any NaN for the patterns above.
    static Number FromFloat80(Float80 bits);
    static Number FromDouble(double value);
    // Exact, for a number that is a double (what Store gives).
    double ToDouble() const;

    bool IsNaN() const { return kind_ == Kind::NaN; }
    bool IsInfinite() const { return kind_ == Kind::Infinite; }
    bool IsFinite() const { return kind_ == Kind::Finite; }
    bool IsZero() const { return IsFinite() && sgn(value_) == 0; }
    bool SignBit() const { return negative_; }
    // The exact signed value of a finite number.
    const mpq_class& Value() const { return value_; }
    mpq_class Magnitude() const { return abs(value_); }

    // The same number, sign of zero included (NaNs are all the same).
    bool Same(const Number& other) const;
    std::string Describe() const;

private:
    enum class Kind { Finite, Infinite, NaN };
    Kind kind_ = Kind::Finite;
    bool negative_ = false;
    mpq_class value_;
};

// Rounding of an exact value, ties to even, with the gradual underflow and the
// overflow fault of the format.
Number RoundToExtended(const mpq_class& exact, bool negativeZero = false);
Number RoundToDouble(const mpq_class& exact, bool negativeZero = false);

// Extended arithmetic: exact result, then one rounding to extended. Faults as
// the program's: invalid for inf - inf, 0 * inf, 0 / 0, inf / inf and NaN
// operands of a rounding; division by zero for x / 0; overflow beyond the
// extended range.
Number operator+(const Number& a, const Number& b);
Number operator-(const Number& a, const Number& b);
Number operator*(const Number& a, const Number& b);
Number operator/(const Number& a, const Number& b);
Number operator-(const Number& a);
Number Sqrt(const Number& a);
Number Abs(const Number& a);

// Exact IEEE comparisons: -0 equals 0, NaN equals nothing.
bool operator==(const Number& a, const Number& b);
bool operator<(const Number& a, const Number& b);
inline bool operator>=(const Number& a, const Number& b) { return !a.IsNaN() && !b.IsNaN() && !(a < b); }

// Stored into a double: nearest double, overflow fault for a finite value
// beyond the largest one, infinities as they are.
Number Store(const Number& a);

// The nearest whole number, ties to even; invalid for NaN, infinities and
// anything outside the signed 64-bit range.
std::int64_t RoundToWhole(const Number& a);

// 64-bit whole numbers into and out of GMP, whose own conversions stop at
// `long`: 32 bits on Windows. ToUint64 needs 0 <= v < 2^64.
mpz_class FromUint64(std::uint64_t v);
mpz_class FromInt64(std::int64_t v);
std::uint64_t ToUint64(const mpz_class& v);

// Exact powers: 10^k and 2^k as rationals; the whole number E with
// 2^E <= q < 2^(E+1) of a positive q.
mpq_class TenToThe(long k);
mpq_class TwoToThe(long k);
long FloorLog2(const mpq_class& positive);

} // namespace kalvedo::reference
