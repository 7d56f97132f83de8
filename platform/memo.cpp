#include "platform/memo.h"

#include <QApplication>
#include <QPlainTextEdit>

#include "platform/look.h"

namespace kalvedo {

QPlainTextEdit* MakeMemo(QWidget* parent, QRect bounds, const QStringList& lines)
{
    // A text box lays out its first line in every font it is given while it
    // is built. Built apart from its window, with its text before its own
    // font, it lays out only in the application's font, which is loaded
    // already; the window's and its own font wait until it is first shown.
    auto* memo = new QPlainTextEdit;
    memo->setPlainText(lines.join(QLatin1Char('\n')));
    memo->setFont(SansSerif(13, false));
    memo->setParent(parent, Qt::Widget);
    memo->setObjectName(QStringLiteral("Memo1"));
    memo->setGeometry(bounds);
    memo->setPalette(QApplication::palette()); // window-text on window colour
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setTabChangesFocus(true);
    memo->setFocus();
    return memo;
}

} // namespace kalvedo
