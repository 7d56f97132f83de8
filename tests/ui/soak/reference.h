// The number core as the reference for what the windows must show.
#pragma once

#include <QByteArray>
#include <QString>

#include <string_view>

#include "core/decimal_text.h"
#include "core/fp.h"

namespace kalvedo::soak {

using Fault = FloatingPointFault::Kind;

// The number a field's text gives, stored as a double (which may fault).
// Characters outside ASCII are never part of a number, whatever byte they
// become here.
inline double StoredNumber(const QString& text)
{
    const QByteArray bytes = text.toLatin1();
    return Store(TextToReal(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))).value);
}

inline QString Written(double value, int width, int decimals)
{
    return QString::fromLatin1(RealToText(value, width, decimals));
}

// The pixel RoundToInt gives, of which the window uses the low 32 bits.
inline std::int32_t Pixel(Extended value)
{
    return Low32(RoundToInt(value.value()));
}

// The error report of a fault, as the pupil reads it.
inline QString FaultText(Fault fault)
{
    switch (fault) {
    case Fault::Overflow:
        return QStringLiteral("Floating point overflow.");
    case Fault::InvalidOperation:
        return QStringLiteral("Invalid floating point operation.");
    case Fault::DivisionByZero:
        return QStringLiteral("Floating point division by zero.");
    }
    return {};
}

} // namespace kalvedo::soak
