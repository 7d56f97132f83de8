// Checks against independent references on many generated inputs (fixed
// seeds, so every run sees the same cases).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/decimal_text.h"
#include "tests/core/extended_testing.h"

namespace kalvedo {
namespace {

using testing::HexText;
using testing::SameExtended;

// ---------------------------------------------------------------------------
// Reading: agreement with glibc's correctly rounded strtold
// ---------------------------------------------------------------------------

// Up to 19 digits form a whole number below 2^64, exact in extended; the
// digits after the point and the exponent then scale it by 10^s with
// |s| <= 27, one multiplication or division by a power of ten that is itself
// exact. One correctly rounded operation on exact operands: the result is the
// extended value nearest to the text, which is what strtold gives. Larger |s|
// uses inexact powers or several steps and may legitimately differ by a unit
// in the last place, so it is not generated here.
std::string RandomShortNumberText(std::mt19937_64& rng)
{
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    std::string text(static_cast<std::size_t>(pick(0, 2)), ' ');
    const int sign = pick(0, 2);
    if (sign == 1)
        text += '-';
    if (sign == 2)
        text += '+';

    const int digitCount = pick(1, 19);
    const bool hasPoint = pick(0, 1) == 1;
    const int pointAfter = hasPoint ? pick(0, digitCount) : digitCount;
    for (int i = 0; i < digitCount; ++i) {
        if (hasPoint && i == pointAfter)
            text += '.';
        text += static_cast<char>('0' + pick(0, 9));
    }
    if (hasPoint && pointAfter == digitCount)
        text += '.';

    if (pick(0, 2) == 0) {
        const int fractionDigits = digitCount - pointAfter;
        const int scale = pick(-27, 27);
        const int exponent = scale + fractionDigits;
        text += pick(0, 1) == 0 ? 'e' : 'E';
        if (exponent < 0)
            text += '-';
        else if (pick(0, 1) == 0)
            text += '+';
        text += std::to_string(std::abs(exponent));
    }
    return text;
}

#if KALVEDO_HAS_X87
TEST(TextToRealProperty, ShortNumbersAreCorrectlyRounded)
{
    std::mt19937_64 rng(20240611);
    int failures = 0;
    for (int i = 0; i < 20000 && failures < 10; ++i) {
        const std::string text = RandomShortNumberText(rng);
        const TextToRealResult result = TextToReal(text);
        const Extended expected = testing::FromLongDouble(std::strtold(text.c_str(), nullptr));
        if (result.status != 0 || !SameExtended(result.value, expected)) {
            ++failures;
            ADD_FAILURE() << "\"" << text << "\": got " << HexText(result.value) << " status "
                          << result.status << ", strtold gives " << HexText(expected);
        }
    }
}
#endif

// ---------------------------------------------------------------------------
// Writing: agreement with the exact decimal expansion
// ---------------------------------------------------------------------------

// The exact decimal expansion of a double's magnitude. glibc's printf writes
// it exactly when asked for enough decimals (a double has at most 1074).
class ExactDecimal {
public:
    explicit ExactDecimal(double value)
    {
        std::vector<char> text(2000);
        const int length = std::snprintf(text.data(), text.size(), "%.*f", kFractionDigits, std::fabs(value));
        std::string all(text.data(), static_cast<std::size_t>(length));
        const std::size_t point = all.find('.');
        digits_ = all.substr(0, point) + all.substr(point + 1);
        integerDigits_ = static_cast<int>(point);
    }

    // The digit at place p (the 10^p digit).
    char At(int place) const
    {
        const int index = integerDigits_ - 1 - place;
        if (index < 0 || index >= static_cast<int>(digits_.size()))
            return '0';
        return digits_[static_cast<std::size_t>(index)];
    }

    // Place of the leading digit, 0 below 1.
    int LeadingPlace() const
    {
        int place = integerDigits_ - 1;
        while (place > 0 && At(place) == '0')
            --place;
        return place;
    }

