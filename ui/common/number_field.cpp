#include "ui/common/number_field.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QToolButton>

#include <optional>

#include "ui/common/number_key.h"
#include "platform/look.h"
#include "platform/message_box.h"
#include "platform/up_down.h"

namespace kalvedo {

namespace {

constexpr int kWidth = 41;
constexpr int kHeight = 21;

// The character a key press types, if it types one.
std::optional<char32_t> TypedCharacter(const QKeyEvent* event)
{
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (mods & (Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    const int key = event->key();
    if (mods & Qt::ControlModifier) {
        if (key >= Qt::Key_A && key <= Qt::Key_Z)
            return static_cast<char32_t>(key - Qt::Key_A + 1);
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
    const QString text = event->text();
    if (text.isEmpty() || !text.at(0).isPrint())
        return std::nullopt;
    return text.toUcs4().value(0);
}

} // namespace

NumberField::NumberField(const QString& name, const QString& spinnerName, QPoint topLeft, QWidget* parent)
    : QLineEdit(QStringLiteral("0"), parent)
{
    setObjectName(name);
    setGeometry(topLeft.x(), topLeft.y(), kWidth, kHeight);
    setFont(SansSerif(11, true));
    setAcceptDrops(false);
    setMaxLength(32767);
    spinner_ = new UpDown(spinnerName, this, -4, 4, parent);
    connect(this, &QLineEdit::textChanged, this, &NumberField::Changed);
}

void NumberField::SetAccessibleNames(const QString& name)
{
    setAccessibleName(name);
    setAccessibleDescription(QStringLiteral("Vpiši število. Tipki gor in dol ga povečata ali zmanjšata za 1."));
    spinner_->setAccessibleName(name + QStringLiteral(": puščici"));
    spinner_->UpArrow()->setAccessibleName(name + QStringLiteral(": za 1 več"));
    spinner_->DownArrow()->setAccessibleName(name + QStringLiteral(": za 1 manj"));
}

bool NumberField::Accepts(char32_t key)
{
    if (keyPress_)
        keyPress_(key);
    return key != U'\0';
}

void NumberField::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::NoModifier && (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) {
        spinner_->Step(event->key() == Qt::Key_Up ? +1 : -1);
        event->accept();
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
