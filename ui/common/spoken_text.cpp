#include "ui/common/spoken_text.h"

#include <QRegularExpression>

#include <utility>
#include <vector>

namespace kalvedo {

namespace {

using Rule = std::pair<QRegularExpression, QString>;

// In the order applied: each works on what the ones before left.
const std::vector<Rule>& Rules()
{
    // A number as the program writes one: a sign, digits with a decimal
    // point anywhere among them, and a power of ten.
    static const QString number = QStringLiteral(R"(-?(?:\d+\.?\d*|\.\d+)(?:[eE][+-]?\d+)?)");
    static const std::vector<Rule> rules{
        {QRegularExpression(QStringLiteral(R"(\(\s*()") + number + QStringLiteral(R"()\s*,\s*()") + number +
                            QStringLiteral(R"()\s*\))")),
         QStringLiteral(R"(\1 in \2)")},
        {QRegularExpression(QStringLiteral(R"((?<=[\d.])[eE]\+?(?=-?\d))")), QStringLiteral(" krat 10 na ")},
        {QRegularExpression(QStringLiteral(R"(\.(?=\d))")), QStringLiteral(",")},
        {QRegularExpression(QStringLiteral("-")), QStringLiteral(" minus ")},
        {QRegularExpression(QStringLiteral(R"(\+)")), QStringLiteral(" plus ")},
        {QRegularExpression(QStringLiteral("=")), QStringLiteral(" je enako ")},
        {QRegularExpression(QStringLiteral("\u00b7")), QStringLiteral(" ")},
        {QRegularExpression(QStringLiteral(" {2,}")), QStringLiteral(" ")},
    };
    return rules;
}

} // namespace

QString SpokenText(const QString& shown)
{
    QString spoken = shown;
    for (const auto& [pattern, replacement] : Rules())
        spoken.replace(pattern, replacement);
    return spoken.trimmed();
}

} // namespace kalvedo
