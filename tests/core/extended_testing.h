// Helpers shared by the number core tests.
#pragma once

#include <bit>
#include <cfloat>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "core/fp.h"
#include "tests/core/x87_reference.h"

namespace kalvedo::testing {

#if KALVEDO_HAS_X87
// An x87 long double as the core's value, bit for bit.
inline Extended FromLongDouble(long double v)
{
    return Extended::FromBits(FromX87(v));
}
#endif

#if !KALVEDO_HAS_X87 && LDBL_MANT_DIG == 113
// A binary128 value rounded to extended, ties to even: both formats have the
// same exponent bias and range, so only the significand is rounded.
inline Extended FromBinary128(long double v)
{
    __extension__ typedef unsigned __int128 Wide;
    const auto bits = std::bit_cast<Wide>(v);
    const bool negative = (bits >> 127) != 0;
    auto exponent = static_cast<std::uint16_t>((bits >> 112) & Float80::kMaxExponent);
    const Wide fraction = bits & ((Wide{1} << 112) - 1);
    if (exponent == Float80::kMaxExponent)
        return Extended::FromBits(fraction != 0 ? Float80::NotANumber() : Float80::Infinity(negative));
    const Wide significand = fraction | (exponent != 0 ? Wide{1} << 112 : 0);
    auto kept = static_cast<std::uint64_t>(significand >> 49);
    const Wide rest = significand & ((Wide{1} << 49) - 1);
    const Wide half = Wide{1} << 48;
    if (rest > half || (rest == half && (kept & 1) != 0)) {
        if (++kept == 0) {   // carried into a new top bit
            kept = Float80::kIntegerBit;
            ++exponent;
        }
    }
    if (exponent == 0 && (kept & Float80::kIntegerBit) != 0)
        exponent = 1;   // a subnormal rounded up to the smallest normal
    if (exponent >= Float80::kMaxExponent)
        return Extended::FromBits(Float80::Infinity(negative));
    const auto sign = static_cast<std::uint16_t>(negative ? Float80::kSignBit : 0);
    return Extended::FromBits(Float80::FromBits(static_cast<std::uint16_t>(sign | exponent), kept));
}
#endif

// A long double literal as the core's extended value: 2.35_x. On x86 the
// literal is an x87 value already and its bits are taken as they are;
// elsewhere (binary128) it is rounded to extended, exact for every literal
// that is an extended value (a decimal literal is then rounded twice).
inline Extended operator""_x(long double v)
{
#if KALVEDO_HAS_X87
    return FromLongDouble(v);
#else
    return FromBinary128(v);
#endif
}

// The same extended value bit for bit as far as a number goes: equal, and
// with the same sign, so that -0 and +0 differ; all NaNs alike.
inline bool SameExtended(Float80 a, Float80 b)
{
    if (a.IsNaN() || b.IsNaN())
        return a.IsNaN() && b.IsNaN();
    return a.SameBits(b);
}

inline bool SameExtended(Extended a, Extended b)
{
    return SameExtended(a.Bits(), b.Bits());
}

inline std::string HexText(Extended v)
{
    return HexText(v.Bits());
}

inline ::testing::AssertionResult IsSameExtended(Extended actual, Extended expected)
{
    if (SameExtended(actual, expected))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "got " << HexText(actual) << ", expected " << HexText(expected);
}

// Names the rows of a table test after their `name` member.
struct RowName {
    template <class Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& info) const
    {
        return info.param.name;
    }
};

} // namespace kalvedo::testing
