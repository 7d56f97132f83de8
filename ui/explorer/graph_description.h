// The graph in words, for screen readers: the axes, where T is, and every
// drawn line with its colour and equation, in the order drawn, and whether T
// lies on it.
#pragma once

#include <QString>

#include <vector>

#include "core/line.h"

namespace kalvedo {

// A line as "Nariši" drew it: the colour group's item, the line and its
// equation as the equation strip showed it.
struct DrawnLine {
    int colour = 0;
    Line line;
    QString equation;
};

// The word for the colour group's item `index` ("Vijolična", "Modra",
// "Rdeča", "Zelena"), as screen readers say it; the items' own captions lack
// their letters č.
QString ColourWord(int index);

QString GraphDescription(const std::vector<DrawnLine>& drawn, Point t);

} // namespace kalvedo
