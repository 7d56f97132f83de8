#include "random_input.h"

#include <array>
#include <utility>

namespace kalvedo::soak {

namespace {

// Digits, the two other characters of a number and what a pupil types by
// mistake: letters (among them the menu's Alt letters k, a and z), the comma,
// blanks, a plus, the exponent letter, Slovenian letters and the middle dot.
const QString kPrintable = QStringLiteral("0123456789-.0123456789-.aeExzk,+ čšŽ·/");

// Texts pasted whole, with the clipboard: well-formed and malformed ones,
// beyond the double range, infinite, and beyond the marker's 64 bits.
const std::array<const char*, 30> kPasted = {
    "1e400", "1e9999", "-1e9999", "--5", "1.2.3", "-", ".", "-0", "", " 12", "12 ", "1,5", "e5", "1e-400",
    "1.8e308", "-2e308", "1.7e308", "1.845e17", "-1e19", "9e15", "0.9", "2.7", "0.25", "2.5e", "5-", "abc",
    "0.000000000000000000001", "123456789012345678901234567890", "-.5", "4",
};

} // namespace

Keystroke AltLetter(char letter)
{
    const QChar c = QChar::fromLatin1(letter);
    return {Qt::Key(c.toUpper().unicode()), Qt::AltModifier, QString(c), std::nullopt,
            QStringLiteral("Alt+'%1'").arg(c)};
}

int RandomInput::Below(int count)
{
    return std::uniform_int_distribution<int>(0, count - 1)(engine_);
}

bool RandomInput::Chance(double chance)
{
    return std::bernoulli_distribution(chance)(engine_);
}

Keystroke RandomInput::Key()
{
    return Below(10) < 7 ? PrintableKey() : ControlKey();
}

Keystroke RandomInput::PrintableKey()
{
    const QChar c = kPrintable.at(Below(static_cast<int>(kPrintable.size())));
    Keystroke k;
    k.text = QString(c);
    k.character = c.unicode();
    k.name = QStringLiteral("'%1'").arg(c);
    if (c.isDigit())
        k.key = Qt::Key(Qt::Key_0 + c.digitValue());
    else if (c.unicode() < 128 && c.isLetter())
        k.key = Qt::Key(c.toUpper().unicode());
    else if (c.unicode() < 128)
        k.key = Qt::Key(c.unicode());
    return k;
}

// Alt or Meta held with a printable key: a menu key, which types nothing.
Keystroke RandomInput::MenuKey()
{
    static const std::array<std::pair<Qt::KeyboardModifiers, const char*>, 4> kHeld = {{
        {Qt::AltModifier, "Alt"},
        {Qt::MetaModifier, "Meta"},
        {Qt::AltModifier | Qt::ShiftModifier, "Alt+Shift"},
        {Qt::MetaModifier | Qt::ShiftModifier, "Meta+Shift"},
    }};
    Keystroke k = PrintableKey();
    const auto& [modifiers, name] = kHeld[static_cast<std::size_t>(Below(static_cast<int>(kHeld.size())))];
    k.modifiers = modifiers;
    k.character.reset();
    k.name = QStringLiteral("%1+%2").arg(QLatin1String(name), k.name);
    return k;
}

// AltGr typing a character: Ctrl+Alt as Qt reports it on Windows, or the
// layout's group switch on X11. The character passes the filter.
Keystroke RandomInput::AltGrKey()
{
    Keystroke k = PrintableKey();
    k.modifiers = Chance(0.5) ? (Qt::ControlModifier | Qt::AltModifier) : Qt::GroupSwitchModifier;
    k.name = QStringLiteral("AltGr+") + k.name;
    return k;
}

Keystroke RandomInput::ControlKey()
{
    Keystroke k;
    switch (Below(14)) {
    case 0:
        k = {Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"), U'\b', QStringLiteral("Backspace")};
        break;
    case 1:
        k = {Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), U'\r', QStringLiteral("Enter")};
        break;
    case 2:
        k = {Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"), U'\x1b', QStringLiteral("Escape")};
        break;
    case 3: {
        // Ctrl with a letter types the control character 1 to 26; C, V, X
        // and Z (copy, paste, cut, undo) come most often.
        static const char kLetters[] = "CVXZCVXZABDEFHKLY";
        const char letter = kLetters[Below(static_cast<int>(sizeof kLetters) - 1)];
        const char32_t code = static_cast<char32_t>(letter - 'A' + 1);
        k = {Qt::Key(letter), Qt::ControlModifier, QString(QChar(static_cast<char16_t>(code))), code,
             QStringLiteral("Ctrl+%1").arg(QChar::fromLatin1(letter))};
        break;
    }
    case 4:
        k = {Qt::Key_Delete, Qt::NoModifier, {}, std::nullopt, QStringLiteral("Delete")};
        break;
    case 5:
        k = {Qt::Key_Delete, Qt::ShiftModifier, {}, std::nullopt, QStringLiteral("Shift+Delete")};
        break;
    case 6:
        k = {Qt::Key_Insert, Qt::ControlModifier, {}, std::nullopt, QStringLiteral("Ctrl+Insert")};
        break;
    case 7:
        k = {Qt::Key_Home, Qt::NoModifier, {}, std::nullopt, QStringLiteral("Home")};
        break;
    case 8:
        k = {Qt::Key_Left, Qt::ShiftModifier, {}, std::nullopt, QStringLiteral("Shift+Left")};
        break;
    case 9:
        k = {Qt::Key_Up, Qt::NoModifier, {}, std::nullopt, QStringLiteral("Up")};
        break;
    case 10:
        k = {Qt::Key_Down, Qt::NoModifier, {}, std::nullopt, QStringLiteral("Down")};
        break;
    case 11:
        k = MenuKey();
        break;
    case 12:
        k = AltGrKey();
        break;
    default:
        k = {Qt::Key_Tab, Qt::NoModifier, {}, std::nullopt, QStringLiteral("Tab")};
        break;
    }
    return k;
}

QString RandomInput::TextToPaste()
{
    if (Below(4) == 0) {
        // A pupil's number: a whole number or one with a few decimals.
        QString text = QString::number(Below(19) - 9);
        if (Chance(0.5))
            text += QLatin1Char('.') + QString::number(Below(1000));
        return text;
    }
    return QString::fromUtf8(kPasted[static_cast<std::size_t>(Below(static_cast<int>(kPasted.size())))]);
}

} // namespace kalvedo::soak
