// Helpers shared by the number core tests.
#pragma once

#include <cmath>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

namespace kalvedo::testing {

// The same extended value bit for bit as far as a number goes: equal, and
// with the same sign, so that -0 and +0 differ.
inline bool SameExtended(long double a, long double b)
{
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b);
    return a == b && std::signbit(a) == std::signbit(b);
}

// Exact text of an extended value, for failure messages.
inline std::string HexText(long double v)
{
    char text[64];
    std::snprintf(text, sizeof text, "%La", v);
    return text;
}

inline ::testing::AssertionResult IsSameExtended(long double actual, long double expected)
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
