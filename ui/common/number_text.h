// The core's conversions for the texts of Qt's widgets.
#pragma once

#include <QString>

#include "core/decimal_text.h"

namespace kalvedo {

// A field's text as the program reads numbers: only ASCII characters can be
// part of a number; any other character is a misfit like a letter.
TextToRealResult TextToReal(const QString& text);

QString RealToQString(long double value, int width, int decimals);

} // namespace kalvedo
