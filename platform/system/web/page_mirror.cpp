// Every window shown, and every named control, button and menu item in it,
// has an element in the page where Qt draws it (kalvedoPage.mirror,
// page_layer.js): a test finds a control by its name as a pupil finds it
// by its place, and the page can tell a browser's screen reader what lies
// where. The elements take no input; the canvas below them does.
#include "platform/system/web/page.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <emscripten.h>

EM_JS(void, kalvedo_mirror_windows, (const char* windows), { kalvedoPage.mirror(JSON.parse(UTF8ToString(windows))); });

namespace kalvedo::web {

namespace {

// A rectangle of the screen in the canvas's CSS pixels.
QJsonObject InPage(QRect rect, QPoint origin)
{
    const double scale = PageScale();
    return {{"x", (rect.x() - origin.x()) * scale},
            {"y", (rect.y() - origin.y()) * scale},
            {"width", rect.width() * scale},
            {"height", rect.height() * scale}};
}

// A menu's or menu bar's items: actions, not widgets, with the places the
// menu gives them.
template <class Menu>
void AddItems(QJsonArray& controls, const Menu* menu, QPoint origin)
{
    for (QAction* action : menu->actions()) {
        const QRect rect = menu->actionGeometry(action);
        if (action->isSeparator() || !action->isVisible() || rect.isEmpty())
            continue;
        QJsonObject element = InPage(rect.translated(origin), {});
        element.insert("name", action->menu() ? action->menu()->objectName() : action->objectName());
        element.insert("text", QString(action->text()).remove(QLatin1Char('&')));
        controls.append(element);
    }
}

QJsonObject Window(QWidget* window)
{
    const QPoint screen = window->screen()->geometry().topLeft();
    const QRect frame = window->frameGeometry();
    QJsonArray controls;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        // A message box's buttons have no names of their own, only texts.
        const auto* button = qobject_cast<QAbstractButton*>(control);
        const bool named = !control->objectName().isEmpty() && !control->objectName().startsWith(QLatin1String("qt_"));
        if (!(named || button) || control->window() != window || !control->isVisibleTo(window))
            continue;
        const QRect rect(control->mapToGlobal(QPoint(0, 0)), control->size());
        QJsonObject element = InPage(rect.translated(-frame.topLeft()), {});
        element.insert("name", named ? control->objectName() : QString());
        if (button)
            element.insert("text", QString(button->text()).remove(QLatin1Char('&')));
        controls.append(element);
        if (const auto* bar = qobject_cast<QMenuBar*>(control))
            AddItems(controls, bar, rect.topLeft() - frame.topLeft());
    }
    if (const auto* menu = qobject_cast<QMenu*>(window))
        AddItems(controls, menu, window->geometry().topLeft() - frame.topLeft());
    QJsonObject element = InPage(frame, screen);
    element.insert("name", window->objectName());
    element.insert("title", window->windowTitle());
    element.insert("modal", window == QApplication::activeModalWidget());
    element.insert("controls", controls);
    return element;
}

class PageMirror : public QObject {
public:
    explicit PageMirror(QApplication* app) : QObject(app)
    {
        app->installEventFilter(this);
        connect(QGuiApplication::primaryScreen(), &QScreen::geometryChanged, this, [this] { later_(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::ScreenChangeInternal:
            if (watched->isWidgetType())
                later_();
            break;
        default:
            break;
        }
        return false;
    }

private:

    static void Mirror()
    {
        QJsonArray windows;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible() && window->windowType() != Qt::ToolTip && window->windowType() != Qt::Desktop)
                windows.append(Window(window));
        kalvedo_mirror_windows(QJsonDocument(windows).toJson(QJsonDocument::Compact).constData());
    }

    // Once, after whatever else moves now.
    OnceLater later_{this, &PageMirror::Mirror};
};

} // namespace

void MirrorWindowsInPage(QApplication& app)
{
    new PageMirror(&app);
}

} // namespace kalvedo::web
