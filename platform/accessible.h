// What Qt's accessibility cannot be told through a widget's own properties.
#pragma once

class QWidget;

namespace kalvedo {

// Screen readers present `widget` as a picture (a graph, a photograph)
// rather than as an empty panel. Call it before the widget gets its name.
void SetPictureRole(QWidget* widget);

} // namespace kalvedo
