// The exact reference (tests/reference/) as the judge of what the windows
// must show: field texts read, stored, written and rounded to pixels on exact
// rationals, never by the number core the windows use.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <string_view>

#include "tests/reference/decimal_reference.h"

namespace kalvedo::soak {

using reference::Number;
using Fault = reference::Fault;
using Faulted = reference::Faulted;

// The number a field's text gives, in extended precision (which may fault).
// Characters outside ASCII are never part of a number, whatever byte they
// become here.
inline Number TextNumber(const QString& text)
{
    const QByteArray bytes = text.toLatin1();
    return reference::ReadText(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))).value;
}

// The same, stored as a double (which may fault).
inline Number StoredNumber(const QString& text)
{
    return reference::Store(TextNumber(text));
}

inline QString Written(const Number& value, int width, int decimals)
{
    return QString::fromStdString(reference::WriteText(value, width, decimals));
}

// The low 32 bits of a whole number, as a signed 32-bit value.
inline std::int32_t Low32Bits(std::int64_t whole)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(whole)));
}

// The pixel a rounded value gives, of which the window uses the low 32 bits.
inline std::int32_t Pixel(const Number& value)
{
    return Low32Bits(reference::RoundToWhole(value));
}

inline Number Whole(long value)
{
    return Number::Whole(value);
}

// A double the window stored is the expected one, sign of zero included.
inline bool Holds(double stored, const Number& expected)
{
    return Number::FromDouble(stored).Same(expected);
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
