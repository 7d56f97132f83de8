#include "ui/common/equation_text.h"

namespace kalvedo {

QString EquationText(const EquationForm& form, const QString& k, const QString& n, Line line)
{
    const QString y = QStringLiteral("y=");
    if (form.zeroSlopeShowsOnlyN && line.k == 0)
        return y + n;
    if (line.n < 0)
        return y + k + (form.dotBeforeMinus ? QStringLiteral("·x") : QStringLiteral("x")) + n;
    return y + k + QStringLiteral("·x+") + n;
}

QString GeneralEquationText()
{
    return QStringLiteral("y=k·x+n");
}

QString UprightEquationText(const QString& x)
{
    return QStringLiteral("x=") + x;
}

} // namespace kalvedo
