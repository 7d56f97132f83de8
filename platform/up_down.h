// A spinner attached to the right edge of an edit box: two arrows, one above
// the other, that step a whole-number position between a minimum and a
// maximum without wrapping and write it into the edit box as its whole text.
// Held down, an arrow repeats steps of one. It never takes the focus.
#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace kalvedo {

class UpDown : public QWidget {
    Q_OBJECT
public:
    UpDown(const QString& name, QLineEdit* associate, int min, int max, QWidget* parent);

    // One step up (+1) or down (-1). It starts from the edit box's text when
    // that is a whole number within the range, otherwise from the last
    // position. A step beyond a bound leaves the text alone.
    void Step(int delta);
    // Writes the position into the edit box, as on attaching.
    void WritePosition();

    QToolButton* UpArrow() const { return up_; }
    QToolButton* DownArrow() const { return down_; }

private:
    int Start() const;

    QLineEdit* associate_;
    int min_;
    int max_;
    int position_ = 0;
    QToolButton* up_;
    QToolButton* down_;
};

} // namespace kalvedo
