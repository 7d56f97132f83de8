// Typing numbers on a touch screen. A tablet's or a phone's own keyboard
// cannot be relied on for a number: iPadOS's decimal pad has no minus sign,
// and in a Slovenian locale the decimal pads offer "," where the fields take
// only ".". So a tap on a field that takes numbers (a field whose input
// method hints say so) opens the page's own keypad (page_layer.js), with
// "0" to "9", ".", "-", Delete and the arrow keys, and the device's keyboard
// stays closed (Qt's own input context, which would open it, is not made).
// Each key of the keypad reaches the program as a keyboard's key does,
// through Qt's window system, so the field's keystroke filter sees it.
//
// Where a mouse click on a field only places the caret, a tap on a field
// that did not have the focus (or whose window did not) selects its whole
// text instead: a finger places no caret well, and the next key replaces
// the number, as after Tab.
#include "platform/system/web/page.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QInputDevice>
#include <QInputMethodQueryEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <emscripten.h>

EM_JS(void, kalvedo_show_keypad, (double x, double y, double width, double height),
      { kalvedoPage.keypad({x : x, y : y, width : width, height : height}); });
EM_JS(void, kalvedo_hide_keypad, (), { kalvedoPage.keypad(null); });

namespace kalvedo::web {

namespace {

bool TakesNumbers(QObject* focus)
{
    if (!focus)
        return false;
    QInputMethodQueryEvent query(Qt::ImEnabled | Qt::ImHints);
    QCoreApplication::sendEvent(focus, &query);
    const auto hints = Qt::InputMethodHints(query.value(Qt::ImHints).toInt());
    return query.value(Qt::ImEnabled).toBool() &&
           (hints & (Qt::ImhFormattedNumbersOnly | Qt::ImhDigitsOnly | Qt::ImhPreferNumbers));
}

bool ByTouch(const QEvent* event)
{
    const QInputDevice* device = static_cast<const QMouseEvent*>(event)->device();
    return device && device->type() == QInputDevice::DeviceType::TouchScreen;
}

class TouchTyping : public QObject {
public:
    explicit TouchTyping(QApplication* app) : QObject(app)
    {
        app->installEventFilter(this);
        connect(app, &QApplication::focusChanged, this, [this] { later_(); });
        connect(QGuiApplication::primaryScreen(), &QScreen::geometryChanged, this, [this] { later_(); });
    }

    // The pupil put the keypad away: it opens again with the next tap.
    void PutAway()
    {
        touch_ = false;
        later_();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            touch_ = ByTouch(event);
            later_();
            break;
        case QEvent::FocusIn:
            // By the tap itself, or by its window's activation before it.
            if (auto* field = qobject_cast<QLineEdit*>(watched))
                focusedSinceLastTap_ = field;
            break;
        case QEvent::KeyPress:
            focusedSinceLastTap_ = nullptr;
            break;
        case QEvent::MouseButtonRelease:
            if (!watched->isWidgetType()) // the window's, before its widget's
                break;
            if (focusedSinceLastTap_ && watched == focusedSinceLastTap_ && ByTouch(event))
                QTimer::singleShot(0, focusedSinceLastTap_, [field = focusedSinceLastTap_] {
                    if (field && field->hasFocus())
                        field->selectAll();
                });
            focusedSinceLastTap_ = nullptr;
            break;
        default:
            break;
        }
        return false;
    }

private:
    void ShowOrHide()
    {
        QWidget* field = QApplication::focusWidget();
        if (!touch_ || !field || !TakesNumbers(field) || !field->window()->isActiveWindow()) {
            kalvedo_hide_keypad();
            return;
        }
        const double scale = PageScale();
        const QPoint at = field->mapToGlobal(QPoint(0, 0)) - field->screen()->geometry().topLeft();
        kalvedo_show_keypad(at.x() * scale, at.y() * scale, field->width() * scale, field->height() * scale);
    }

    OnceLater later_{this, [this] { ShowOrHide(); }};
    bool touch_ = false;
    // The field that took the focus since the last tap or key, if any.
    QPointer<QLineEdit> focusedSinceLastTap_;
};

QPointer<TouchTyping> typing;

} // namespace

void KeepDeviceKeyboardClosed()
{
    // No platform input context: on a touch screen Qt's would open the
    // device's letter keyboard for every field, and on Android it also
    // typed a hardware keyboard's keys twice.
    qputenv("QT_IM_MODULE", "none");
}

void TypeWithPageKeypad(QApplication& app)
{
    typing = new TouchTyping(&app);
}

} // namespace kalvedo::web

// A key of the page's keypad: a character ("0" to "9", ".", "-") or one of
// the keys below, pressed and let go on the window with the focus, as a
// keyboard's key is.
extern "C" EMSCRIPTEN_KEEPALIVE void kalvedo_keypad_key(int key)
{
    enum : int { kDelete = 1, kLeft = 2, kRight = 3 };
    QWindow* window = QGuiApplication::focusWindow();
    if (!window)
        return;
    int code = 0;
    QString text;
    switch (key) {
    case kDelete: code = Qt::Key_Delete; break;
    case kLeft: code = Qt::Key_Left; break;
    case kRight: code = Qt::Key_Right; break;
    case '-': code = Qt::Key_Minus; text = QStringLiteral("-"); break;
    case '.': code = Qt::Key_Period; text = QStringLiteral("."); break;
    default:
        if (key < '0' || key > '9')
            return;
        code = Qt::Key_0 + (key - '0');
        text = QString(QChar(key));
    }
    // At once, as Qt's platform delivers a keyboard's keys.
    using Events = QWindowSystemInterface;
    Events::handleKeyEvent<Events::SynchronousDelivery>(window, QEvent::KeyPress, code, Qt::NoModifier, text);
    Events::handleKeyEvent<Events::SynchronousDelivery>(window, QEvent::KeyRelease, code, Qt::NoModifier, text);
}

extern "C" EMSCRIPTEN_KEEPALIVE void kalvedo_keypad_put_away()
{
    if (kalvedo::web::typing)
        kalvedo::web::typing->PutAway();
}
