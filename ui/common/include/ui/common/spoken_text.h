// The program's texts as screen readers say them: as a Slovenian teacher
// reads them aloud. Orca's voice on Debian, espeak-ng's Slovenian, reads a
// decimal point as "pika" and drops a minus sign ("-0.5" is "nič pika
// pet"), and at Orca's usual punctuation level speech-dispatcher names
// "·", "-", "(" and ")" by their shapes (docs/spoken-numbers.md). So every
// accessible name, description and announcement that holds numbers comes
// through here; what the windows show stays as it is.
#pragma once

#include <QString>

namespace kalvedo {

// `shown` as spoken:
// - a decimal comma: "1.5" is "1,5" ("ena celih pet");
// - the words "minus", "plus" and "je enako" for "-", "+" and "=", and no
//   middle dot: "y=2·x-3" is "y je enako 2 x minus 3";
// - a point's coordinates joined by "in": "(1.0,-2.5)" is "1,0 in minus 2,5";
// - a power of ten in words: "1e+20" is "1 krat 10 na 20".
// Anything else stays as it stands.
QString SpokenText(const QString& shown);

} // namespace kalvedo
