#include "core/decimal_text.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>

#include "core/fault_recovery.h"
#include "core/powers_of_ten.h"

namespace kalvedo {

namespace {

using Kind = FloatingPointFault::Kind;

// ---------------------------------------------------------------------------
// Powers of ten
// ---------------------------------------------------------------------------

// From this decimal exponent on the scaled value is taken as infinite
// (upwards) or zero (downwards) without looking at it.
constexpr std::int32_t kScaleLimit = 5120;

// v * 10^s (or v / 10^-s) in three steps: the power below 32, the multiple
// of 32 below 512, the multiple of 512. Every step rounds to extended; a
// product beyond the extended range is an overflow fault.
Extended ScaleByPowerOfTen(Extended v, std::int32_t s)
{
    if (s == 0)
        return v;
    if (s >= kScaleLimit)
        return Extended::FromBits(Float80::Infinity(false));
    if (s <= -kScaleLimit)
        return Extended(0.0);

    const std::int32_t t = s > 0 ? s : -s;
    const Extended units = Extended::FromBits(kTenToThe[t % 32]);
    const std::int32_t thirtyTwos = (t / 32) % 16;
    const std::int32_t fiveTwelves = t / 512;

    if (s > 0) {
        v = v * units;
        if (thirtyTwos != 0)
            v = v * Extended::FromBits(kTenToThe32Times[thirtyTwos]);
        if (fiveTwelves != 0)
            v = v * Extended::FromBits(kTenToThe512Times[fiveTwelves]);
        return v;
    }
    // A finite value divided by powers of ten (all at least 1) can neither
    // overflow nor lose its value, so the checked division never faults
    // here; this is the direction every typed decimal takes.
    v = v / units;
    if (thirtyTwos != 0)
        v = v / Extended::FromBits(kTenToThe32Times[thirtyTwos]);
    if (fiveTwelves != 0)
        v = v / Extended::FromBits(kTenToThe512Times[fiveTwelves]);
    return v;
}

// ---------------------------------------------------------------------------
// Text to number
// ---------------------------------------------------------------------------

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The digits of a number, gathered as v := v * 10 + digit with each step in
// extended. While the result stays below 2^64 the extended steps are exact,
// so the digits are gathered in an integer, which is quicker and gives the
// same value.
class DigitAccumulator {
public:
    void Add(char digit)
    {
        const int d = digit - '0';
        if (!inExtended_) {
            if (whole_ <= (std::numeric_limits<std::uint64_t>::max() - 9) / 10) {
                whole_ = whole_ * 10 + static_cast<std::uint64_t>(d);
                return;
            }
            extended_ = Extended::FromWhole(whole_);
            inExtended_ = true;
        }
        extended_ = extended_ * Extended(10) + Extended(d);
    }

    Extended Value() const
    {
        return inExtended_ ? extended_ : Extended::FromWhole(whole_);
    }

private:
    std::uint64_t whole_ = 0;
    Extended extended_;
    bool inExtended_ = false;
};

// Reads a text from left to right, one character at a time.
class TextCursor {
public:
    explicit TextCursor(std::string_view text) noexcept : text_(text) {}

    bool AtEnd() const noexcept { return pos_ == text_.size(); }
    bool At(char c) const noexcept { return !AtEnd() && text_[pos_] == c; }
    bool AtDigit() const noexcept { return !AtEnd() && IsDigit(text_[pos_]); }
    char Take() noexcept { return text_[pos_++]; }

    bool Skip(char c) noexcept
    {
        if (!At(c))
            return false;
        ++pos_;
        return true;
    }

    // "-" gives true, "+" or nothing false.
    bool SkipSign() noexcept
    {
        if (Skip('-'))
            return true;
        Skip('+');
        return false;
    }

