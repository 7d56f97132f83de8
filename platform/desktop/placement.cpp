#include "platform/desktop/placement.h"

#include "platform/system/window_frame.h"

#include <QGuiApplication>
#include <QLayout>
#include <QMargins>
#include <QScreen>
#include <QWidget>

#include <utility>

namespace kalvedo {

namespace {

// The frame the last framed window of the program got: the best guess for
// the next one.
QMargins& LastFrame()
{
    static QMargins frame;
    return frame;
}

// Moves the window of `size` so that, with `frame` around it, its outer
// corner is at the place `rule` gives.
void Place(QWidget* window, const PlaceRule& rule, QMargins frame, QSize size)
{
    const QPoint outer = rule(size.grownBy(frame));
    window->setGeometry(QRect(outer + QPoint(frame.left(), frame.top()), size));
}

QRect Screen(bool wholeDesktop)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {0, 0, 1024, 768};
    return wholeDesktop ? screen->virtualGeometry() : screen->geometry();
}

QPoint Centre(QRect area, QSize outer)
{
    return {area.left() + std::max(0, (area.width() - outer.width()) / 2),
            area.top() + std::max(0, (area.height() - outer.height()) / 2)};
}

} // namespace

QPoint DesktopCenter(QSize outer)
{
    return Centre(Screen(true), outer);
}

QPoint ScreenCenter(QSize outer)
{
    return Centre(Screen(false), outer);
}

void PlaceFramed(QWidget* window, PlaceRule rule)
{
    if (QLayout* layout = window->layout())
        layout->activate(); // the window's final size, before it is placed by it
    // A frame already known (a window shown before, or a platform that draws
    // the frames itself, as in a web browser) places the window for good.
    const QSize size = window->size();
    const QMargins published = PublishedFrame(window);
    if (!published.isNull()) {
        LastFrame() = published;
        Place(window, rule, published, size);
        return;
    }
    // A window manager frames the window only once it is shown: until then
    // the best guess is the frame the last window got, and the window is
    // placed again when the frame it gets, once published, differs. It is
    // placed again by the size it is shown at: the window's own size may
    // then still be an older one, the size it was made at, since Qt learns
    // of each resize later from the X server, event after event.
    const QMargins guess = LastFrame();
    Place(window, rule, guess, size);
    WhenFramePublished(window, [window, rule = std::move(rule), guess, size](QMargins frame) {
        LastFrame() = frame;
        if (frame != guess)
            Place(window, rule, frame, size);
    });
}

} // namespace kalvedo
