#include "platform/label.h"

#include <QPalette>

namespace kalvedo {

Label::Label(const QString& name, const QString& caption, QWidget* parent, Size size)
    : QLabel(caption, parent), size_(size)
{
    setObjectName(name);
    setAutoFillBackground(true);
    setTextFormat(Qt::PlainText);
    setMargin(0);
    setIndent(0);
    if (size_ == Size::Fixed)
        setAlignment(Qt::AlignCenter);
    else
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Label::SetCaption(const QString& caption)
{
    // QLabel announces the new text itself as the change of its name while
    // the name is its text; a label with a prefix announces it below, by
    // setting the name that the new text gives.
    setText(caption);
    if (size_ == Size::Auto)
        adjustSize();
    UpdateAccessibleName();
}

void Label::SetAccessiblePrefix(const QString& prefix)
{
    prefix_ = prefix;
    UpdateAccessibleName();
}

void Label::UpdateAccessibleName()
{
    if (prefix_.isEmpty())
        return;
    const QString name = prefix_ + QLatin1Char(' ') + text();
    if (name != accessibleName())
        setAccessibleName(name); // sends the change to screen readers
}

void Label::SetColor(const QColor& background)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, background);
    setPalette(p);
}

QColor Label::Color() const
{
    return palette().color(QPalette::Window);
}

Label* MakeCaption(QWidget* parent, const QString& name, QPoint at, const QString& caption)
{
    auto* label = new Label(name, caption, parent);
    label->move(at);
    label->adjustSize();
    return label;
}

} // namespace kalvedo