    // 1-based position of the current character; length + 1 at the end.
    std::int32_t Position() const noexcept { return static_cast<std::int32_t>(pos_ + 1); }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// What reading a text has gathered.
struct NumberParts {
    DigitAccumulator digits;        // every digit before and after the point
    std::int64_t pointDigits = 0;   // how many of them follow the point
    bool negative = false;
    bool hasExponent = false;
    std::uint32_t exponent = 0;     // wraps like a 32-bit register
    std::size_t start = 0;          // where the number begins, after blanks and sign
    std::int32_t status = 0;
};

// Without `valued` only the form is followed and the digits are skipped,
// so that nothing can fault.
void ReadDigits(TextCursor& in, NumberParts& parts, bool afterPoint, bool valued)
{
    while (in.AtDigit()) {
        const char digit = in.Take();
        if (valued)
            parts.digits.Add(digit);
        if (afterPoint)
            ++parts.pointDigits;
    }
}

// "E" or "e", an optional sign and at least one digit. Returns false at the
// first character that does not fit.
bool ReadExponent(TextCursor& in, NumberParts& parts)
{
    if (!in.Skip('E') && !in.Skip('e'))
        return true;
    parts.hasExponent = true;
    const bool negative = in.SkipSign();
    if (!in.AtDigit())
        return false;
    std::uint32_t x = 0;
    while (in.AtDigit())
        x = x * 10u + static_cast<std::uint32_t>(in.Take() - '0');
    parts.exponent = negative ? 0u - x : x;
    return true;
}

// Follows the syntax; on a misfit, stops there with the status set.
NumberParts ReadNumber(std::string_view text, bool valued = true)
{
    NumberParts parts;
    TextCursor in(text);
    while (in.Skip(' ')) {
    }
    parts.negative = in.SkipSign();
    parts.start = static_cast<std::size_t>(in.Position() - 1);
    bool wellFormed = !in.AtEnd();  // something must follow blanks and sign
    if (wellFormed) {
        ReadDigits(in, parts, false, valued);
        if (in.Skip('.'))
            ReadDigits(in, parts, true, valued);
        wellFormed = ReadExponent(in, parts) && in.AtEnd();
    }
    if (!wellFormed)
        parts.status = in.Position();
    return parts;
}

// Up to 128 digits after the point are counted right whatever follows them.
constexpr std::int64_t kCountedPointDigits = 128;

// The decimal exponent that scales the gathered digits. With an exponent in
// the text, a count of more than 128 digits after the point wraps like a
// signed byte, and the difference wraps at 32 bits, so very long fractions
// or exponents give unrelated values.
std::int32_t ScaleExponent(const NumberParts& parts)
{
    if (!parts.hasExponent)
        return static_cast<std::int32_t>(-std::min<std::int64_t>(parts.pointDigits, kScaleLimit));
    const std::int32_t pointDigits =
        parts.pointDigits <= kCountedPointDigits
            ? static_cast<std::int32_t>(parts.pointDigits)
            : static_cast<std::int8_t>(static_cast<std::uint8_t>(parts.pointDigits & 0xFF));
    return WrappingSub(static_cast<std::int32_t>(parts.exponent), pointDigits);
}

// The value of a well-formed text's parts.
Extended ValueOf(const NumberParts& parts)
{
    const Extended value = ScaleByPowerOfTen(parts.digits.Value(), ScaleExponent(parts));
    return parts.negative ? -value : value;
}

// ---------------------------------------------------------------------------
// Number to text
// ---------------------------------------------------------------------------

// A result is at least `width` characters wide, for widths up to 255.
constexpr int kMaxWidth = 255;

// Magnitudes from 2^120 on are written in the scientific form. Below it a
// whole part has at most 37 digits, since 10^36 < 2^120 < 10^37.
constexpr double kScientificFrom = 0x1p120;
constexpr int kMaxWholeDigits = 37;

constexpr double TenTo(int exponent)
{
    double power = 1;
    for (int i = 0; i < exponent; ++i)
        power *= 10;
    return power;
}
static_assert(TenTo(kMaxWholeDigits - 1) < kScientificFrom && kScientificFrom < TenTo(kMaxWholeDigits));

// The most decimals a result shows: as many as keep the longest fixed form,
// "-", 37 digits, "." and the decimals, within 255 characters.
constexpr int kMaxDecimals = kMaxWidth - 1 - kMaxWholeDigits - 1;  // 216
constexpr int kLongestFixedForm = 1 + kMaxWholeDigits + 1 + kMaxDecimals;
static_assert(kMaxDecimals == 216 && kLongestFixedForm == kMaxWidth);

constexpr int kKeptDigits = 18;                 // digits of D after the lead digit
constexpr std::uint64_t kTenTo18 = 1000000000000000000ULL;

// The scientific form d.ddE+eeee: its significant digits, at least 2 and at
// most the kept digits, and 8 characters more: the sign or a blank, ".", "E",
// the exponent's sign and its 4 digits.
constexpr int kMinSignificantDigits = 2;
constexpr int kExponentDigits = 4;
constexpr int kScientificExtras = 1 + 1 + 1 + 1 + kExponentDigits;  // 8
constexpr int kLongestScientificForm = kKeptDigits + kScientificExtras;
static_assert(kLongestScientificForm <= kLongestFixedForm);

// A buffer overrun would be a mistake in this file, never something an
// argument can cause; a write that does not fit ends the program at once.
void CheckFits(bool fits)
{
    if (!fits)
        std::abort();
}

// a = m * 10^e: below 10, e = 0 and m = a; otherwise 1 <= m < 16.
struct DecimalSplit {
    Extended m;
    int e;
};

// log10(2) as 19728 / 2^16, a little below it.
constexpr int kLog10Of2 = 19728;
constexpr int kLog10Of2Shift = 16;

DecimalSplit SplitDecimalExponent(Extended a)
{
    DecimalSplit split{a, 0};
    if (a < Extended(10))
        return split;
    for (;;) {
        // q = floor(E * 19728 / 2^16) slightly underestimates E * log10(2),
        // so dividing by 10^q never takes m below 1.
        const int binaryExponent = split.m.BinaryExponent();
        const int q = (binaryExponent * kLog10Of2) >> kLog10Of2Shift;
        if (q == 0)
            return split;
        split.e += q;
        split.m = ScaleByPowerOfTen(split.m, -q);
    }
}

// The whole number nearest to x, ties to even, for 0 <= x < 2^62. Adding
// 2^63 leaves no bits below the units, so the addition itself does the
// rounding, and the 64-bit significand of the sum is 2^63 plus the whole
// number. Much quicker than a general rounding to a whole number.
std::uint64_t NearestWhole(Extended x)
{
    const Extended shifted = x + Extended(0x1p63);
    return shifted.Bits().Significand() - (std::uint64_t{1} << 63);
}

constexpr std::array<char, 200> kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[2 * i] = static_cast<char>('0' + i / 10);
        pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

// The lead digit (position 0) and the 18 digits of D = m * 10^17 (positions
// 1 to 18); position 1 holds the units digit of m. Positions past 18 read as
// zeros, up to the longest fixed form.
class DigitString {
public:
    // The fixed form reads the lead digit, at most 37 whole digits after it
    // and the decimals. The scientific form rounds at a kept digit and reads
    // the one after it.
    static constexpr int kCapacity = 1 + kMaxWholeDigits + kMaxDecimals;
    static_assert(kCapacity >= 1 + kKeptDigits + 1);

