// What the two-point window must show after every event: the equation of
// the line through both points, the general form when they coincide, or
// x = x1 for an upright line, worked out from its field texts with the
// number core as the reference. A fault keeps the previous text.
#pragma once

#include <QString>

#include <optional>

#include "reference.h"

namespace kalvedo {
class TEnacba_premice;
}

namespace kalvedo::soak {

class LineExpectation {
public:
    // Starts from what the window shows now.
    explicit LineExpectation(const TEnacba_premice& window);

    std::optional<Fault> FieldsChanged(const QString& x1, const QString& y1, const QString& x2, const QString& y2);
    QString Mismatch(const TEnacba_premice& window) const;

private:
    QString solution_;
};

} // namespace kalvedo::soak