    // The digits from place `top` down to place `last`.
    std::string Digits(int top, int last) const
    {
        std::string out;
        for (int place = top; place >= last; --place)
            out += At(place);
        return out;
    }

    // What lies below place `last`, as a fraction of one unit there.
    long double TailBelow(int last) const
    {
        long double tail = 0;
        for (int place = last - 30; place < last; ++place)
            tail = (tail + static_cast<long double>(At(place) - '0')) / 10;
        return tail;
    }

private:
    static constexpr int kFractionDigits = 1100;
    std::string digits_;
    int integerDigits_ = 0;
};

// A decimal number as its digits and the place of its last digit.
struct KeptDigits {
    std::string digits;
    int lastPlace;

    int TopPlace() const { return lastPlace + static_cast<int>(digits.size()) - 1; }

    char At(int place) const
    {
        if (place < lastPlace || place > TopPlace())
            return '0';
        return digits[static_cast<std::size_t>(TopPlace() - place)];
    }

    // Adds one unit at place `place` (>= lastPlace), growing at the front.
    void AddUnitAt(int place)
    {
        for (int i = TopPlace() - place; i >= 0; --i) {
            char& d = digits[static_cast<std::size_t>(i)];
            if (d != '9') {
                ++d;
                return;
            }
            d = '0';
        }
        digits.insert(digits.begin(), '1');
    }

