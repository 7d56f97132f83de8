// The page's screen, fitted to whatever screen the page is on: a phone's, a
// tablet's in either orientation, a desktop's. Where the largest window shown
// so far does not fit the canvas whole, Qt's screen is made larger than the
// canvas by as much as it takes and drawn smaller, at the device's own
// pixels (scripts/web/patches/qt-02-screen-scale.patch), so texts and lines
// stay sharp; where it fits, a pixel of the program is a CSS pixel. When the
// screen changes (a rotation, a resized browser window, a new scale), every
// window keeps its place relative to the screen's centre and is kept whole
// on it, as a window manager keeps windows on a desktop whose size changes.
#include "platform/system/web/page.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <qpa/qplatformscreen.h>

#include <algorithm>
#include <cmath>

#include <emscripten.h>

// The canvas's size in CSS pixels.
EM_JS(double, kalvedo_canvas_width, (), { return Module["qtContainerElements"][0].getBoundingClientRect().width; });
EM_JS(double, kalvedo_canvas_height, (), { return Module["qtContainerElements"][0].getBoundingClientRect().height; });

// The browser's device pixels per CSS pixel.
EM_JS(double, kalvedo_device_pixel_ratio, (), { return window.devicePixelRatio || 1; });

// Tells Qt's screen its new scale, and the page what it shows.
EM_JS(void, kalvedo_scale_screen, (double scale, int turn), {
    Module["qtScreenScale"] = scale;
    Module["qtResizeAllScreens"](null);
    kalvedoPage.fitted(scale, !!turn);
});

namespace kalvedo::web {

namespace {

// A phone held upright that shows the windows at less than this is told
// that turning it makes them larger.
constexpr double kTurnBelow = 0.6;

double Fit(double width, double height, QSize need)
{
    if (need.isEmpty() || width <= 0 || height <= 0)
        return 1;
    return std::min({1.0, width / need.width(), height / need.height()});
}

// Drawn smaller, a pixel of the program is a whole number of eighths of a
// device pixel where it is one device pixel or more (1.5, 1.625, 2, ... as
// desktops scale by steps), so that texts come out as a desktop draws
// them at that scale; below that, the fit itself.
double Stepped(double fit, double devicePixelRatio)
{
    const double ratio = fit * devicePixelRatio;
    if (fit >= 1 || ratio < 1)
        return fit;
    return std::floor(ratio * 8) / 8 / devicePixelRatio;
}

bool IsPlacedWindow(const QWidget* widget)
{
    return widget->isWindow() && widget->testAttribute(Qt::WA_WState_Created) &&
           widget->windowType() != Qt::Popup && widget->windowType() != Qt::ToolTip &&
           widget->windowType() != Qt::Desktop;
}

class ScreenFit : public QObject {
public:
    explicit ScreenFit(QApplication* app) : QObject(app)
    {
        screen_ = QGuiApplication::primaryScreen();
        area_ = screen_->geometry();
        ratio_ = screen_->handle()->devicePixelRatio();
        connect(screen_, &QScreen::geometryChanged, this, &ScreenFit::ScreenChanged);
        app->installEventFilter(this);
    }

    double Scale() const { return scale_; }

    // The windows moved up by `cssPixels` (0 puts them back), so that the
    // page's keypad leaves the field it types into in view.
    void Lift(double cssPixels)
    {
        const int lift = static_cast<int>(cssPixels / scale_ + 0.5);
        MoveAll(QPoint(0, lift_ - lift));
        lift_ = lift;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (IsPlacedWindow(widget))
                Shown(widget);
        }
        return false;
    }

private:
    // A window about to be shown: the screen grows if it is larger than all
    // before, and once it has its place, it is kept whole on the screen.
    void Shown(QWidget* window)
    {
        const QSize frame = window->frameGeometry().size();
        if (!need_.isValid() || frame.width() > need_.width() || frame.height() > need_.height()) {
            need_ = need_.isValid() ? need_.expandedTo(frame) : frame;
            Refit();
        }
        QTimer::singleShot(0, window, [window = QPointer<QWidget>(window), this] {
            if (window)
                KeepWhole(window);
        });
    }

    void Refit()
    {
        const double width = kalvedo_canvas_width(), height = kalvedo_canvas_height();
        const double ratio = kalvedo_device_pixel_ratio();
        const double scale = Stepped(Fit(width, height, need_), ratio);
        const bool turn = height > width && scale < kTurnBelow && Stepped(Fit(height, width, need_), ratio) > scale;
        if (scale == scale_ && turn == turn_)
            return;
        scale_ = scale;
        turn_ = turn;
        kalvedo_scale_screen(scale, turn);
        RepaintAtNewRatio();
    }

    void ScreenChanged(const QRect& now)
    {
        const QRect before = area_;
        area_ = now;
        MoveAll(now.center() - before.center());
        Refit(); // the canvas's size may have changed
        RepaintAtNewRatio();
    }

    // Qt's platform for the page makes each window's picture anew at a new
    // device pixel ratio, but paints into it only what changes next
    // (scripts/web/patches/qt-03-new-ratio-image.patch): the program has all
    // of it painted. The platform's ratio, since QScreen hears of it later.
    void RepaintAtNewRatio()
    {
        const double ratio = screen_->handle()->devicePixelRatio();
        if (ratio == ratio_)
            return;
        ratio_ = ratio;
        // Each widget: a window's own update leaves out its opaque children.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (!window->isVisible())
                continue;
            window->update();
            for (QWidget* widget : window->findChildren<QWidget*>())
                widget->update();
        }
    }

    void MoveAll(QPoint by)
    {
        if (by.isNull())
            return;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (!IsPlacedWindow(window))
                continue;
            window->move(window->pos() + by);
            KeepWhole(window);
        }
    }

    // Within the screen (lifted for the keypad), the title bar first.
    void KeepWhole(QWidget* window)
    {
        const QRect screen = area_.translated(0, -lift_);
        QRect frame = window->frameGeometry();
        frame.moveRight(std::min(frame.right(), screen.right()));
        frame.moveBottom(std::min(frame.bottom(), screen.bottom()));
        frame.moveLeft(std::max(frame.left(), screen.left()));
        frame.moveTop(std::max(frame.top(), screen.top()));
        if (frame.topLeft() != window->frameGeometry().topLeft())
            window->move(frame.topLeft());
    }

    QScreen* screen_;
    QRect area_;
    QSize need_;
    double ratio_ = 1;
    double scale_ = 1;
    bool turn_ = false;
    int lift_ = 0;
};

QPointer<ScreenFit> fit;

} // namespace

void FitScreenToPage(QApplication& app)
{
    fit = new ScreenFit(&app);
}

double PageScale()
{
    return fit ? fit->Scale() : 1;
}

} // namespace kalvedo::web

// The page's keypad lifts the windows by so many CSS pixels.
extern "C" EMSCRIPTEN_KEEPALIVE void kalvedo_lift_windows(double cssPixels)
{
    if (kalvedo::web::fit)
        kalvedo::web::fit->Lift(cssPixels);
}
