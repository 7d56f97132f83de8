#include "ui/common/number_field.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QToolButton>

#include <optional>

#include "ui/common/number_key.h"
#include "ui/common/number_text.h"
#include "ui/common/spoken_text.h"
#include "platform/controls/look.h"
#include "platform/controls/message_box.h"
#include "platform/controls/up_down.h"
#include "core/fault_recovery.h"

namespace kalvedo {

namespace {

constexpr int kWidth = 41;
constexpr int kHeight = 21;

// The modifiers that matter here: the keypad's and the layout group's say
// nothing about what a key does.
Qt::KeyboardModifiers Modifiers(const QKeyEvent* event)
{
    return event->modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
}

// AltGr typing a character of the layout ("@", "€", "[" on the Slovenian
// one). Qt on Windows reports AltGr as Ctrl+Alt; on X11 AltGr brings no Alt.
bool IsAltGrCharacter(const QKeyEvent* event)
{
    const Qt::KeyboardModifiers mods = Modifiers(event);
    const bool ctrlAlt = (mods & Qt::ControlModifier) && (mods & Qt::AltModifier) && !(mods & Qt::MetaModifier);
    return ctrlAlt && !event->text().isEmpty() && event->text().at(0).isPrint();
}

// Alt or Meta with a key: a menu key, never typing.
bool IsMenuKey(const QKeyEvent* event)
{
    return (Modifiers(event) & (Qt::AltModifier | Qt::MetaModifier)) && !IsAltGrCharacter(event);
}

// The character a key press types, if it types one. Ctrl with a letter
// types the control characters 1 to 26, Ctrl+Enter the line feed and
// Ctrl+Backspace the character 127, as the keyboard gives them on the
// program's first platform.
std::optional<char32_t> TypedCharacter(const QKeyEvent* event)
{
    const QString text = event->text();
    if (IsAltGrCharacter(event))
        return text.toUcs4().value(0);
    const Qt::KeyboardModifiers mods = Modifiers(event);
    if (mods & (Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    const int key = event->key();
    if (mods & Qt::ControlModifier) {
        if (key >= Qt::Key_A && key <= Qt::Key_Z)
            return static_cast<char32_t>(key - Qt::Key_A + 1);
        if (key == Qt::Key_Backspace)
            return U'\x7f';
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return U'\n';
        return std::nullopt;
    }
    switch (key) {
    case Qt::Key_Backspace:
        return U'\b';
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return U'\r';
    case Qt::Key_Escape:
        return U'\x1b';
    default:
        break;
    }
    if (text.isEmpty() || !text.at(0).isPrint())
        return std::nullopt;
    return text.toUcs4().value(0);
}

// The focus leaves only for a while: for another window (a message box),
// a popup (the context menu) or the menu bar.
bool IsAway(Qt::FocusReason reason)
{
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
           reason == Qt::MenuBarFocusReason;
}

// A value as the graph's description writes T's coordinates: the stored
// double with six significant digits. A value beyond the double range keeps
// the program's written form.
QString WrittenValue(Extended value)
{
    return AfterFault([&] { return QStringLiteral("%1").arg(Store(value)); },
                      [&](const FloatingPointFault&) { return RealToQString(value, 1, 1); });
}

} // namespace

NumberField::NumberField(const QString& name, const QString& spinnerName, QPoint topLeft, QWidget* parent)
    : QLineEdit(parent)
{
    setObjectName(name);
    setGeometry(topLeft.x(), topLeft.y(), kWidth, kHeight);
    setFont(SansSerif(11, true));
    setAcceptDrops(false);
    setMaxLength(32767);
    // A number: a platform that types by an input panel (the browser's
    // keypad on a touch screen) offers digits, the point and the minus.
    setInputMethodHints(Qt::ImhFormattedNumbersOnly | Qt::ImhNoPredictiveText);
    // The text comes last: every change of font or length before it would
    // lay the text out once more.
    setText(QStringLiteral("0"));
    spinner_ = new UpDown(spinnerName, this, -4, 4, parent);
    spinner_->SetStartValue([this] { return TextToReal(text()).value; });
    connect(this, &QLineEdit::textChanged, this, &NumberField::ShowWhetherWellFormed);
    connect(this, &QLineEdit::textChanged, this, &NumberField::Changed);
}

void NumberField::SetAccessibleNames(const QString& name)
{
    setAccessibleName(name);
    description_ =
        QStringLiteral("Vpiši število. Tipki gor in dol ga spremenita v naslednje večje ali manjše celo število.");
    ShowWhetherWellFormed();
    spinner_->setAccessibleName(name + QStringLiteral(": puščici"));
    // An arrow goes to the next whole number, not one further: from 0.5 up
    // to 1, down to 0 (WholeStep).
    spinner_->UpArrow()->setAccessibleName(name + QStringLiteral(": naslednje večje celo število"));
    spinner_->DownArrow()->setAccessibleName(name + QStringLiteral(": naslednje manjše celo število"));
}

void NumberField::ShowWhetherWellFormed()
{
    const NumberTextCheck check = CheckNumberText(text());
    if (malformed_ != !check.wellFormed) {
        malformed_ = !check.wellFormed;
        if (malformed_) {
            wellFormedPalette_ = palette();
            QPalette warning = wellFormedPalette_;
            warning.setColor(QPalette::Text, clMaroon);
            setPalette(warning);
        } else {
            setPalette(wellFormedPalette_);
        }
    }
    QString description = description_;
    if (malformed_ && check.value) {
        const QString used =
            QStringLiteral("Vnos ni pravilno število, uporabljeno: %1.").arg(WrittenValue(*check.value));
        description = SpokenText(used) + QLatin1Char(' ') + description_;
    } else if (malformed_) {
        description = QStringLiteral("Vnos ni pravilno število. ") + description_;
    }
    if (description != accessibleDescription())
        setAccessibleDescription(description);
}

bool NumberField::Accepts(char32_t key)
{
    if (keyPress_)
        keyPress_(key);
    return key != U'\0';
}

void NumberField::keyPressEvent(QKeyEvent* event)
{
    if (Modifiers(event) == Qt::NoModifier && (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) {
        spinner_->Step(event->key() == Qt::Key_Up ? +1 : -1);
        event->accept();
        return;
    }
    if (IsMenuKey(event)) {
        event->ignore();
        return;
    }
    const std::optional<char32_t> typed = TypedCharacter(event);
    if (typed && !Accepts(*typed)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void NumberField::inputMethodEvent(QInputMethodEvent* event)
{
    for (char32_t key : event->commitString().toUcs4()) {
        if (!Accepts(key)) {
            event->accept();
            return;
        }
    }
    QLineEdit::inputMethodEvent(event);
}

void NumberField::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    const bool returning = entered_ && IsAway(event->reason());
    if (!returning && event->reason() != Qt::MouseFocusReason)
        selectAll();
    entered_ = true;
}

void NumberField::focusOutEvent(QFocusEvent* event)
{
    entered_ = IsAway(event->reason());
    QLineEdit::focusOutEvent(event);
}

// When its window is first shown the spinner writes its position into the
// field once more; the field reports that as a change even when the text
// stays the same, so the window opens with the results for its fields.
void NumberField::showEvent(QShowEvent* event)
{
    QLineEdit::showEvent(event);
    if (shown_)
        return;
    shown_ = true;
    const QString before = text();
    spinner_->WritePosition();
    if (text() == before)
        emit Changed();
}

void RefuseNonNumberKey(char32_t& key)
{
    if (IsNumberKey(key))
        return;
    key = U'\0';
    ShowMessage(QStringLiteral("Vneseš lahko samo piko, minus ali številke!"));
}

} // namespace kalvedo
