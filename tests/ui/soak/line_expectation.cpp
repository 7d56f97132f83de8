#include "line_expectation.h"

#include "platform/label.h"
#include "ui/exercises/Unit7.h"

namespace kalvedo::soak {

LineExpectation::LineExpectation(const TEnacba_premice& window) : solution_(window.Resitev->text()) {}

std::optional<Fault> LineExpectation::FieldsChanged(const QString& x1, const QString& y1, const QString& x2,
                                                    const QString& y2)
{
    try {
        const double x1Value = StoredNumber(x1);
        const double x2Value = StoredNumber(x2);
        const double y1Value = StoredNumber(y1);
        const double y2Value = StoredNumber(y2);
        if (x1Value != x2Value) {
            const double k = Store((Extended(y2Value) - y1Value) / (Extended(x2Value) - x1Value));
            const double n = Store(Extended(y1Value) - Extended(k) * x1Value);
            // The test is on the stored n, not on its text.
            solution_ = QStringLiteral("y=") + Written(k, 3, 1) + (n < 0 ? QStringLiteral("·x") : QStringLiteral("·x+")) +
                        Written(n, 3, 1);
        } else if (y1Value == y2Value) {
            solution_ = QStringLiteral("y=k·x+n");
        } else {
            solution_ = QStringLiteral("x=") + x1;
        }
    } catch (const FloatingPointFault& fault) {
        SetUpFloatingPoint();
        return fault.kind();
    }
    return std::nullopt;
}

QString LineExpectation::Mismatch(const TEnacba_premice& window) const
{
    if (window.Resitev->text() == solution_)
        return {};
    return QStringLiteral("solution \"%1\", expected \"%2\"\n").arg(window.Resitev->text(), solution_);
}

} // namespace kalvedo::soak
