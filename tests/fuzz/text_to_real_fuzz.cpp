// TextToReal on any bytes. Beyond not crashing (under AddressSanitizer and
// UndefinedBehaviorSanitizer): the status is 0 or a position from 1 to
// length + 1; the only fault is the overflow; blanks in front change nothing
// but the position; a sign in front of a well-formed text changes only the
// sign; a malformed text gives the value of its longest well-formed
// beginning; a short well-formed text is read correctly rounded, one without
// digits as zero (or infinite, scaled by 10^5120 or more). Above all, every
// text gives exactly the value, the status or the fault of the exact
// reference (tests/reference/), which reads it step by step on exact
// rationals.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "core/decimal_text.h"
#include "tests/core/x87_reference.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/reference/decimal_reference.h"

using kalvedo::Extended;
using kalvedo::FloatingPointFault;
using kalvedo::TextToRealResult;
using kalvedo::fuzz::Check;

namespace {

struct Reading {
    bool faulted = false;
    FloatingPointFault::Kind fault = FloatingPointFault::Kind::Overflow;
    TextToRealResult result{Extended(0.0), 0, 0};
};

Reading Read(std::string_view text)
{
    Reading reading;
    try {
        reading.result = kalvedo::TextToReal(text);
    } catch (const FloatingPointFault& fault) {
        kalvedo::SetUpFloatingPoint();
        reading.faulted = true;
        reading.fault = fault.kind();
    }
    return reading;
}

// The value read, as the x87 long double it is.
long double ValueOf(const TextToRealResult& result)
{
    return kalvedo::ToX87(result.value.Bits());
}

bool SameValue(long double a, long double b)
{
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b);
    return a == b && std::signbit(a) == std::signbit(b);
}

