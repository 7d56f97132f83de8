// The page's mirror of the windows: over Qt's canvas, an element for every
// object the windows show to screen readers (Qt's accessible objects, with
// the names, descriptions, values and roles the program gives them on the
// desktop too), where Qt draws it (kalvedoPage.mirror, page_layer.js). A
// browser's screen reader reads the lesson from them, and a test finds a
// control by its name as a pupil finds it by its place.
//
// The page's focus is on the element of the object that has Qt's focus, so
// a screen reader's cursor is where the pupil types; the keys typed there
// go on to the canvas, to Qt, as all keys do. A screen reader's own commands
// on an element (moving the focus to it, clicking it) reach the object
// through its accessible actions, as a desktop screen reader's do, and only
// where the pupil could click. Announcements are said in a live region of
// the announcing window's element.
#include "platform/desktop/accessible.h"
#include "platform/desktop/display.h"
#include "platform/system/web/page.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <emscripten.h>

EM_JS(void, kalvedo_mirror_windows, (const char* page), { kalvedoPage.mirror(JSON.parse(UTF8ToString(page))); });
EM_JS(void, kalvedo_announce, (double window, const char* text),
      { kalvedoPage.announce(window, UTF8ToString(text)); });

namespace kalvedo::web {

namespace {

// What an object is in the page: the kind of its element (an ARIA role,
// or the HTML element for it), "" for a pane whose children stand in its
// place, or "skip" for what a screen reader has no use for.
QString KindOf(QAccessibleInterface* object, bool window)
{
    switch (object->role()) {
    case QAccessible::Window: return QStringLiteral("window");
    case QAccessible::Dialog: return QStringLiteral("dialog");
    case QAccessible::AlertMessage: return QStringLiteral("alertdialog");
    // A menu is a window of its own; the menu bar's item that opens it
    // has it as a child too.
    case QAccessible::PopupMenu: return window ? QStringLiteral("menu") : QStringLiteral("skip");
    case QAccessible::MenuBar: return QStringLiteral("menubar");
    case QAccessible::MenuItem: return QStringLiteral("menuitem");
    case QAccessible::PushButton:
    case QAccessible::ButtonMenu: return QStringLiteral("button");
    case QAccessible::RadioButton: return QStringLiteral("radio");
    case QAccessible::CheckBox: return QStringLiteral("checkbox");
    case QAccessible::EditableText:
        return object->state().multiLine ? QStringLiteral("textarea") : QStringLiteral("textbox");
    case QAccessible::StaticText: return QStringLiteral("text");
    case QAccessible::Graphic: return QStringLiteral("img");
    // A group without a name (a message box's buttons) is a pane.
    case QAccessible::Grouping: return object->text(QAccessible::Name).isEmpty() ? QString() : QStringLiteral("group");
    case QAccessible::Separator:
    case QAccessible::ScrollBar:
    case QAccessible::Notification:
    case QAccessible::ToolTip:
    case QAccessible::Grip:
    case QAccessible::Caret:
    case QAccessible::Cursor: return QStringLiteral("skip");
    default: return {};
    }
}

// The object's name in the program, which the tests find it by: a widget's
// objectName, or a menu item's (its submenu's, where it opens one).
QString ProgramName(QAccessibleInterface* object)
{
    QObject* owner = object->object();
    if (const auto* action = qobject_cast<QAction*>(owner))
        return action->menu() ? action->menu()->objectName() : action->objectName();
    if (!owner || owner->objectName().startsWith(QLatin1String("qt_")))
        return {};
    return owner->objectName();
}

bool Blocked(QWindow* window)
{
    return window && QGuiApplicationPrivate::instance()->isWindowBlocked(window);
}

// One walk of the windows, in the canvas's CSS pixels.
class Walk {
public:
    Walk() : screen_(QGuiApplication::primaryScreen()->geometry().topLeft()), scale_(PageScale()) {}

