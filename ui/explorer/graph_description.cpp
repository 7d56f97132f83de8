#include "ui/explorer/graph_description.h"

#include <QStringList>

#include <iterator>

#include "core/line.h"
#include "ui/common/spoken_text.h"

namespace kalvedo {

namespace {

const char* const kColourWords[] = {"Vijolična", "Modra", "Rdeča", "Zelena"};

// Whether T lies on a drawn line. A rule that faults would show an error
// report the pupil never asked for; the description then leaves it unsaid.
QString WhereT(Line line, Point t)
{
    try {
        return LiesOnLine(line, t) ? QStringLiteral("točka T leži na njej") : QStringLiteral("točka T ne leži na njej");
    } catch (const FloatingPointFault&) {
        SetUpFloatingPoint();
        return {};
    }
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
        QString sentence = ColourWord(line.colour) + QStringLiteral(" premica ") + line.equation;
        const QString where = WhereT({line.k, line.n}, t);
        if (!where.isEmpty())
            sentence += QStringLiteral(", ") + where;
        sentences << sentence;
    }
    return SpokenText(sentences.join(QStringLiteral(". ")) + QLatin1Char('.'));
}

} // namespace kalvedo
