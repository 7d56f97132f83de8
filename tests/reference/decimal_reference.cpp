#include "decimal_reference.h"

#include <algorithm>
#include <map>

namespace kalvedo::reference {

namespace {

constexpr long kScaleLimit = 5120;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// 10^k as the extended value nearest to it, worked out once per k.
const Number& ExtendedTenToThe(long k)
{
    static std::map<long, Number> powers;
    auto found = powers.find(k);
    if (found == powers.end())
        found = powers.emplace(k, RoundToExtended(TenToThe(k))).first;
    return found->second;
}

// The whole numbers met while gathering digits, as m * 2^e: m has at most 64
// significant bits, and exactly 64 once e > 0.
struct GatheredWhole {
    mpz_class m;
    long e = 0;

    // m * 2^e rounded to 64 significant bits, ties to even; an overflow fault
    // from 2^16384 on, beyond the largest extended value.
    void Round()
    {
        const auto bits = static_cast<long>(mpz_sizeinbase(m.get_mpz_t(), 2));
        if (bits <= 64)
            return;
        const auto dropped = static_cast<mp_bitcnt_t>(bits - 64);
        const bool roundBit = mpz_tstbit(m.get_mpz_t(), dropped - 1) != 0;
        const bool sticky = mpz_scan1(m.get_mpz_t(), 0) < dropped - 1;
        mpz_fdiv_q_2exp(m.get_mpz_t(), m.get_mpz_t(), dropped);
        e += static_cast<long>(dropped);
        if (roundBit && (sticky || mpz_odd_p(m.get_mpz_t()))) {
            m += 1;
            if (mpz_sizeinbase(m.get_mpz_t(), 2) > 64) { // 2^64: exactly 2^63 one place up
                m >>= 1;
                ++e;
            }
        }
        if (e >= 16384 - 63)
            throw Faulted{Fault::Overflow};
    }

    void TimesTen()
    {
        m *= 10;
        Round();
    }