    QJsonObject Window(QWidget* window) const
    {
        QAccessibleInterface* object = QAccessible::queryAccessibleInterface(window);
        QString kind = KindOf(object, true);
        if (kind.isEmpty() || kind == QLatin1String("skip"))
            kind = QStringLiteral("window");
        QJsonObject node = Node(object, kind, window->frameGeometry());
        // A menu is named by its title, as its item in the menu above says it.
        if (const auto* menu = qobject_cast<QMenu*>(window); menu && node.value(QLatin1String("label")).toString().isEmpty())
            node.insert("label", QString(menu->title()).remove(QLatin1Char('&')));
        node.insert("modal", window->isModal());
        // The close box that Qt draws on the window's frame, at the title
        // bar's end.
        const int titleBar = window->geometry().top() - window->frameGeometry().top();
        if (titleBar > 0 && (window->windowFlags() & Qt::WindowCloseButtonHint) && !qobject_cast<QMenu*>(window)) {
            const QRect frame = window->frameGeometry();
            node.insert("closeBox", Place(QRect(frame.right() + 1 - titleBar, frame.top(), titleBar, titleBar)));
        }
        node.insert("blocked", Blocked(window->windowHandle()));
        // A message box is described by its text.
        const QString text = object->text(QAccessible::Value);
        const QJsonArray children = node.value(QLatin1String("children")).toArray();
        for (const QJsonValue& child : children)
            if (kind == QLatin1String("alertdialog") && child[QLatin1String("kind")].toString() == QLatin1String("text") &&
                child[QLatin1String("label")].toString() == text)
                node.insert("describedBy", child[QLatin1String("id")]);
        return node;
    }

private:
    QJsonObject Place(QRect rect) const
    {
        return {{"x", (rect.x() - screen_.x()) * scale_},
                {"y", (rect.y() - screen_.y()) * scale_},
                {"width", rect.width() * scale_},
                {"height", rect.height() * scale_}};
    }

    QJsonObject Node(QAccessibleInterface* object, const QString& kind, QRect rect) const
    {
        const QAccessible::State state = object->state();
        QJsonObject node = Place(rect);
        node.insert("id", qint64(QAccessible::uniqueId(object)));
        node.insert("kind", kind);
        node.insert("label", object->text(QAccessible::Name));
        node.insert("name", ProgramName(object));
        if (const QString description = object->text(QAccessible::Description); !description.isEmpty())
            node.insert("description", description);
        if (state.disabled)
            node.insert("disabled", true);
        if (state.checkable)
            node.insert("checked", bool(state.checked));
        if (state.readOnly)
            node.insert("readonly", true);
        if (QAccessibleTextInterface* text = object->textInterface()) {
            node.insert("value", text->text(0, text->characterCount()));
            int start = text->cursorPosition(), end = start;
            if (text->selectionCount() > 0)
                text->selection(0, &start, &end);
            node.insert("selection", QJsonArray{start, end});
        }
        if (const auto* action = qobject_cast<QAction*>(object->object()); action && action->menu()) {
            node.insert("popup", true);
            node.insert("expanded", action->menu()->isVisible());
        }
        QJsonArray children;
        Children(object, children);
        if (!children.isEmpty())
            node.insert("children", children);
        return node;
    }

    void Children(QAccessibleInterface* object, QJsonArray& into) const
    {
        for (int i = 0; i < object->childCount(); ++i)
            if (QAccessibleInterface* child = object->child(i))
                Add(child, into);
    }

    void Add(QAccessibleInterface* object, QJsonArray& into) const
    {
        if (object->state().invisible)
            return;
        QString kind = KindOf(object, false);
        if (kind == QLatin1String("skip") || (kind == QLatin1String("text") && object->text(QAccessible::Name).isEmpty()))
            return;
        // A pane takes no part of its own; one with a name of the program's
        // keeps an element that says nothing, where the tests find it.
        if (kind.isEmpty() && ProgramName(object).isEmpty()) {
            Children(object, into);
            return;
        }
        into.append(Node(object, kind, object->rect()));
    }

