// The frame a window manager puts around a top-level window. It is one of
// the platform's two interfaces with an implementation per system, chosen
// by platform/CMakeLists.txt: x11/ (Linux desktops with libxcb), qt/
// (Windows and the web browser, where Qt knows the frame itself) in
// platform/system/<system>/. The other is the application object
// (platform/desktop/display.h), which the web browser has its own of.
#pragma once

#include <QMargins>

#include <functional>

class QWidget;

namespace kalvedo {

// The window's frame as its window manager has published it, or null while
// there is none or the window has no native window yet. On X11 that is the
// window manager's own word for it (_NET_FRAME_EXTENTS): Qt's guess before
// it is published measures the window against whatever the X server holds
// at that moment, which in passing can be no frame, a negative one or one of
// the wrong size; a window manager that publishes no frames leaves this
// null. Everywhere else (Windows, the browser, Qt's other platforms on
// Linux) it is Qt's own word for the frame.
QMargins PublishedFrame(const QWidget* window);

// Calls `published` once with the frame, when the window manager publishes
// one for `window` (which has no frame yet). Nothing is called once the
// window hides or goes, nor where frames are never published later than
// the window is made: only X11 publishes them later.
void WhenFramePublished(QWidget* window, std::function<void(QMargins)> published);

} // namespace kalvedo
