// What Qt's accessibility cannot be told through a widget's own properties.
#pragma once

class QString;
class QWidget;

namespace kalvedo {

// Screen readers present `widget` as a picture (a graph, a photograph)
// rather than as an empty panel.
void SetPictureRole(QWidget* widget);

// Screen readers pass `widget` by as if it were not there: for a caption
// that another control's name already says (a heading that the label below
// it reads together with its own caption), which they would say twice.
void HideFromScreenReaders(QWidget* widget);

// Screen readers say `text` at once, wherever the focus is: `from` shows
// them a notification with `text` as its name. Screen readers speak the
// names of only the focused control when they change, but every
// notification that comes up. The notification is an empty widget in the
// main window that paints nothing and takes no room, clicks or focus; it
// stays up until `from` announces again or `from`'s window hides. Each
// widget has its own, so two announcements in a row are both said. Only the
// active window speaks: one filled in as it opens is read whole by screen
// readers when it becomes active, and a hidden one says nothing. With no
// screen reader listening (QAccessible inactive) nothing is shown.
void Announce(QWidget* from, const QString& text);

// Where a system's screen readers hear announcements otherwise than from a
// notification (a web page's live region): every announcement that passes
// Announce()'s rules goes to `say`, with `from`'s window, instead.
using AnnouncementChannel = void (*)(QWidget* window, const QString& text);
void AnnounceThrough(AnnouncementChannel say);

} // namespace kalvedo
