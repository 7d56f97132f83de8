// The graph in words, for screen readers: the axes, where T is, and every
// drawn line in the order drawn, with its colour and equation, whether it
// rises, falls or is level, where it crosses the axes, and whether T lies
// on it. Numbers are spoken (SpokenText).
#pragma once

#include <QString>

#include <vector>

namespace kalvedo {

// A line as "Nariši" drew it: the colour group's item, the line's k and n,
// and its equation as the equation strip showed it.
struct DrawnLine {
    int colour = 0;
    double k = 0;
    double n = 0;
    QString equation;
};

// The word for the colour group's item `index` ("Vijolična", "Modra",
// "Rdeča", "Zelena"), as screen readers say it: two of the items' own
// captions have a question mark for their č. Empty past the last item.
QString ColourWord(int index);

// T is at (tx, ty).
QString GraphDescription(const std::vector<DrawnLine>& drawn, double tx, double ty);

} // namespace kalvedo
