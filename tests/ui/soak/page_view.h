// What a pupil must see on a page opened from the menu: a reading page shows
// its whole text, from its heading to its last line, inside its box and
// drawn; the author page shows its picture.
#pragma once

#include <QString>

class QDialog;

namespace kalvedo::soak {

// Empty when `page` shows what it must, otherwise what is wrong.
QString PageMismatch(const QDialog& page);

} // namespace kalvedo::soak