    QPoint screen_;
    double scale_;
};

// The object with the focus: a menu's item, the focused control, or else
// the active window.
QAccessibleInterface* Focused(QAccessible::Id lastFocused)
{
    QWidget* focus = QApplication::focusWidget();
    QWidget* popup = QApplication::activePopupWidget();
    if (QAccessibleInterface* last = QAccessible::accessibleInterface(lastFocused)) {
        QAccessibleInterface* owner = qobject_cast<QAction*>(last->object()) ? last->parent() : last;
        if (owner && owner->object() && (owner->object() == focus || owner->object() == popup))
            return last;
    }
    if (QWidget* widget = popup ? popup : focus ? focus : QApplication::activeWindow())
        return QAccessible::queryAccessibleInterface(widget);
    return nullptr;
}

class PageMirror : public QObject {
public:
    explicit PageMirror(QApplication* app) : QObject(app)
    {
        current_ = this;
        AnnounceThrough(&PageMirror::Say);
        // The windows first show as a frame of Qt's alone; from then on the
        // page mirrors them and screen readers listen: a browser does not
        // say whether one does.
        AfterFirstFrame([this, app] {
            app->installEventFilter(this);
            connect(QGuiApplication::primaryScreen(), &QScreen::geometryChanged, this, [this] { later_(); });
            QAccessible::installUpdateHandler(&PageMirror::Heard);
            QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
            later_();
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowActivate:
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
    // Whatever Qt tells screen readers changes the page's elements.
    static void Heard(QAccessibleEvent* event)
    {
        if (!current_)
            return;
        if (event->type() == QAccessible::Focus)
            if (QAccessibleInterface* object = event->accessibleInterface())
                current_->lastFocused_ = QAccessible::uniqueId(object);
        current_->later_();
    }

    static void Say(QWidget* window, const QString& text)
    {
        // The window's id as the page's numbers have it (an unsigned int
        // would arrive there as a signed one).
        kalvedo_announce(double(QAccessible::uniqueId(QAccessible::queryAccessibleInterface(window))),
                         text.toUtf8().constData());
    }

    void Mirror()
    {
        const Walk walk;
        QJsonArray windows;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible() && window->windowType() != Qt::ToolTip && window->windowType() != Qt::Desktop)
                windows.append(walk.Window(window));
        QJsonObject page{{"windows", windows}};
        if (QAccessibleInterface* focus = Focused(lastFocused_))
            page.insert("focus", qint64(QAccessible::uniqueId(focus)));
        kalvedo_mirror_windows(QJsonDocument(page).toJson(QJsonDocument::Compact).constData());
    }

    static inline QPointer<PageMirror> current_;
    QAccessible::Id lastFocused_ = 0;
    // Once, after whatever else changes now.
    OnceLater later_{this, [this] { Mirror(); }};
};

// The object behind an element, if the pupil could reach it now.
QAccessibleInterface* Reachable(unsigned id)
{
    QAccessibleInterface* object = QAccessible::accessibleInterface(id);
    if (!object || object->state().disabled || object->state().invisible || Blocked(object->window()))
        return nullptr;
    return object;
}

} // namespace

void MirrorWindowsInPage(QApplication& app)
{
    new PageMirror(&app);
}

} // namespace kalvedo::web

// A screen reader clicked the element of object `id` (or pressed Enter on
// it in its own reading mode): the object does what a click does, at once,
// as Qt's platform hands on a click.
extern "C" EMSCRIPTEN_KEEPALIVE void kalvedo_page_act(unsigned id)
{
    QAccessibleInterface* object = kalvedo::web::Reachable(id);
    QAccessibleActionInterface* actions = object ? object->actionInterface() : nullptr;
    if (!actions)
        return;
    // A menu's item is chosen as with Enter, which closes the menus first
    // (its accessible action would leave them open over the window it opens).
    auto* action = qobject_cast<QAction*>(object->object());
    auto* menu = object->parent() ? qobject_cast<QMenu*>(object->parent()->object()) : nullptr;
    if (action && menu) {
        menu->setActiveAction(action);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(menu, &enter);
        return;
    }
    const QStringList names = actions->actionNames();
    for (const QString& name : {QAccessibleActionInterface::pressAction(), QAccessibleActionInterface::toggleAction(),
                                QAccessibleActionInterface::showMenuAction(),
                                QAccessibleActionInterface::setFocusAction()})
        if (names.contains(name)) {
            actions->doAction(name);
            return;
        }
}

// A screen reader moved the page's focus to the element of object `id`:
// the object takes Qt's focus, as after a click on it.
extern "C" EMSCRIPTEN_KEEPALIVE void kalvedo_page_focus(unsigned id)
{
    QAccessibleInterface* object = kalvedo::web::Reachable(id);
    QAccessibleActionInterface* actions = object ? object->actionInterface() : nullptr;
    if (actions && !object->state().focused &&
        actions->actionNames().contains(QAccessibleActionInterface::setFocusAction()))
        actions->doAction(QAccessibleActionInterface::setFocusAction());
}

// A screen reader clicked the close box of window `id`'s element: the
// window closes as with its close box.
extern "C" EMSCRIPTEN_KEEPALIVE void kalvedo_page_close(unsigned id)
{
    QAccessibleInterface* object = kalvedo::web::Reachable(id);
    if (auto* window = object ? qobject_cast<QWidget*>(object->object()) : nullptr; window && window->isWindow())
        window->close();
}
