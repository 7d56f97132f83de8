#include "ui/explorer/graph_description.h"

#include <QStringList>

#include <iterator>
#include <optional>

#include "core/fault_recovery.h"
#include "core/line.h"
#include "ui/common/spoken_text.h"

namespace kalvedo {

namespace {

const char* const kColourWords[] = {"Vijolična", "Modra", "Rdeča", "Zelena"};

// A rule's result, or nothing where it faults: a fault would show an error
// report the pupil never asked for, so the description leaves that unsaid.
template <class Rule>
auto UnlessItFaults(Rule rule) -> std::optional<decltype(rule())>
{
    return AfterFault([&]() -> std::optional<decltype(rule())> { return rule(); },
                      [](const FloatingPointFault&) { return std::nullopt; });
}

// Whether T lies on a drawn line.
QString WhereT(Line line, Point t)
{
    const std::optional<bool> lies = UnlessItFaults([&] { return LiesOnLine(line, t); });
    if (!lies)
        return {};
    return *lies ? QStringLiteral("točka T leži na njej") : QStringLiteral("točka T ne leži na njej");
}

// How a drawn line runs and where it crosses the axes, by the rules of the
// calculations window: it rises or falls and crosses both axes, or passes
// through the origin; a level one lies on the x axis or runs beside it and
// crosses the y axis. A crossing too far for a double is left unsaid.
QString HowItRuns(Line line)
{
    const double y0 = YAxisCrossing(line);
    const Course course = CourseOf(line);
    if (course == Course::Level)
        return y0 == 0 ? QStringLiteral("leži na osi x")
                       : QStringLiteral("je vzporedna osi x, seka os y pri %1").arg(y0);
    const QString runs = course == Course::Rising ? QStringLiteral("narašča") : QStringLiteral("pada");
    const std::optional<double> x0 = UnlessItFaults([&] { return XAxisCrossing(line); });
    if (!x0)
        return runs + QStringLiteral(", seka os y pri %1").arg(y0);
    if (*x0 == 0 && y0 == 0)
        return runs + QStringLiteral(", poteka skozi izhodišče");
    return runs + QStringLiteral(", seka os x pri %1 in os y pri %2").arg(*x0).arg(y0);
}

} // namespace

QString ColourWord(int index)
{
    if (index < 0 || index >= static_cast<int>(std::size(kColourWords)))
        return {};
    return QString::fromUtf8(kColourWords[index]);
}

QString GraphDescription(const std::vector<DrawnLine>& drawn, double tx, double ty)
{
    const Point t{tx, ty};
    QStringList sentences{QStringLiteral("Koordinatni sistem z osema x in y od -4 do 4"),
                          QStringLiteral("Točka T ima koordinati (%1, %2)").arg(t.x).arg(t.y)};
    if (drawn.empty())
        sentences << QStringLiteral("Na grafu ni narisane nobene premice");
    for (const DrawnLine& line : drawn) {
        QString sentence = ColourWord(line.colour) + QStringLiteral(" premica ") + line.equation +
                           QStringLiteral(", ") + HowItRuns({line.k, line.n});
        const QString where = WhereT({line.k, line.n}, t);
        if (!where.isEmpty())
            sentence += QStringLiteral(", ") + where;
        sentences << sentence;
    }
    return SpokenText(sentences.join(QStringLiteral(". ")) + QLatin1Char('.'));
}

} // namespace kalvedo
