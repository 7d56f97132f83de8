// Helpers shared by the number core tests.
#pragma once

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "core/fp.h"

namespace kalvedo::testing {

#if KALVEDO_HAS_X87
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

inline Extended FromLongDouble(long double v)
{
    return Extended::FromBits(BitsOf(v));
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
    return Extended(high) + Extended(static_cast<double>(v - high));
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

// Exact text of an extended value, for failure messages: its ten bytes.
inline std::string HexText(Float80 v)
{
    char text[48];
    std::snprintf(text, sizeof text, "%04" PRIX16 ":%016" PRIX64, v.SignExponent(), v.Significand());
    return text;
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
