// What the calculations window must show after "Izračuni": where the line
// crosses both axes, the length of the segment between them and the area of
// the triangle they cut off, worked out from the main window's k and n with
// the exact reference. A fault stops the work where it happens: the labels
// written before it show the new texts, the others keep the last click's.
#pragma once

#include <QString>

#include <optional>

#include "reference.h"

namespace kalvedo {
class TFIzracuni;
}

namespace kalvedo::soak {

class CalculationsExpectation {
public:
    // Starts from what the window shows now.
    explicit CalculationsExpectation(const TFIzracuni& window);

    // A click on "Izračuni" with the main window's k and n.
    std::optional<Fault> Clicked(const Number& k, const Number& n);
    // Empty when all four labels show what they must, otherwise what differs.
    QString Mismatch(const TFIzracuni& window) const;

private:
    QString xCrossing_, yCrossing_, length_, area_;
};

} // namespace kalvedo::soak
