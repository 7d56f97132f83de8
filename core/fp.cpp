#include "core/fp.h"

#include <cfenv>
#include <cmath>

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

void RaiseFault(FloatingPointFault::Kind kind)
{
    throw FloatingPointFault(kind);
}

namespace {

// The square root and the store: the x87 unit's, or Float80's.
#if KALVEDO_EXTENDED_IN_X87
long double SquareRoot(long double v) { return std::sqrt(v); }
double Narrowed(long double v) { return static_cast<double>(v); }
#else
Float80 SquareRoot(Float80 v) { return Sqrt(v); }
double Narrowed(Float80 v) { return v.ToDouble(); }
#endif

} // namespace

Extended Sqrt(Extended a)
{
    if (a < Extended(0))
        RaiseFault(FloatingPointFault::Kind::InvalidOperation);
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
        RaiseFault(FloatingPointFault::Kind::Overflow);
    return d;
}

} // namespace kalvedo