// `shifted` read the same text as `plain`, `offset` characters further on.
bool SameReading(const Reading& plain, const Reading& shifted, int offset, bool negated)
{
    if (plain.faulted || shifted.faulted)
        return plain.faulted == shifted.faulted && plain.fault == shifted.fault;
    const TextToRealResult& a = plain.result;
    const TextToRealResult& b = shifted.result;
    const long double expected = negated ? -ValueOf(a) : ValueOf(a);
    return SameValue(ValueOf(b), expected) && b.status == (a.status == 0 ? 0 : a.status + offset);
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The mantissa digits of a text up to (not including) index `end`: those
// before any exponent letter. Returns how many there are; `whole` gets their
// value while it fits in 64 bits.
int MantissaDigits(std::string_view text, std::size_t end, std::uint64_t& whole)
{
    int count = 0;
    whole = 0;
    for (std::size_t i = 0; i < end; ++i) {
        if (text[i] == 'e' || text[i] == 'E')
            break;
        if (IsDigit(text[i])) {
            ++count;
            whole = whole * 10 + static_cast<std::uint64_t>(text[i] - '0');
        }
    }
    return count;
}

// The exponent of a well-formed text, 0 without one; beyond +-10^10 it
// stops growing.
long long Exponent(std::string_view text)
{
    const std::size_t letter = text.find_first_of("eE");
    if (letter == std::string_view::npos)
        return 0;
    std::size_t i = letter + 1;
    const bool negative = text[i] == '-';
    if (text[i] == '-' || text[i] == '+')
        ++i;
    long long exponent = 0;
    for (; i < text.size(); ++i)
        exponent = std::min(exponent * 10 + (text[i] - '0'), 10000000000LL);
    return negative ? -exponent : exponent;
}

// For a well-formed text with at most 19 mantissa digits whose decimal scale
// (the exponent less the digits after the point) lies within +-27, the value
// is one correctly rounded operation on exact operands: glibc's strtold
// gives the same. Texts without any digit are zero, unless a scale from 5120
// on (within the 32 bits the exponent is kept in) makes them infinite.
void CheckWellFormed(std::string_view text, long double value)
{
    std::uint64_t whole = 0;
    const int digits = MantissaDigits(text, text.size(), whole);
    const long long exponent = Exponent(text);
    if (digits == 0) {
        if (exponent < -2147483647LL || exponent > 2147483647LL)
            return;
        if (exponent < 5120)
            Check(value == 0.0L, "a well-formed text without digits reads as zero", text);
        else
            Check(std::isinf(value), "a scale from 5120 on reads as infinite", text);
        return;
    }
    if (digits > 19)
        return;
    long long afterPoint = 0;
    const std::size_t point = text.find('.');
    if (point != std::string_view::npos)
        for (std::size_t i = point + 1; i < text.size() && IsDigit(text[i]); ++i)
            ++afterPoint;
    const long long scale = exponent - afterPoint;
    if (scale < -27 || scale > 27)
        return;
    const std::string copy(text);
    Check(SameValue(value, std::strtold(copy.c_str(), nullptr)), "a short well-formed text reads as strtold does",
          text);
}

void CheckAgainstReference(std::string_view text, const Reading& reading)
{
    namespace reference = kalvedo::reference;
    try {
        const reference::TextReading expected = reference::ReadText(text);
        Check(!reading.faulted, "no fault where the exact reference has none", text);
        const reference::Number value = reference::Number::FromFloat80(reading.result.value.Bits());
        if (!value.Same(expected.value))
            std::fprintf(stderr, "read %s\nexpected %s\n", value.Describe().c_str(), expected.value.Describe().c_str());
        Check(value.Same(expected.value), "the value of the exact reference", text);
        Check(reading.result.status == expected.status, "the status of the exact reference", text);
    } catch (const reference::Faulted& expected) {
        Check(reading.faulted && static_cast<int>(reading.fault) == static_cast<int>(expected.fault),
              "the fault of the exact reference", text);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    kalvedo::SetUpFloatingPoint();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Reading reading = Read(text);
    CheckAgainstReference(text, reading);

    // The fields' check agrees with the reading: the same value, or none
    // when reading faults, and well-formed exactly for the status 0.
    const kalvedo::NumberTextCheck check = kalvedo::CheckNumberText(text);
    Check(check.value.has_value() != reading.faulted, "the check has a value exactly when reading does not fault",
          text);
    if (check.value && !reading.faulted) {
        Check(check.wellFormed == (reading.result.status == 0), "the check's form is the reading's", text);
        Check(SameValue(kalvedo::ToX87(check.value->Bits()), ValueOf(reading.result)),
              "the check's value is the reading's", text);
    }

    if (reading.faulted) {
        Check(reading.fault == FloatingPointFault::Kind::Overflow, "reading faults only with an overflow", text);
    } else {
        const std::int32_t status = reading.result.status;
        Check(status == 0 || (status >= 1 && static_cast<std::size_t>(status) <= size + 1),
              "the status is 0 or a position from 1 to length + 1", text);
        if (status == 0) {
            CheckWellFormed(text, ValueOf(reading.result));
        } else {
            const auto used = static_cast<std::size_t>(reading.result.used);
            Check(used < static_cast<std::size_t>(status), "the value comes from a beginning before the misfit", text);
            if (used > 0) {
                const Reading beginning = Read(text.substr(0, used));
                Check(!beginning.faulted && beginning.result.status == 0 &&
                          SameValue(ValueOf(beginning.result), ValueOf(reading.result)),
                      "a malformed text gives the value of a well-formed beginning", text);
            }
            for (std::size_t longer = used + 1; longer < static_cast<std::size_t>(status); ++longer) {
                const Reading beginning = Read(text.substr(0, longer));
                Check(beginning.faulted || beginning.result.status != 0,
                      "no longer beginning before the misfit is well-formed", text);
            }
        }
    }

    for (int blanks : {1, 6}) {
        const std::string padded = std::string(static_cast<std::size_t>(blanks), ' ') + std::string(text);
        Check(SameReading(reading, Read(padded), blanks, false),
              "blanks in front change nothing but the position", text);
    }

    const bool signable = !text.empty() && text[0] != ' ' && text[0] != '-' && text[0] != '+';
    if (signable && !reading.faulted && reading.result.status == 0) {
        Check(SameReading(reading, Read("-" + std::string(text)), 1, true), "a minus in front negates", text);
        Check(SameReading(reading, Read("+" + std::string(text)), 1, false), "a plus in front changes nothing",
              text);
    }
    return 0;
}