    int LeadingPlace() const
    {
        for (int place = TopPlace(); place > lastPlace; --place)
            if (At(place) != '0')
                return place;
        return lastPlace;
    }
};

std::string PadLeft(std::string text, int width)
{
    if (static_cast<int>(text.size()) < width)
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    return text;
}

// The fixed form of `kept`, rounded half up at the last decimal shown.
std::string FixedText(bool negative, KeptDigits kept, int width, int decimals)
{
    if (kept.lastPlace < -decimals && kept.At(-decimals - 1) >= '5')
        kept.AddUnitAt(-decimals);
    std::string integer;
    for (int place = std::max(kept.TopPlace(), 0); place >= 0; --place)
        if (!integer.empty() || kept.At(place) != '0' || place == 0)
            integer += kept.At(place);
    std::string text = (negative ? "-" : "") + integer;
    if (decimals > 0) {
        text += '.';
        for (int place = -1; place >= -decimals; --place)
            text += kept.At(place);
    }
    return PadLeft(text, width);
}

// d.dddE+eeee with n significant digits of `kept`, rounded half up.
std::string ScientificText(bool negative, KeptDigits kept, int width)
{
    const int n = std::clamp(width - 8, 2, 18);
    int lead = kept.LeadingPlace();
    if (kept.At(lead - n) >= '5' && lead - n >= kept.lastPlace)
        kept.AddUnitAt(lead - n + 1);
    lead = kept.LeadingPlace();
    std::string text = negative ? "-" : " ";
    text += kept.At(lead);
    text += '.';
    for (int place = lead - 1; place > lead - n; --place)
        text += kept.At(place);
    char exponent[16];
    std::snprintf(exponent, sizeof exponent, "E%c%04d", lead < 0 ? '-' : '+', std::abs(lead));
    return PadLeft(text + exponent, width);
}

// The texts RealToText may give for a double. It first keeps 18 digits of the
// magnitude, counted from its units place below 10 and from its leading digit
// otherwise (19 when the value is scaled to 10..16, possible for a leading
// digit 1), the last one rounded; then it rounds half up at the last decimal
// shown, or writes zeros past the kept digits.
//
// The kept digits are those of the exact value rounded to nearest, except
// that they come from extended arithmetic: m * 10^17 rounds once before it
// becomes whole (error up to 1/16 of the last kept digit), and magnitudes of
// 16 and more are first divided by powers of ten (below 2^93 one division by
// an exact power and perhaps one by 10 add at most 0.18; larger magnitudes
// use inexact powers in up to four divisions, which stay below 0.7 and are
// allowed 1.19). Every whole number of kept digits within half a unit plus
// that error of the exact value is accepted; where that admits neighbours,
// only the last kept digit is in doubt.
std::vector<std::string> AcceptedTexts(double value, int width, int decimals)
{
    const bool negative = std::signbit(value);
    const double magnitude = std::fabs(value);
    const ExactDecimal exact(value);

    std::vector<int> lastPlaces;
    long double slack = 0.0625L;
    if (magnitude < 16) {
        lastPlaces = {-17};
    } else {
        const int lead = exact.LeadingPlace();
        lastPlaces = {lead - 17};
        if (exact.At(lead) == '1')
            lastPlaces.push_back(lead - 18);
        slack = 0.0625L + (magnitude < 0x1p93 ? 0.18L : 1.19L);
    }

    std::vector<std::string> texts;
    for (int last : lastPlaces) {
        const int top = std::max(exact.LeadingPlace(), 0);
        const std::string truncated = exact.Digits(top, last);
        const long double tail = exact.TailBelow(last);
        for (int step = -1; step <= 2; ++step) {
            if (std::fabs(static_cast<long double>(step) - tail) >= 0.5L + slack)
                continue;
            KeptDigits kept{"0" + truncated, last};
            if (step == -1) {
                if (truncated.find_first_not_of('0') == std::string::npos)
                    continue;
                // Subtract one unit: the last nonzero digit drops, zeros after it become 9.
                std::size_t i = kept.digits.size() - 1;
                while (kept.digits[i] == '0')
                    kept.digits[i--] = '9';
                --kept.digits[i];
            }
            for (int add = 0; add < step; ++add)
                kept.AddUnitAt(last);
            texts.push_back(magnitude >= 0x1p120 ? ScientificText(negative, kept, width)
                                                 : FixedText(negative, kept, width, decimals));
        }
    }
    std::sort(texts.begin(), texts.end());
    texts.erase(std::unique(texts.begin(), texts.end()), texts.end());
    return texts;
}

// Doubles of every kind: bit patterns over a wide range of magnitudes, the
// doubles nearest to short decimals (as the pupil types them, halfway cases
// included), and exact binary halves.
double RandomDouble(std::mt19937_64& rng)
{
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const double sign = pick(0, 1) == 0 ? 1.0 : -1.0;
    switch (pick(0, 3)) {
    case 0: {
        const double mantissa = std::uniform_real_distribution<double>(1.0, 2.0)(rng);
        return sign * std::ldexp(mantissa, pick(-60, 140));
    }
    case 1: {
        const double mantissa = std::uniform_real_distribution<double>(1.0, 2.0)(rng);
        return sign * std::ldexp(mantissa, pick(-1074, 1023));
    }
    case 2: {
        const std::string text = std::to_string(pick(0, 99999)) + "." + std::to_string(pick(0, 999))
                                 + "e" + std::to_string(pick(-4, 2));
        return sign * std::strtod(text.c_str(), nullptr);
    }
    default:
        return sign * std::ldexp(static_cast<double>(pick(0, 1 << 20)), -pick(0, 8));
    }
}

TEST(RealToTextProperty, DigitsFollowTheExactValue)
{
    std::mt19937_64 rng(1984);
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    int failures = 0;
    for (int i = 0; i < 20000 && failures < 10; ++i) {
        const double value = RandomDouble(rng);
        const int width = pick(0, 30);
        const int decimals = pick(0, 9) < 8 ? pick(0, 4) : pick(5, 40);
        const std::string text = RealToText(value, width, decimals);
        const std::vector<std::string> accepted = AcceptedTexts(value, width, decimals);
        if (std::find(accepted.begin(), accepted.end(), text) == accepted.end()) {
            ++failures;
            std::string list;
            for (const std::string& a : accepted)
                list += " \"" + a + "\"";
            ADD_FAILURE() << HexText(value) << " width " << width << " decimals " << decimals
                          << ": got \"" << text << "\", accepted" << list;
        }
    }
}

} // namespace
} // namespace kalvedo