    explicit DigitString(Extended m)
    {
        // m < 16, so D < 1.6e18: the product cannot overflow.
        std::uint64_t d = NearestWhole(m * Extended::FromBits(kTenToThe[17]));
        digits_[0] = '0';
        if (d >= kTenTo18) {
            digits_[0] = '1';
            d -= kTenTo18;
        }
        for (int pos = kKeptDigits - 1; pos > 0; pos -= 2) {
            std::memcpy(&digits_[pos], &kDigitPairs[2 * (d % 100)], 2);
            d /= 100;
        }
        zerosFrom_ = kKeptDigits + 1;
    }

    char operator[](int pos) const { return digits_[pos]; }

    // `count` readable digits from position `pos` on.
    std::string_view Digits(int pos, int count) const
    {
        CheckFits(pos >= 0 && count >= 0 && pos + count <= zerosFrom_);
        return {&digits_[pos], static_cast<std::size_t>(count)};
    }

    // Makes positions up to `last` readable; those past the kept digits are
    // zeros.
    void ExtendTo(int last)
    {
        if (last >= zerosFrom_) {
            CheckFits(last < kCapacity);
            std::memset(&digits_[zerosFrom_], '0', static_cast<std::size_t>(last + 1 - zerosFrom_));
            zerosFrom_ = last + 1;
        }
    }

