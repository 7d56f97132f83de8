#include "platform/memo.h"

#include <QApplication>
#include <QPlainTextEdit>

#include "platform/look.h"

namespace kalvedo {

QPlainTextEdit* MakeMemo(QWidget* parent, QRect bounds, const QStringList& lines)
{
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(QStringLiteral("Memo1"));
    memo->setGeometry(bounds);
    memo->setFont(SansSerif(13, false));
    memo->setPalette(QApplication::palette()); // window-text on window colour
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setTabChangesFocus(true);
    memo->setPlainText(lines.join(QLatin1Char('\n')));
    memo->setFocus();
    return memo;
}

} // namespace kalvedo
