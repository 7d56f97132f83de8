#include "ui/common/number_text.h"

#include <QLineEdit>

#include <string>

namespace kalvedo {

namespace {

std::string NumberBytes(QStringView text)
{
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (QChar c : text)
        bytes.push_back(c.unicode() < 128 ? static_cast<char>(c.unicode()) : '\x80');
    return bytes;
}

} // namespace

TextToRealResult TextToReal(QStringView text)
{
    return TextToReal(std::string_view(NumberBytes(text)));
}

NumberTextCheck CheckNumberText(QStringView text)
{
    return CheckNumberText(std::string_view(NumberBytes(text)));
}

double FieldValue(const QLineEdit* field, std::int32_t* status)
{
    const TextToRealResult read = TextToReal(field->text());
    if (status)
        *status = read.status;
    return Store(read.value);
}

QString RealToQString(Extended value, int width, int decimals)
{
    return QString::fromLatin1(RealToText(value, width, decimals));
}

} // namespace kalvedo
