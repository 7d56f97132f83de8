// The application object in a web browser, for platform/desktop/display.h.
// The page always has somewhere to show the windows (its canvas), so there
// is no display to miss. What the browser lacks is an end: Qt's event loop
// there never returns to main(), so when the last window closes, the page is
// told that Kalvedo has ended and says so (packaging/web/index.html.in,
// kalvedoEnded). It also lacks a window manager, whose part the application
// takes where Qt leaves it out: the focus goes back to the window below, and
// a press on a window below a waiting one goes nowhere. What can wait for
// the first frame does (AfterFirstFrame), so the page shows sooner. The
// rest of the page's side is set up here too (platform/system/web/page.h):
// the screen fitted to the page, the page's layer of elements for screen
// readers, and the page's own keypad in place of the device's keyboard.
#include "platform/desktop/display.h"

#include "platform/system/web/page.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QInputEvent>
#include <QPoint>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <emscripten.h>

#include <utility>
#include <vector>

// JavaScript, run in the page; a C function of the program's own.
EM_JS(void, kalvedo_tell_the_page_it_ended, (), {
    if (typeof globalThis.kalvedoEnded === "function")
        globalThis.kalvedoEnded();
});

// Kalvedo's first window is on the screen: the page may start what would
// slow its loading (packaging/web/index.html.in, kalvedoShown).
EM_JS(void, kalvedo_tell_the_page_it_is_shown, (), {
    if (typeof globalThis.kalvedoShown === "function")
        globalThis.kalvedoShown();
});

// After the browser's next frame: it draws the canvas once the frame's
// callbacks have run, Qt's among them, and a task set in one runs after
// that.
EM_JS(void, kalvedo_after_next_frame, (), {
    requestAnimationFrame(function() { setTimeout(function() { Module["_kalvedo_frame_drawn"](); }, 0); });
});

namespace kalvedo {

namespace {

// On a desktop the window manager hands the focus back to the window below
// when a window closes. Qt's platform for the page does not: the focus
// stays with the window just hidden, the main window's title bar stays
// grey, and the next click into it that opens a window sets Qt's windows
// taking the focus from one another without end, which hangs the page.
// So when a window hides while it has the focus, its owner (or else the
// main window) takes it.
class FocusBack : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide && watched->isWidgetType())
            GiveBack(static_cast<QWidget*>(watched));
        return false;
    }

private:
    static void GiveBack(QWidget* hidden)
    {
        if (!hidden->isWindow() || hidden->windowType() == Qt::Popup || hidden->windowType() == Qt::ToolTip)
            return;
        QWindow* focus = QGuiApplication::focusWindow();
        if (focus && focus != hidden->windowHandle())
            return;
        // Once the hiding is done, and only if the window below is still
        // there: "Zapri" hides the message box and then closes the main
        // window too.
        if (QPointer<QWidget> next = Below(hidden))
            QTimer::singleShot(0, next, [next] {
                if (next && next->isVisible())
                    next->activateWindow();
            });
    }

    static QWidget* Below(const QWidget* hidden)
    {
        if (QWidget* owner = hidden->parentWidget(); owner && owner->window()->isVisible())
            return owner->window();
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window != hidden && window->isVisible() && window->windowType() == Qt::Window)
                return window;
        return nullptr;
    }
};

} // namespace

// While a window waits modally (a message box, a window opened with
// ShowModal()), a desktop's window manager refuses a click on the windows
// below it. Qt's platform for the page asks for every clicked window to be
// activated, a window behind the modal one too; Qt hands the activation on
// to the modal window, the platform back to the clicked one, without end,
// and the page hangs. So the page asks the program, before Qt sees a press,
// whether the press lands on the modal window (or a popup of it); if not,
// the press and its release go nowhere, as on the desktop. x and y are the
// press's place on the canvas in the screen's pixels, as Qt's platform reads
// it.
extern "C" EMSCRIPTEN_KEEPALIVE int kalvedo_press_reaches_window(int x, int y)
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal)
        return 1;
    QWidget* pressed = QApplication::topLevelAt(modal->screen()->geometry().topLeft() + QPoint(x, y));
    return pressed && (pressed == modal || pressed->windowType() == Qt::Popup);
}

