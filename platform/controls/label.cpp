#include "platform/controls/label.h"

#include <QPalette>
#include <QStyle>

#include "platform/desktop/accessible.h"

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
    // the name is its text; a label with a prefix or a spoken form announces
    // it below, by setting the name that the new text gives.
    const bool changed = caption != text();
    setText(caption);
    if (size_ == Size::Auto)
        adjustSize();
    UpdateAccessibleName();
    if (changed && announces_)
        Announce(this, SpokenName());
}

void Label::AnnounceChanges()
{
    announces_ = true;
}

void Label::SetAccessiblePrefix(const QString& prefix)
{
    prefix_ = prefix;
    UpdateAccessibleName();
}

void Label::SetSpokenForm(SpokenForm form)
{
    spokenForm_ = std::move(form);
    UpdateAccessibleName();
}

QString Label::SpokenName() const
{
    const QString caption = spokenForm_ ? spokenForm_(text()) : text();
    return prefix_.isEmpty() ? caption : prefix_ + QLatin1Char(' ') + caption;
}

void Label::UpdateAccessibleName()
{
    if (prefix_.isEmpty() && !spokenForm_)
        return;
    const QString name = SpokenName();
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

// QLabel measures its text three times for a size (unwrapped, on one line
// and wrapped as narrowly as it goes). For a label of plain text that never
// wraps, with no margin, indent, frame or buddy, the three come out the same,
// so it is measured once. An empty label keeps QLabel's own answer.
bool Label::MeasuresOnce() const
{
    return !text().isEmpty() && textFormat() == Qt::PlainText && !wordWrap() && margin() == 0 && indent() == 0 &&
           frameWidth() == 0 && !buddy();
}

QSize Label::sizeHint() const
{
    if (!MeasuresOnce())
        return QLabel::sizeHint();
    ensurePolished();
    const QString caption = text();
    const Qt::Alignment align =
        QStyle::visualAlignment(caption.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight, alignment());
    // Centring would only round; the size is what counts.
    const int flags = int(align & ~(Qt::AlignVCenter | Qt::AlignHCenter));
    const QMargins around = contentsMargins();
    const QSize aroundSize(around.left() + around.right(), around.top() + around.bottom());
    const QRect measured = fontMetrics().boundingRect(0, 0, 2000 - aroundSize.width(), 2000, flags, caption);
    return (measured.size() + aroundSize).expandedTo(minimumSize());
}

QSize Label::minimumSizeHint() const
{
    return MeasuresOnce() ? sizeHint() : QLabel::minimumSizeHint();
}

Label* MakeCaption(QWidget* parent, const QString& name, QPoint at, const QString& caption)
{
    auto* label = new Label(name, caption, parent);
    label->move(at);
    label->adjustSize();
    return label;
}

} // namespace kalvedo
