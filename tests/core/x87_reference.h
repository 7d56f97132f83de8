// The x87 unit as the judge of the software extended type: an x87 value's
// bits, and every operation of Extended computed twice, on the x87 unit
// with the fault rules the program has always had and by the program's own
// Extended, each giving its value or its fault. Shared by the differential
// test and the fuzz target that compares the two. Only on x86.
#pragma once

#include <cinttypes>
#include <cmath>
#include <compare>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "core/decimal_text.h"
#include "core/fp.h"

namespace kalvedo::testing {

// Exact text of an extended value, for failure messages: its ten bytes.
inline std::string HexText(Float80 v)
{
    char text[48];
    std::snprintf(text, sizeof text, "%04" PRIX16 ":%016" PRIX64, v.SignExponent(), v.Significand());
    return text;
}

} // namespace kalvedo::testing

#if KALVEDO_HAS_X87

#include <cfloat>

static_assert(LDBL_MANT_DIG == 64, "long double must be the x87 extended type with a 64-bit mantissa");

namespace kalvedo::x87 {

using testing::HexText;

// An x87 long double and the core's value, bit for bit.
inline Float80 BitsOf(long double v)
{
    std::uint64_t significand = 0;
    std::uint16_t signExponent = 0;
    std::memcpy(&significand, &v, sizeof significand);
    std::memcpy(&signExponent, reinterpret_cast<const unsigned char*>(&v) + sizeof significand, sizeof signExponent);
    return Float80::FromBits(signExponent, significand);
}

inline long double LongDoubleOf(Float80 bits)
{
    unsigned char bytes[sizeof(long double)] = {};
    const std::uint64_t significand = bits.Significand();
    const std::uint16_t signExponent = bits.SignExponent();
    std::memcpy(bytes, &significand, sizeof significand);
    std::memcpy(bytes + sizeof significand, &signExponent, sizeof signExponent);
    long double v = 0;
    std::memcpy(&v, bytes, sizeof v);
    return v;
}

using Kind = FloatingPointFault::Kind;

enum class Op { Add, Sub, Mul, Div, Sqrt, Store, RoundToInt, RoundHalfAway, Compare, Count };

inline const char* OpName(Op op)
{
    static constexpr const char* kNames[] = {"+", "-", "*", "/", "sqrt", "store", "round", "round-away", "compare"};
    return kNames[static_cast<int>(op)];
}

// What one operation gave: a value (an extended or double bit pattern, a
// whole number, an ordering) or a fault.
struct Outcome {
    Float80 bits;
    bool nan = false;
    std::optional<Kind> fault;

    bool operator==(const Outcome& other) const
    {
        if (fault || other.fault)
            return fault == other.fault;
        if (nan || other.nan)
            return nan == other.nan;
        return bits.SameBits(other.bits);
    }
};

inline std::string Describe(const Outcome& o)
{
    if (o.fault)
        return std::string("fault ") + FloatingPointFault(*o.fault).what();
    return o.nan ? "NaN" : HexText(o.bits);
}

inline Outcome OfExtended(Float80 v)
{
    return {v, v.IsNaN(), std::nullopt};
}

inline Outcome OfWord(std::uint64_t word, bool nan = false)
{
    return {Float80::FromBits(0, word), nan, std::nullopt};
}

inline Outcome OfOrder(std::partial_ordering order, bool equal)
{
    const std::uint64_t code = order == 0 ? 0 : order < 0 ? 1 : order > 0 ? 2 : 3;
    return OfWord(code * 2 + (equal ? 1 : 0));
}

// ---------------------------------------------------------------------------
// The x87 unit with the program's fault rules, as the core has always had
// them.
// ---------------------------------------------------------------------------

[[noreturn]] inline void Fault(Kind kind)
{
    throw FloatingPointFault(kind);
}

inline long double Checked(long double r, long double a, long double b)
{
    if (std::isnan(r) && !std::isnan(a) && !std::isnan(b))
        Fault(Kind::InvalidOperation);
    if (std::isinf(r) && std::isfinite(a) && std::isfinite(b))
        Fault(Kind::Overflow);
    return r;
}

inline Outcome OnX87(Op op, Float80 x, Float80 y)
{
    // Through volatile, so that the compiler computes nothing ahead.
    volatile long double va = LongDoubleOf(x);
    volatile long double vb = LongDoubleOf(y);
    const long double a = va;
    const long double b = vb;
    try {
        switch (op) {
        case Op::Add:
            return OfExtended(BitsOf(Checked(a + b, a, b)));
        case Op::Sub:
            return OfExtended(BitsOf(Checked(a - b, a, b)));
        case Op::Mul:
            return OfExtended(BitsOf(Checked(a * b, a, b)));
        case Op::Div:
            if (b == 0.0L) {
                if (a == 0.0L)
                    Fault(Kind::InvalidOperation);
                if (std::isfinite(a))
                    Fault(Kind::DivisionByZero);
            }
            return OfExtended(BitsOf(Checked(a / b, a, b)));
        case Op::Sqrt:
            if (a < 0.0L)
                Fault(Kind::InvalidOperation);
            return OfExtended(BitsOf(std::sqrt(a)));
        case Op::Store: {
            const double d = static_cast<double>(a);
            if (std::isinf(d) && std::isfinite(a))
                Fault(Kind::Overflow);
            std::uint64_t word = 0;
            std::memcpy(&word, &d, sizeof word);
            return OfWord(word, std::isnan(d));
        }
        case Op::RoundToInt: {
            if (!std::isfinite(a))
                Fault(Kind::InvalidOperation);
            const long double whole = std::nearbyint(a);
            if (whole < -0x1p63L || whole >= 0x1p63L)
                Fault(Kind::InvalidOperation);
            return OfWord(static_cast<std::uint64_t>(static_cast<std::int64_t>(whole)));
        }
        case Op::RoundHalfAway:
            return OfWord(static_cast<std::uint64_t>(std::llround(a)));
        case Op::Compare:
            return OfOrder(a <=> b, a == b);
        case Op::Count:
            break;
        }
    } catch (const FloatingPointFault& fault) {
        return {Float80(), false, fault.kind()};
    }
    return {};
}

// The same operation of the program's Extended, computed in software.
inline Outcome InSoftware(Op op, Float80 x, Float80 y)
{
    const Extended a = Extended::FromBits(x);
    const Extended b = Extended::FromBits(y);
    try {
        switch (op) {
        case Op::Add:
            return OfExtended((a + b).Bits());
        case Op::Sub:
            return OfExtended((a - b).Bits());
        case Op::Mul:
            return OfExtended((a * b).Bits());
        case Op::Div:
            return OfExtended((a / b).Bits());
        case Op::Sqrt:
            return OfExtended(Sqrt(a).Bits());
        case Op::Store: {
            const double d = Store(a);
            std::uint64_t word = 0;
            std::memcpy(&word, &d, sizeof word);
            return OfWord(word, std::isnan(d));
        }
        case Op::RoundToInt:
            return OfWord(static_cast<std::uint64_t>(kalvedo::RoundToInt(a)));
        case Op::RoundHalfAway:
            return OfWord(static_cast<std::uint64_t>(RoundToIntHalfAway(a)));
        case Op::Compare:
            return OfOrder(a <=> b, a == b);
        case Op::Count:
            break;
        }
    } catch (const FloatingPointFault& fault) {
        return {Float80(), false, fault.kind()};
    }
    return {};
}

} // namespace kalvedo::x87

#endif
