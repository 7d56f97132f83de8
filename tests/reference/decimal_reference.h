// The program's decimal conversions worked out step by step on exact
// numbers (exact_number.h): how a text is read, how a number is written in
// its fixed and scientific forms. Slow and plain on purpose, so that the
// fuzzers and the soak can judge the number core by it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "exact_number.h"

namespace kalvedo::reference {

struct TextReading {
    Number value;
    std::int32_t status = 0; // 0, or the 1-based position of the first misfit
};

// A text read the way the program reads it, digit by digit in extended
// precision, then scaled by a power of ten. Throws Faulted on an overflow.
TextReading ReadText(std::string_view text);

// v scaled by 10^s in the program's three steps, each power of ten the
// extended value nearest to the exact one. Throws Faulted on an overflow.
Number ScaledByTenToThe(Number v, long s);

// The text the program writes for an extended value with a minimum width
// and a count of decimals.
std::string WriteText(const Number& value, int width, int decimals);

} // namespace kalvedo::reference
