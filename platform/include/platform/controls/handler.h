// The handler boundary. Every event handler runs through Guarded(): an
// arithmetic fault ends the handler where it happened (what it did before
// stays done), the error report is shown, and the program goes on with the
// next event. No arithmetic fault ever reaches Qt's code.
#pragma once

#include <functional>
#include <utility>

#include "core/fault_recovery.h"
#include "platform/controls/message_box.h"

namespace kalvedo {

template <class Handler>
auto Guarded(Handler handler)
{
    return [handler = std::move(handler)](auto&&...) {
        AfterFault([&] { std::invoke(handler); }, [](const FloatingPointFault& fault) { ShowErrorReport(fault); });
    };
}

// A member handler: Guarded(this, &TKalvedo::EditKChange).
template <class Window>
auto Guarded(Window* window, void (Window::*handler)())
{
    return Guarded([window, handler] { (window->*handler)(); });
}

} // namespace kalvedo
