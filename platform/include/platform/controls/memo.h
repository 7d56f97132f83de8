// A memo box: an ordinary editable multi-line text box in the system's
// colours (the application's palette) that wraps long lines between words,
// inside a word only where one is wider than the box, and has no scroll
// bars. Enter makes a new line; Tab is not taken and moves the focus on.
#pragma once

#include <QPlainTextEdit>

class QShowEvent;

namespace kalvedo {

// The box holds its text from the start but lays it out only when it is
// first shown, with the caret before the first character then.
class Memo : public QPlainTextEdit {
public:
    explicit Memo(const QString& text);

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool shown_ = false;
};

} // namespace kalvedo
