#include "ui/common/spoken_text.h"

namespace kalvedo {

// The rules are read off the text by hand rather than by regular
// expressions: this runs for every label and description a window builds,
// also while the page loads, where a browser's WebAssembly would first
// compile each expression and then match it without a JIT.
namespace {

bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool IsBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r';
}

qsizetype SkipBlanks(const QString& text, qsizetype at)
{
    while (at < text.size() && IsBlank(text[at]))
        ++at;
    return at;
}

qsizetype SkipDigits(const QString& text, qsizetype at)
{
    while (at < text.size() && IsDigit(text[at]))
        ++at;
    return at;
}

// The end of a number as the program writes one that starts at `at` (a
// sign, digits with a decimal point anywhere among them, and a power of
// ten), or -1 if none starts there.
qsizetype NumberEnd(const QString& text, qsizetype at)
{
    if (at < text.size() && text[at] == u'-')
        ++at;
    const qsizetype digits = SkipDigits(text, at);
    if (digits > at) {
        at = digits;
        if (at < text.size() && text[at] == u'.')
            at = SkipDigits(text, at + 1);
    } else if (at < text.size() && text[at] == u'.' && at + 1 < text.size() && IsDigit(text[at + 1])) {
        at = SkipDigits(text, at + 1);
    } else {
        return -1;
    }
    if (at < text.size() && (text[at] == u'e' || text[at] == u'E')) {
        qsizetype exponent = at + 1;
        if (exponent < text.size() && (text[exponent] == u'+' || text[exponent] == u'-'))
            ++exponent;
        const qsizetype end = SkipDigits(text, exponent);
        if (end > exponent)
            at = end;
    }
    return at;
}

// A point's coordinates, "(x, y)", as "x in y".
QString JoinCoordinates(const QString& text)
{
    QString joined;
    joined.reserve(text.size());
    qsizetype at = 0;
    while (at < text.size()) {
        if (text[at] == u'(') {
            const qsizetype x = SkipBlanks(text, at + 1);
            const qsizetype xEnd = NumberEnd(text, x);
            const qsizetype comma = xEnd < 0 ? -1 : SkipBlanks(text, xEnd);
            if (comma >= 0 && comma < text.size() && text[comma] == u',') {
                const qsizetype y = SkipBlanks(text, comma + 1);
                const qsizetype yEnd = NumberEnd(text, y);
                const qsizetype close = yEnd < 0 ? -1 : SkipBlanks(text, yEnd);
                if (close >= 0 && close < text.size() && text[close] == u')') {
                    joined += QStringView(text).sliced(x, xEnd - x);
                    joined += QStringLiteral(" in ");
                    joined += QStringView(text).sliced(y, yEnd - y);
                    at = close + 1;
                    continue;
                }
            }
        }
        joined += text[at++];
    }
    return joined;
}

// The letter of a power of ten at `at`: after a digit or a decimal point,
// before the exponent's digits with their sign; with the length of what it
// stands for ("e" or "e+"), or 0.
qsizetype PowerOfTen(const QString& text, qsizetype at)
{
    if ((text[at] != u'e' && text[at] != u'E') || at == 0 || !(IsDigit(text[at - 1]) || text[at - 1] == u'.'))
        return 0;
    const auto exponentFollows = [&text](qsizetype from) {
        if (from < text.size() && text[from] == u'-')
            ++from;
        return from < text.size() && IsDigit(text[from]);
    };
    if (at + 1 < text.size() && text[at + 1] == u'+' && exponentFollows(at + 2))
        return 2;
    return exponentFollows(at + 1) ? 1 : 0;
}

// Powers of ten, decimal points and signs in words.
QString SayMarks(const QString& text)
{
    QString said;
    said.reserve(text.size() * 2);
    for (qsizetype at = 0; at < text.size();) {
        const QChar c = text[at];
        if (const qsizetype power = PowerOfTen(text, at)) {
            said += QStringLiteral(" krat 10 na ");
            at += power;
            continue;
        }
        if (c == u'.' && at + 1 < text.size() && IsDigit(text[at + 1]))
            said += u',';
        else if (c == u'-')
            said += QStringLiteral(" minus ");
        else if (c == u'+')
            said += QStringLiteral(" plus ");
        else if (c == u'=')
            said += QStringLiteral(" je enako ");
        else if (c == u'\u00b7')
            said += u' ';
        else
            said += c;
        ++at;
    }
    return said;
}

// Runs of blanks between words as one.
QString OneSpaceBetween(const QString& text)
{
    QString single;
    single.reserve(text.size());
    for (const QChar c : text) {
        if (c == u' ' && single.endsWith(u' '))
            continue;
        single += c;
    }
    return single;
}

} // namespace

QString SpokenText(const QString& shown)
{
    return OneSpaceBetween(SayMarks(JoinCoordinates(shown))).trimmed();
}

} // namespace kalvedo
