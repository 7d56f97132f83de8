#include "core/fp.h"

#include <cfenv>
#include <cmath>

#if !defined(__x86_64__) && !defined(__i386__)
#error "The arithmetic needs the x87 unit of an x86 processor"
#endif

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
Extended Checked(long double r, long double a, long double b)
{
    if (std::isnan(r) && !std::isnan(a) && !std::isnan(b))
        Fault(FloatingPointFault::Kind::InvalidOperation);
    if (std::isinf(r) && std::isfinite(a) && std::isfinite(b))
        Fault(FloatingPointFault::Kind::Overflow);
    return Extended(r);
}

} // namespace

Extended operator+(Extended a, Extended b)
{
    return Checked(a.v_ + b.v_, a.v_, b.v_);
}

Extended operator-(Extended a, Extended b)
{
    return Checked(a.v_ - b.v_, a.v_, b.v_);
}

Extended operator*(Extended a, Extended b)
{
    return Checked(a.v_ * b.v_, a.v_, b.v_);
}

Extended operator/(Extended a, Extended b)
{
    if (b.v_ == 0.0L) {
        if (a.v_ == 0.0L)
            Fault(FloatingPointFault::Kind::InvalidOperation);
        if (std::isfinite(a.v_))
            Fault(FloatingPointFault::Kind::DivisionByZero);
    }
    return Checked(a.v_ / b.v_, a.v_, b.v_);
}

Extended Sqrt(Extended a)
{
    if (a < Extended(0))
        Fault(FloatingPointFault::Kind::InvalidOperation);
    return Extended(std::sqrt(a.value()));
}

Extended Abs(Extended a) noexcept
{
    return Extended(std::fabs(a.value()));
}

void SetUpFloatingPoint() noexcept
{
    // Extended precision, round to nearest, every exception masked: faults
    // come from the explicit checks above, never from hardware traps. The
    // word is loaded by hand because Windows starts programs with 53-bit
    // precision and has no <fpu_control.h>.
    constexpr unsigned short kMaskAllExceptions = 0x003F; // invalid, denormal, ÷0, overflow, underflow, precision
    constexpr unsigned short kExtendedPrecision = 0x0300; // 64-bit mantissa
    constexpr unsigned short kRoundToNearest = 0x0000;
    const unsigned short word = kMaskAllExceptions | kExtendedPrecision | kRoundToNearest;
    __asm__ volatile("fldcw %0" : : "m"(word));
    std::feclearexcept(FE_ALL_EXCEPT);
    std::fesetround(FE_TONEAREST);
}

double Store(Extended a)
{
    const double d = static_cast<double>(a.value());
    if (std::isinf(d) && std::isfinite(a.value()))
        Fault(FloatingPointFault::Kind::Overflow);
    return d;
}

} // namespace kalvedo
