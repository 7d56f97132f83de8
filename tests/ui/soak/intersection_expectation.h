// What the intersection window must show after every event: both equations
// as typed and where the two lines meet, worked out from its field texts
// with the exact reference. A fault stops the work where it
// happens; what was done before it stays.
#pragma once

#include <QString>

#include <optional>

#include "reference.h"

namespace kalvedo {
class TPresecisce_premic;
}

namespace kalvedo::soak {

class IntersectionExpectation {
public:
    // Starts from what the window shows now.
    explicit IntersectionExpectation(const TPresecisce_premic& window);

    std::optional<Fault> FieldsChanged(const QString& k1, const QString& n1, const QString& k2, const QString& n2);
    QString Mismatch(const TPresecisce_premic& window) const;

private:
    QString first_, second_, solution_;
};

} // namespace kalvedo::soak
