// The equation of a line as the windows write it: y = k·x + n from the texts
// of k and n, each window in its own form, and the two the line through two
// points also writes.
#pragma once

#include <QString>

#include "core/line.h"

namespace kalvedo {

struct EquationForm {
    bool zeroSlopeShowsOnlyN;  // k = 0 writes "y=n" alone
    bool dotBeforeMinus;       // a negative n after "·x", not after "x"
};

// The main window: "y=2·x+3", "y=2·x-3", "y=3" for k = 0.
inline constexpr EquationForm kMainWindowEquation{true, true};
// The intersection of two lines: "y=2·x+3", "y=2x-3", "y=0·x+3".
inline constexpr EquationForm kIntersectionEquation{false, false};
// The line through two points: "y=2.0·x+3.0", "y=2.0·x-3.0", "y=0.0·x+3.0".
inline constexpr EquationForm kLineThroughPointsEquation{false, true};

// `k` and `n` are written as given; `line` holds their values, which choose
// the form's case. A negative n brings its own minus in its text; any other
// n, -0 included, follows a plus.
QString EquationText(const EquationForm& form, const QString& k, const QString& n, Line line);

// Any line, "y=k·x+n": what the line through two points writes when the two
// points are one.
QString GeneralEquationText();

// An upright line, "x=" and the text of x as given: "x=2.50", "x=1.2.3".
QString UprightEquationText(const QString& x);

} // namespace kalvedo
