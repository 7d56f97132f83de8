#include "core/fp.h"

#include <cfenv>
#include <cmath>
#include <cstring>

namespace kalvedo {

const char* FloatingPointFault::what() const noexcept
{
    switch (kind_) {
    case Kind::Overflow:
        return "Floating point overflow";
    case Kind::InvalidOperation:
        return "Invalid floating point operation";
    case Kind::DivisionByZero:
        return "Floating point division by zero";
    }
    return "Invalid floating point operation";
}

namespace {

[[noreturn]] void Fault(FloatingPointFault::Kind kind)
{
    throw FloatingPointFault(kind);
}

// A NaN out of non-NaN operands means the operation had no value; an infinity
// out of finite operands means the extended range was exceeded.
Extended Checked(Extended r, Extended a, Extended b)
{
    if (r.IsNaN() && !a.IsNaN() && !b.IsNaN())
        Fault(FloatingPointFault::Kind::InvalidOperation);
    if (!r.IsFinite() && !r.IsNaN() && a.IsFinite() && b.IsFinite())
        Fault(FloatingPointFault::Kind::Overflow);
    return r;
}

} // namespace

#if KALVEDO_EXTENDED_IN_X87

// The x87 unit: a long double is the extended value itself.
Extended Extended::FromBits(Float80 bits) noexcept
{
    unsigned char bytes[sizeof(long double)] = {};
    const std::uint64_t significand = bits.Significand();
    const std::uint16_t signExponent = bits.SignExponent();
    std::memcpy(bytes, &significand, sizeof significand);
    std::memcpy(bytes + sizeof significand, &signExponent, sizeof signExponent);
    long double v = 0;
    std::memcpy(&v, bytes, sizeof v);
    return Extended(v);
}

Float80 Extended::Bits() const noexcept
{
    std::uint64_t significand = 0;
    std::uint16_t signExponent = 0;
    std::memcpy(&significand, &v_, sizeof significand);
    std::memcpy(&signExponent, reinterpret_cast<const unsigned char*>(&v_) + sizeof significand,
                sizeof signExponent);
    return Float80::FromBits(signExponent, significand);
}

Extended Extended::FromInt64(std::int64_t v) noexcept { return Extended(static_cast<long double>(v)); }
Extended Extended::FromWhole(std::uint64_t v) noexcept { return Extended(static_cast<long double>(v)); }
bool Extended::IsNaN() const noexcept { return std::isnan(v_); }
bool Extended::IsFinite() const noexcept { return std::isfinite(v_); }
bool Extended::SignBit() const noexcept { return std::signbit(v_); }
std::int32_t Extended::BinaryExponent() const noexcept { return std::ilogb(v_); }
// The environment rounds to nearest with ties to even.
Extended Extended::RoundedToWhole() const noexcept { return Extended(std::nearbyint(v_)); }
Extended Abs(Extended a) noexcept { return Extended(std::fabs(a.v_)); }

namespace {
long double SquareRoot(long double v) { return std::sqrt(v); }
double Narrowed(long double v) { return static_cast<double>(v); }
} // namespace

#else

// Float80: the same bits computed with integers.
Extended Extended::FromBits(Float80 bits) noexcept { return Extended(bits); }
Float80 Extended::Bits() const noexcept { return v_; }
Extended Extended::FromInt64(std::int64_t v) noexcept { return Extended(Float80::FromInt64(v)); }
Extended Extended::FromWhole(std::uint64_t v) noexcept { return Extended(Float80::FromWhole(v)); }
bool Extended::IsNaN() const noexcept { return v_.IsNaN(); }
bool Extended::IsFinite() const noexcept { return v_.IsFinite(); }
bool Extended::SignBit() const noexcept { return v_.SignBit(); }
std::int32_t Extended::BinaryExponent() const noexcept { return v_.BinaryExponent(); }
Extended Extended::RoundedToWhole() const noexcept { return Extended(v_.RoundedToWhole()); }
Extended Abs(Extended a) noexcept { return Extended(a.v_.Abs()); }

namespace {
Float80 SquareRoot(Float80 v) { return Sqrt(v); }
double Narrowed(Float80 v) { return v.ToDouble(); }
} // namespace

#endif

Extended operator+(Extended a, Extended b)
{
    return Checked(Extended(a.v_ + b.v_), a, b);
}

Extended operator-(Extended a, Extended b)
{
    return Checked(Extended(a.v_ - b.v_), a, b);
}

Extended operator*(Extended a, Extended b)
{
    return Checked(Extended(a.v_ * b.v_), a, b);
}

Extended operator/(Extended a, Extended b)
{
    if (b == Extended(0)) {
        if (a == Extended(0))
            Fault(FloatingPointFault::Kind::InvalidOperation);
        if (a.IsFinite())
            Fault(FloatingPointFault::Kind::DivisionByZero);
    }
    return Checked(Extended(a.v_ / b.v_), a, b);
}

Extended Sqrt(Extended a)
{
    if (a < Extended(0))
        Fault(FloatingPointFault::Kind::InvalidOperation);
    return Extended(SquareRoot(a.v_));
}

void SetUpFloatingPoint() noexcept
{
#if KALVEDO_HAS_X87
    // Extended precision, round to nearest, every exception masked: faults
    // come from the explicit checks above, never from hardware traps. The
    // word is loaded by hand because Windows starts programs with 53-bit
    // precision and has no <fpu_control.h>.
    constexpr unsigned short kMaskAllExceptions = 0x003F; // invalid, denormal, ÷0, overflow, underflow, precision
    constexpr unsigned short kExtendedPrecision = 0x0300; // 64-bit mantissa
    constexpr unsigned short kRoundToNearest = 0x0000;
    const unsigned short word = kMaskAllExceptions | kExtendedPrecision | kRoundToNearest;
    __asm__ volatile("fldcw %0" : : "m"(word));
#endif
    std::feclearexcept(FE_ALL_EXCEPT);
    std::fesetround(FE_TONEAREST);
}

double Store(Extended a)
{
    const double d = Narrowed(a.v_);
    if (std::isinf(d) && a.IsFinite())
        Fault(FloatingPointFault::Kind::Overflow);
    return d;
}

} // namespace kalvedo
