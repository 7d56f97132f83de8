// RealToText on any extended bit pattern, with widths and decimals from 0 to
// 300. The input is the value's ten bytes as they lie in memory, then the
// width and the decimals as 16-bit little-endian numbers (each taken modulo
// 301). Beyond not crashing (under AddressSanitizer and
// UndefinedBehaviorSanitizer): at most 255 characters and at least the width
// (up to 255); printable ASCII with blanks only in front; "Nan", "+Inf",
// "-Inf" for the special values; the scientific form exactly from 2^120 on;
// a finite value's text reads back as a well-formed number with the value's
// sign, within what the decimals or the significant digits shown allow; any
// fault is one of the three kinds. Above all, every value the x87 makes gives
// exactly the text of the exact reference (tests/reference/), which works the
// digits out step by step on exact rationals.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "core/decimal_text.h"
#include "tests/core/x87_reference.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/reference/decimal_reference.h"

using kalvedo::FloatingPointFault;
using kalvedo::fuzz::Check;

namespace {

constexpr std::size_t kValueBytes = 10;
constexpr std::size_t kInputBytes = kValueBytes + 4;
constexpr int kMaxWidth = 255;
constexpr int kMaxDecimals = 216;

bool IsKnownFault(FloatingPointFault::Kind kind)
{
    using Kind = FloatingPointFault::Kind;
    return kind == Kind::Overflow || kind == Kind::InvalidOperation || kind == Kind::DivisionByZero;
}

void CheckShape(std::string_view text, int width, std::string_view input)
{
    Check(text.size() <= static_cast<std::size_t>(kMaxWidth), "at most 255 characters", input);
    Check(text.size() >= static_cast<std::size_t>(std::min(width, kMaxWidth)), "at least the width (up to 255)",
          input);
    Check(std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7F; }),
          "printable ASCII only", input);
    const std::size_t first = text.find_first_not_of(' ');
    Check(first != std::string_view::npos && text.find(' ', first) == std::string_view::npos,
          "blanks only in front, and something after them", input);
}

// How far the text read back may lie from the value: half a unit of the last
// decimal shown and the 18 significant digits kept (fixed form), or half a
// unit of the last significant digit shown (scientific form); each with room
// for the rounding of reading the text back.
long double Allowed(long double value, bool scientific, int width, int decimals)
{
    const long double magnitude = std::fabs(value);
    if (scientific) {
        const int digits = std::clamp(std::min(width, kMaxWidth) - 8, 2, 18);
        return magnitude * (0.5L * std::pow(10.0L, static_cast<long double>(1 - digits)) * (1 + 1e-12L) + 1e-16L);
    }
    const int shown = std::min(decimals, kMaxDecimals);
    return 0.5L * std::pow(10.0L, static_cast<long double>(-shown)) * (1 + 1e-12L) +
           1e-16L * std::max(magnitude, 1.0L);
}

void CheckReadsBack(long double value, std::string_view text, int width, int decimals, std::string_view input)
{
    const std::string_view number = text.substr(text.find_first_not_of(' '));
    const bool scientific = number.find('E') != std::string_view::npos;
    Check(scientific == (std::fabs(value) >= 0x1p120L), "the scientific form exactly from 2^120 on", input);
    Check((number.front() == '-') == static_cast<bool>(std::signbit(value)), "a minus exactly for a set sign bit",
          input);

    kalvedo::TextToRealResult back{kalvedo::Extended(0.0), 0, 0};
    try {
        back = kalvedo::TextToReal(number);
    } catch (const FloatingPointFault& fault) {
        kalvedo::SetUpFloatingPoint();
        // Rounded up to the next significant digit, a value near the largest
        // extended one has no extended value to read back.
        Check(fault.kind() == FloatingPointFault::Kind::Overflow && std::fabs(value) > 1e4931L,
              "the text reads back without a fault", input);
        return;
    }
    Check(back.status == 0, "the text reads back as a well-formed number", input);
    Check(std::fabs(kalvedo::ToX87(back.value.Bits()) - value) <= Allowed(value, scientific, width, decimals),
          "the text reads back close to the value", input);
}

// The text, or the fault, the exact reference gives; nothing for the bit
// patterns the x87 no longer makes (unnormals and the like).
void CheckAgainstReference(const std::uint8_t* data, int width, int decimals, const std::string* text,
                           std::optional<FloatingPointFault::Kind> fault, std::string_view input)
{
    namespace reference = kalvedo::reference;
    const std::optional<reference::Number> value = reference::Number::FromExtendedBytes(data);
    if (!value)
        return;
    try {
        const std::string expected = reference::WriteText(*value, width, decimals);
        Check(!fault, "no fault where the exact reference has none", input);
        if (*text != expected)
            std::fprintf(stderr, "written \"%s\"\nexpected \"%s\"\n", text->c_str(), expected.c_str());
        Check(*text == expected, "the text of the exact reference", input);
    } catch (const reference::Faulted& expected) {
        Check(fault && static_cast<int>(*fault) == static_cast<int>(expected.fault),
              "the fault of the exact reference", input);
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
    if (size < kInputBytes)
        return 0;
    const std::string_view input(reinterpret_cast<const char*>(data), kInputBytes);
    long double value = 0.0L;
    std::memcpy(&value, data, kValueBytes);
    const int width = (data[10] | data[11] << 8) % 301;
    const int decimals = (data[12] | data[13] << 8) % 301;

    std::string text;
    try {
        text = kalvedo::RealToText(kalvedo::Extended::FromBits(kalvedo::FromX87(value)), width, decimals);
    } catch (const FloatingPointFault& fault) {
        kalvedo::SetUpFloatingPoint();
        Check(IsKnownFault(fault.kind()), "a fault is one of the three kinds", input);
        CheckAgainstReference(data, width, decimals, nullptr, fault.kind(), input);
        return 0;
    }
    CheckAgainstReference(data, width, decimals, &text, std::nullopt, input);

    CheckShape(text, width, input);
    const std::string_view number = std::string_view(text).substr(text.find_first_not_of(' '));
    if (std::isnan(value))
        Check(number == "Nan", "a NaN is written \"Nan\"", input);
    else if (std::isinf(value))
        Check(number == (value > 0 ? "+Inf" : "-Inf"), "an infinity is written \"+Inf\" or \"-Inf\"", input);
    else
        CheckReadsBack(value, text, width, decimals, input);
    return 0;
}
