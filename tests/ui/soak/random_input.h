// What a pupil might do to a number field, drawn from a seeded generator so
// that every run does the same: keys of every kind, control characters,
// Alt, Meta and AltGr included, and texts to paste, malformed ones among them.
#pragma once

#include <QString>
#include <Qt>

#include <cstdint>
#include <optional>
#include <random>

namespace kalvedo::soak {

// One key press: what the keyboard sends, and the character it types when it
// types one (so the keystroke filter sees it).
struct Keystroke {
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    QString text;
    std::optional<char32_t> character;
    QString name;
};

// Alt held with a letter, as the pupil opens the main window's menu.
Keystroke AltLetter(char letter);

class RandomInput {
public:
    explicit RandomInput(std::uint64_t seed) : engine_(seed) {}

    // A whole number from 0 to `count` - 1.
    int Below(int count);
    // True with the given chance, from 0 to 1.
    bool Chance(double chance);

    Keystroke Key();
    QString TextToPaste();

private:
    Keystroke PrintableKey();
    Keystroke ControlKey();
    Keystroke MenuKey();
    Keystroke AltGrKey();

    std::mt19937_64 engine_;
};

} // namespace kalvedo::soak