// The page's guard: a press that the program refuses, and its release, are
// stopped before Qt's platform sees them.
EM_JS(void, kalvedo_refuse_presses_behind_modal, (), {
    var refused = new Set();
    var guard = function(event) {
        if (!(event.target instanceof HTMLCanvasElement))
            return;
        if (event.type === "pointerdown" &&
            !Module["_kalvedo_press_reaches_window"](Math.floor(event.offsetX / (Module["qtScreenScale"] || 1)),
                                                 Math.floor(event.offsetY / (Module["qtScreenScale"] || 1))))
            refused.add(event.pointerId);
        if (refused.has(event.pointerId)) {
            if (event.type === "pointerup")
                refused.delete(event.pointerId);
            event.stopPropagation();
        }
    };
    document.addEventListener("pointerdown", guard, true);
    document.addEventListener("pointerup", guard, true);
});

namespace {

// What waits for the first frame, and the guard that does it sooner if
// input comes first.
class FirstFrame : public QObject {
public:
    static FirstFrame& Instance()
    {
        static auto* const waiting = new FirstFrame(qApp);
        return *waiting;
    }

    void Add(std::function<void()> rest)
    {
        if (done_) {
            rest();
            return;
        }
        if (waiting_.empty())
            kalvedo_after_next_frame();
        waiting_.push_back(std::move(rest));
    }

    // After a frame of the browser's: done if every window shown has been
    // drawn, else after the next.
    void FrameDrawn()
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible() && !(window->windowHandle() && window->windowHandle()->isExposed())) {
                kalvedo_after_next_frame();
                return;
            }
        Do();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (!done_ && event->spontaneous() &&
            (dynamic_cast<QInputEvent*>(event) || event->type() == QEvent::InputMethod ||
             event->type() == QEvent::Close))
            Do();
        return false;
    }

private:
    explicit FirstFrame(QObject* app) : QObject(app) { app->installEventFilter(this); }

    void Do()
    {
        if (done_)
            return;
        done_ = true;
        qApp->removeEventFilter(this);
        for (auto& rest : std::exchange(waiting_, {}))
            rest();
    }

    std::vector<std::function<void()>> waiting_;
    bool done_ = false;
};

} // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void kalvedo_frame_drawn()
{
    FirstFrame::Instance().FrameDrawn();
}

void AfterFirstFrame(std::function<void()> rest)
{
    FirstFrame::Instance().Add(std::move(rest));
}

// Never printed in the page, which always has its canvas; the desktop's
// words have their counterpart here.
const char* NoDisplayExplanation()
{
    return "Kalvedo ne more odpreti okna: brskalnik mu ne da platna, na katerem bi risal.\n"
           "Kalvedo cannot open its window: the browser gives it no canvas to draw on.\n";
}

std::unique_ptr<QApplication> CreateApplication(int& argc, char** argv)
{
    web::KeepDeviceKeyboardClosed();
    auto app = std::make_unique<QApplication>(argc, argv);
    QObject::connect(app.get(), &QGuiApplication::lastWindowClosed, app.get(), [] { kalvedo_tell_the_page_it_ended(); });
    // Nor can the program quit: exec() never returned here, so the loops
    // that quitting would end include ones whose frames are long gone, and
    // ending them called through a dangling pointer ("null function"). The
    // page says that Kalvedo has ended; a reload starts it again.
    app->setQuitOnLastWindowClosed(false);
    app->installEventFilter(new FocusBack(app.get()));
    kalvedo_refuse_presses_behind_modal();
    web::FitScreenToPage(*app);
    web::MirrorWindowsInPage(*app);
    web::TypeWithPageKeypad(*app);
    AfterFirstFrame([] { kalvedo_tell_the_page_it_is_shown(); });
    return app;
}

} // namespace kalvedo
