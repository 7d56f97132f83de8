#include "ui/common/text_memo.h"

#include <QPlainTextEdit>

#include "platform/controls/look.h"
#include "platform/controls/memo.h"

namespace kalvedo {

QPlainTextEdit* MakeMemo(QWidget* parent, QRect bounds, const QStringList& lines)
{
    // Built apart from its window, with its text before its own font, the
    // box lays nothing out while it is built; fonts wait for its showing.
    auto* memo = new Memo(lines.join(QLatin1Char('\n')));
    memo->setFont(SansSerif(13, false));
    memo->setParent(parent, Qt::Widget);
    memo->setObjectName(QStringLiteral("Memo1"));
    memo->setGeometry(bounds);
    memo->setFocus();
    return memo;
}

} // namespace kalvedo