    // A digit below half a unit of m's last place (2^(e-1) >= 16) leaves the
    // rounded sum as it is.
    void Plus(int digit)
    {
        if (e >= 5)
            return;
        m = (m << static_cast<mp_bitcnt_t>(e)) + digit;
        e = 0;
        Round();
    }
};

// v := v * 10 + digit for every digit, each operation rounded to extended.
Number Accumulated(const std::string& digits)
{
    GatheredWhole v;
    for (char c : digits) {
        v.TimesTen();
        v.Plus(c - '0');
    }
    mpq_class value(v.m);
    mpq_mul_2exp(value.get_mpq_t(), value.get_mpq_t(), static_cast<mp_bitcnt_t>(v.e));
    return Number::Exact(value);
}

mpz_class PowerOfTen(long k)
{
    return TenToThe(k).get_num();
}

// The decimal digits of a whole number, with leading zeros to `count`.
std::string DigitsOf(const mpz_class& whole, long count)
{
    std::string digits = whole.get_str();
    if (static_cast<long>(digits.size()) < count)
        digits.insert(0, static_cast<std::size_t>(count - static_cast<long>(digits.size())), '0');
    return digits;
}

// The nineteen-place digit string (a lead digit, then D's eighteen) is the
// decimal of D itself, lead included. Its places 0 to `last` as one whole
// number, rounded half up on place last + 1 (zero past place 18).
mpz_class PlacesUpTo(const mpz_class& d, long last)
{
    if (last >= 18)
        return d * PowerOfTen(last - 18);
    mpz_class kept = d / PowerOfTen(18 - last);
    const mpz_class next = (d / PowerOfTen(17 - last)) % 10;
    if (next >= 5)
        kept += 1;
    return kept;
}

std::string Padded(std::string text, int width)
{
    if (static_cast<int>(text.size()) < width)
        text.insert(0, static_cast<std::size_t>(width - static_cast<int>(text.size())), ' ');
    return text;
}

std::string Fixed(bool negative, const mpz_class& d, long e, int decimals)
{
    const long last = e + 1 + decimals;
    const std::string places = DigitsOf(PlacesUpTo(d, last), last + 1);
    std::string text = negative ? "-" : "";
    if (places[0] != '0')
        text += places[0];
    text += places.substr(1, static_cast<std::size_t>(e + 1));
    if (decimals > 0)
        text += "." + places.substr(static_cast<std::size_t>(e + 2), static_cast<std::size_t>(decimals));
    return text;
}

std::string Scientific(bool negative, const mpz_class& d, long e, int width)
{
    const long shown = std::clamp(width - 8, 2, 18);
    long first = 1;
    if (d >= PowerOfTen(18)) {
        first = 0;
        ++e;
    }
    const long last = first + shown - 1;
    const std::string places = DigitsOf(PlacesUpTo(d, last), last + 1);
    if (first == 1 && places[0] != '0') {
        first = 0;
        ++e;
    }
    std::string text = negative ? "-" : " ";
    text += places[static_cast<std::size_t>(first)];
    text += ".";
    text += places.substr(static_cast<std::size_t>(first + 1), static_cast<std::size_t>(shown - 1));
    text += e < 0 ? "E-" : "E+";
    text += DigitsOf(mpz_class(e < 0 ? -e : e), 4);
    return text;
}

} // namespace

Number ScaledByTenToThe(Number v, long s)
{
    if (s == 0)
        return v;
    if (s >= kScaleLimit)
        return Number::Infinity(false);
    if (s <= -kScaleLimit)
        return Number::Zero(false);
    const long t = s < 0 ? -s : s;
    auto by = [&](long k) { v = s > 0 ? v * ExtendedTenToThe(k) : v / ExtendedTenToThe(k); };
    by(t % 32);
    if ((t / 32) % 16 != 0)
        by(32 * ((t / 32) % 16));
    if (t / 512 != 0)
        by(512 * (t / 512));
    return v;
}

TextReading ReadText(std::string_view text)
{
    const long length = static_cast<long>(text.size());
    long i = 0;
    auto at = [&](auto fits) { return i < length && fits(text[static_cast<std::size_t>(i)]); };
    auto is = [](char wanted) { return [wanted](char c) { return c == wanted; }; };
    auto sign = [](char c) { return c == '-' || c == '+'; };
    auto exponentLetter = [](char c) { return c == 'e' || c == 'E'; };

    while (at(is(' ')))
        ++i;
    bool minus = false;
    if (at(sign))
        minus = text[static_cast<std::size_t>(i++)] == '-';
    const long start = i; // nothing but blanks and a sign before it

    std::string digits;      // before and after the point
    long afterPoint = 0;
    bool hasExponent = false;
    std::uint32_t exponent = 0; // a 32-bit register: wraps
    long misfit = -1;           // 0-based; the length when the text ends too early
    if (i == length) {
        misfit = i;
    } else {
        while (at(IsDigit))
            digits += text[static_cast<std::size_t>(i++)];
        if (at(is('.'))) {
            ++i;
            for (; at(IsDigit); ++afterPoint)
                digits += text[static_cast<std::size_t>(i++)];
        }
        if (at(exponentLetter)) {
            ++i;
            bool exponentMinus = false;
            if (at(sign))
                exponentMinus = text[static_cast<std::size_t>(i++)] == '-';
            if (!at(IsDigit))
                misfit = i;
            while (at(IsDigit))
                exponent = exponent * 10u + static_cast<std::uint32_t>(text[static_cast<std::size_t>(i++)] - '0');
            if (exponentMinus)
                exponent = 0u - exponent;
            hasExponent = true;
        }
        if (misfit < 0 && i < length)
            misfit = i;
    }

    if (misfit >= 0) {
        // Malformed: the value of the longest beginning that reads as a
        // well-formed text, tried from the longest down; zero when none does.
        // A text that ends too early has its misfit at its end: the beginning
        // is then shorter than the whole text.
        for (long n = std::min(misfit, length - 1); n > start; --n) {
            const TextReading beginning = ReadText(text.substr(0, static_cast<std::size_t>(n)));
            if (beginning.status == 0)
                return {beginning.value, static_cast<std::int32_t>(misfit + 1)};
        }
        return {Number::Whole(0), static_cast<std::int32_t>(misfit + 1)};
    }
    const Number v = Accumulated(digits);
    // With an exponent, up to 128 digits after the point are counted right;
    // a longer count is kept in a signed byte and the difference in 32 bits,
    // both wrapping.
    long s = -afterPoint;
    if (hasExponent) {
        const std::int32_t pointCount =
            afterPoint <= 128 ? static_cast<std::int32_t>(afterPoint)
                              : static_cast<std::int8_t>(static_cast<std::uint8_t>(afterPoint & 0xFF));
        s = static_cast<std::int32_t>(exponent - static_cast<std::uint32_t>(pointCount));
    }
    const Number scaled = ScaledByTenToThe(v, s);
    return {minus ? -scaled : scaled, 0};
}

std::string WriteText(const Number& value, int width, int decimals)
{
    width = std::min(width, 255);
    decimals = std::clamp(decimals, 0, 216);
    if (value.IsNaN())
        return Padded("Nan", width);
    if (value.IsInfinite())
        return Padded(value.SignBit() ? "-Inf" : "+Inf", width);

    long e = 0;
    Number m = Abs(value);
    if (!(m < Number::Whole(10))) {
        for (;;) {
            const long q = FloorLog2(m.Value()) * 19728 / 65536;
            if (q == 0)
                break;
            e += q;
            m = ScaledByTenToThe(m, -q);
        }
    }
    const mpz_class d = FromInt64(RoundToWhole(m * ExtendedTenToThe(17)));
    if (e > 35)
        return Padded(Scientific(value.SignBit(), d, e, width), width);
    return Padded(Fixed(value.SignBit(), d, e, decimals), width);
}

} // namespace kalvedo::reference