    // Rounds half up at position `pos` using the digit after it; the carry
    // runs to the left, at most into the lead digit.
    void RoundHalfUpAt(int pos)
    {
        ExtendTo(pos + 1);
        if (digits_[pos + 1] < '5')
            return;
        for (; pos >= 0; --pos) {
            if (digits_[pos] != '9') {
                ++digits_[pos];
                return;
            }
            digits_[pos] = '0';
        }
    }

private:
    char digits_[kCapacity];
    int zerosFrom_;
};

// Collects the characters of a result, at most those of the longest fixed
// form; the blanks in front come last.
class ResultText {
public:
    static constexpr int kCapacity = kLongestFixedForm;

    void Put(char c)
    {
        CheckFits(length_ < kCapacity);
        chars_[length_++] = c;
    }

    void Put(std::string_view s)
    {
        CheckFits(s.size() <= static_cast<std::size_t>(kCapacity - length_));
        std::memcpy(&chars_[length_], s.data(), s.size());
        length_ += static_cast<int>(s.size());
    }

    std::string PaddedTo(int width) const
    {
        const int blanks = std::max(0, width - length_);
        std::string text(static_cast<std::size_t>(blanks + length_), ' ');
        std::memcpy(text.data() + blanks, chars_, static_cast<std::size_t>(length_));
        return text;
    }

private:
    char chars_[kCapacity];
    int length_ = 0;
};

// Two digits of `value`, from 0 to 99.
std::string_view DigitPair(int value)
{
    return {&kDigitPairs[static_cast<std::size_t>(2 * value)], 2};
}

std::string SpecialValueText(Extended value, int width)
{
    ResultText text;
    if (value.IsNaN())
        text.Put("Nan");
    else
        text.Put(value > Extended(0) ? "+Inf" : "-Inf");
    return text.PaddedTo(width);
}

// Steps 5 to 8 of the fixed form: 18 kept digits, half up at the last decimal
// shown, zeros past the kept digits.
std::string FixedForm(bool negative, DecimalSplit split, int width, int decimals)
{
    // 10^e <= m * 10^e < 2^120 < 10^37: at most 37 whole digits, e + 1 of
    // them after the lead digit, which is "0" when there are 37 of those.
    CheckFits(split.e + 1 <= kMaxWholeDigits);
    DigitString digits(split.m);
    const int last = split.e + 1 + decimals;
    if (last < kKeptDigits)
        digits.RoundHalfUpAt(last);
    else
        digits.ExtendTo(last);

    ResultText text;
    if (negative)
        text.Put('-');
    if (digits[0] != '0')
        text.Put(digits[0]);
    text.Put(digits.Digits(1, split.e + 1));
    if (decimals > 0) {
        text.Put('.');
        text.Put(digits.Digits(split.e + 2, decimals));
    }
    return text.PaddedTo(width);
}

// d.ddE+eeee with n significant digits, rounded half up.
std::string ScientificForm(bool negative, DecimalSplit split, int width)
{
    const int n = std::clamp(width - kScientificExtras, kMinSignificantDigits, kKeptDigits);
    DigitString digits(split.m);
    int first = 1;
    int e = split.e;
    if (digits[0] == '1') {
        first = 0;
        ++e;
    }
    digits.RoundHalfUpAt(first + n - 1);
    if (first == 1 && digits[0] != '0') {
        first = 0;
        ++e;
    }

    ResultText text;
    text.Put(negative ? '-' : ' ');
    text.Put(digits[first]);
    text.Put('.');
    text.Put(digits.Digits(first + 1, n - 1));
    text.Put('E');
    text.Put(e < 0 ? '-' : '+');
    const int magnitude = e < 0 ? -e : e;
    static_assert(kExponentDigits == 4);  // two pairs; the largest extended is about 1.2E+4932
    text.Put(DigitPair(magnitude / 100 % 100));
    text.Put(DigitPair(magnitude % 100));
    return text.PaddedTo(width);
}

// ---------------------------------------------------------------------------
// Whole numbers
// ---------------------------------------------------------------------------

// A whole extended value as a signed 64-bit number; empty outside the range.
std::optional<std::int64_t> WholeInRange(Extended whole)
{
    if (whole < Extended(-0x1p63) || whole >= Extended(0x1p63))
        return std::nullopt;
    const Float80 bits = whole.Bits();
    if (bits.IsZero())
        return 0;
    const std::uint64_t magnitude = bits.Significand() >> (63 - bits.BinaryExponent());
    return static_cast<std::int64_t>(bits.SignBit() ? 0 - magnitude : magnitude);
}

} // namespace

TextToRealResult TextToReal(std::string_view text)
{
    const NumberParts parts = ReadNumber(text);
    if (parts.status == 0)
        return {ValueOf(parts), 0, static_cast<std::int32_t>(text.size())};
    // A malformed text means what the pupil sees of it. Before its misfit
    // the text is well-formed or ends too early (after an "e" or the
    // exponent's sign), so a few characters less give its longest
    // well-formed beginning; nothing but blanks and a sign is none.
    for (auto length = static_cast<std::size_t>(parts.status - 1); length > parts.start; --length) {
        const NumberParts beginning = ReadNumber(text.substr(0, length));
        if (beginning.status == 0)
            return {ValueOf(beginning), parts.status, static_cast<std::int32_t>(length)};
    }
    return {Extended(0), parts.status, 0};
}

NumberTextCheck CheckNumberText(std::string_view text)
{
    const bool wellFormed = ReadNumber(text, false).status == 0;
    return {wellFormed, AfterFault([&]() -> std::optional<Extended> { return TextToReal(text).value; },
                                   [](const FloatingPointFault&) { return std::nullopt; })};
}

std::string RealToText(Extended value, int width, int decimals)
{
    width = std::min(width, kMaxWidth);
    decimals = std::clamp(decimals, 0, kMaxDecimals);
    if (!value.IsFinite())
        return SpecialValueText(value, width);

    const bool negative = value.SignBit();
    const Extended magnitude = Abs(value);
    const DecimalSplit split = SplitDecimalExponent(magnitude);
    // The magnitude itself decides, not the split's estimated exponent
    // (which exceeds 35 from the same point on).
    if (magnitude >= Extended(kScientificFrom))
        return ScientificForm(negative, split, width);
    return FixedForm(negative, split, width, decimals);
}

std::int64_t RoundToInt(Extended value)
{
    if (!value.IsFinite())
        throw FloatingPointFault(Kind::InvalidOperation);
    const std::optional<std::int64_t> whole = WholeInRange(value.RoundedToWhole());
    if (!whole)
        throw FloatingPointFault(Kind::InvalidOperation);
    return *whole;
}

std::int64_t RoundToIntHalfAway(Extended value)
{
    if (!value.IsFinite())
        return std::numeric_limits<std::int64_t>::min();
    Extended whole = value.RoundedToWhole();
    // A tie that went towards zero goes one further.
    if (Abs(value - whole) == Extended(0.5) && Abs(whole) < Abs(value))
        whole = whole + Extended(value.SignBit() ? -1 : 1);
    return WholeInRange(whole).value_or(std::numeric_limits<std::int64_t>::min());
}

} // namespace kalvedo
