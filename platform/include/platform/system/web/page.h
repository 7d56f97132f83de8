// The program's side of the web page: what the page needs of the program
// beyond Qt's canvas, each installed once on the application object by
// CreateApplication() (platform/system/web/display.cpp). The page's own side
// is platform/system/web/page_layer.js, linked into the program's JavaScript.
#pragma once

#include <QObject>
#include <QTimer>

#include <functional>
#include <utility>

class QApplication;

namespace kalvedo::web {

// The screen fitted to the page: every window whole on any screen, a phone's
// too, drawn at the device's pixels (screen_fit.cpp).
void FitScreenToPage(QApplication& app);

// How many CSS pixels one pixel of the program's screen covers now.
double PageScale();

// An element in the page for every window shown and every named control in
// it, where Qt draws it (page_mirror.cpp).
void MirrorWindowsInPage(QApplication& app);

// Before the application object is made: the device's own keyboard is
// never opened for the program (touch_typing.cpp).
void KeepDeviceKeyboardClosed();

// On a touch screen, a tap on a field that takes numbers opens the page's
// keypad, whose keys reach the field as a keyboard's do (touch_typing.cpp).
void TypeWithPageKeypad(QApplication& app);

// Does `act` once, after whatever else happens now, however often it is
// asked to before then.
class OnceLater {
public:
    OnceLater(QObject* context, std::function<void()> act) : context_(context), act_(std::move(act)) {}

    void operator()()
    {
        if (pending_)
            return;
        pending_ = true;
        QTimer::singleShot(0, context_, [this] {
            pending_ = false;
            act_();
        });
    }

private:
    QObject* context_;
    std::function<void()> act_;
    bool pending_ = false;
};

} // namespace kalvedo::web
