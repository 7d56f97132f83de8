// A program outside the core that uses the conversions through their header.
#include "core/decimal_text.h"

int main()
{
    const kalvedo::TextToRealResult read = kalvedo::TextToReal("2.35");
    const bool ok = read.status == 0 && kalvedo::RealToText(read.value, 3, 1) == "2.4"
                    && kalvedo::RoundToInt(read.value) == 2;
    return ok ? 0 : 1;
}
