// Helpers shared by the number core tests.
#pragma once

#include <cfloat>
#include <cmath>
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
    return Extended::FromBits(x87::BitsOf(v));
}
#endif

// A long double literal as the core's extended value: 2.35_x. On x86 the
// literal is an x87 value already and its bits are taken as they are;
// elsewhere (binary128) the sum of its two leading doubles is rounded to
// extended, exact for every literal that is an extended value.
inline Extended operator""_x(long double v)
{
#if KALVEDO_HAS_X87
    return FromLongDouble(v);
#else
    const auto high = static_cast<double>(v);
    const long double size = std::fabs(v);
    if (!(size > DBL_MAX && !std::isinf(v)) && !(size != 0 && size < DBL_MIN))
        return Extended(high) + Extended(static_cast<double>(v - high));
    // Beyond the normal doubles (1e4000_x, 0x1.77p-16278_x): the extended
    // value is built from the literal's binary exponent and its leading 64
    // bits, rounded to nearest even, as the compiler rounds an x87 literal.
    int exponent = 0;
    const long double fraction = std::frexp(std::fabs(v), &exponent); // in [0.5, 1)
    long double leading = std::nearbyint(std::ldexp(fraction, 64));
    if (leading == std::ldexp(1.0L, 64)) {
        leading = std::ldexp(1.0L, 63);
        ++exponent;
    }
    const auto signExponent = static_cast<std::uint16_t>((v < 0 ? 0x8000 : 0) | (exponent - 1 + 16383));
    return Extended::FromBits(Float80::FromBits(signExponent, static_cast<std::uint64_t>(leading)));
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
