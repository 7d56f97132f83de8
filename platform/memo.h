// A memo box: an ordinary editable multi-line text box in the system's
// colours that wraps long lines between words and has no scroll bars. Enter
// makes a new line; Tab is not taken and moves the focus on.
#pragma once

#include <QRect>
#include <QStringList>

class QPlainTextEdit;
class QWidget;

namespace kalvedo {

// `Memo1` holding `lines`, in MS Sans Serif 13 px; it takes the focus.
QPlainTextEdit* MakeMemo(QWidget* parent, QRect bounds, const QStringList& lines);

} // namespace kalvedo
