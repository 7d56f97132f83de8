#include "platform/placement.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLayout>
#include <QMargins>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace kalvedo {

namespace {

// How long a window manager may take to frame a window on a busy machine.
constexpr int kFrameDeadlineMs = 10000;
constexpr int kFramePollMs = 10;

// The frame the last framed window of the program got: the best guess for
// the next one.
QMargins& LastFrame()
{
    static QMargins frame;
    return frame;
}

QMargins FrameOf(const QWidget* window)
{
    const QWindow* handle = window->windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

// Moves the window so that, with `frame` around it, its outer corner is at
// the place `rule` gives.
void Place(QWidget* window, const PlaceRule& rule, QMargins frame)
{
    const QPoint outer = rule(window->size().grownBy(frame));
    window->setGeometry(QRect(outer + QPoint(frame.left(), frame.top()), window->size()));
}

// Watches a window just shown until its window manager has framed it, then
// places it once more for its real outer size.
class FrameWatch : public QObject {
public:
    FrameWatch(QWidget* window, PlaceRule rule) : QObject(window), window_(window), rule_(std::move(rule))
    {
        since_.start();
        timer_ = startTimer(kFramePollMs);
    }

protected:
    void timerEvent(QTimerEvent*) override
    {
        const QMargins frame = FrameOf(window_);
        if (frame.isNull()) {
            if (since_.hasExpired(kFrameDeadlineMs) || !window_->isVisible())
                Finish();
            return;
        }
        LastFrame() = frame;
        Place(window_, rule_, frame); // nothing moves if the guess was right
        Finish();
    }

private:
    void Finish()
    {
        killTimer(timer_);
        deleteLater();
    }

    QWidget* window_;
    PlaceRule rule_;
    QElapsedTimer since_;
    int timer_ = 0;
};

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
    const QMargins frame = FrameOf(window);
    if (!frame.isNull())
        return Place(window, rule, frame);
    // Framed only once shown: place it with the best guess and watch.
    Place(window, rule, LastFrame());
    new FrameWatch(window, std::move(rule));
}

} // namespace kalvedo
