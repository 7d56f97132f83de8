// Going on after an arithmetic fault.
#pragma once

#include "core/fp.h"

namespace kalvedo {

// Runs `work` and gives its result. Where it faults, the arithmetic is set
// up again (SetUpFloatingPoint()), so that nothing of the fault is left for
// the next computation, and the result is `onFault(fault)` instead. Any
// other exception goes on to the caller.
//   const auto value = AfterFault([&] { return Store(x); },
//                                 [&](const FloatingPointFault&) { return 0.0; });
template <class Work, class OnFault>
auto AfterFault(Work&& work, OnFault&& onFault) -> decltype(work())
{
    try {
        return work();
    } catch (const FloatingPointFault& fault) {
        SetUpFloatingPoint();
        return onFault(fault);
    }
}

} // namespace kalvedo
