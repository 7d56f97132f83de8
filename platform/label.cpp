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
    setText(caption);
    if (size_ == Size::Auto)
        adjustSize();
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

} // namespace kalvedo
