#include "core/whole_step.h"

#include "core/decimal_text.h"

namespace kalvedo {

std::optional<int> WholeStep(Extended value, int direction, int low, int high)
{
    if (value.IsNaN())
        return std::nullopt;
    const Extended lowest(low);
    const Extended highest(high);
    int next = 0;
    if (direction > 0 && !(value < highest)) {
        next = high;
    } else if (direction > 0 && value < lowest) {
        next = low;
    } else if (direction <= 0 && !(value > lowest)) {
        next = low;
    } else if (direction <= 0 && value > highest) {
        next = high;
    } else {
        // Within the bounds, so the nearest whole number is small; it is the
        // one sought unless it lies on the other side of the value.
        const Extended nearest = value.RoundedToWhole();
        const auto whole = static_cast<int>(RoundToInt(nearest));
        if (direction > 0)
            next = nearest > value ? whole : whole + 1;
        else
            next = nearest < value ? whole : whole - 1;
    }
    if (Extended(next) == value)
        return std::nullopt;
    return next;
}

} // namespace kalvedo
