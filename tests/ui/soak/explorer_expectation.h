// What the main window must show after every event, worked out from its
// field texts with the exact reference: the equation, the
// verdict with its colour, the marker, the stored k, n and T, and the ends
// of the last line drawn. A fault stops the work where it happens; what was
// done before it stays.
#pragma once

#include <QPoint>
#include <QString>

#include <cstdint>
#include <optional>

#include "reference.h"

namespace kalvedo {
class TKalvedo;
}

namespace kalvedo::soak {

class ExplorerExpectation {
public:
    // Starts from what the window shows now.
    explicit ExplorerExpectation(const TKalvedo& window);

    // A change of any field, with the four texts as they are now.
    std::optional<Fault> FieldsChanged(const QString& k, const QString& n, const QString& x, const QString& y);
    // "Nariši".
    std::optional<Fault> Drawn();

    // Empty when the window shows what it must, otherwise what differs.
    QString Mismatch(const TKalvedo& window) const;

    const Number& K() const { return k_; }
    const Number& N() const { return n_; }
    // The last line drawn, in pixels above the horizontal axis at its left
    // (x = -4.5) and right (x = 4.5) end.
    std::int32_t LeftEnd() const { return y1_; }
    std::int32_t RightEnd() const { return y2_; }

private:
    QString equation_;
    bool onLine_ = false;
    QPoint marker_;
    Number k_, n_, x_, y_;
    std::int32_t y1_ = 0, y2_ = 0;
};

} // namespace kalvedo::soak
