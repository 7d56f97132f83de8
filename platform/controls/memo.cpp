#include "platform/controls/memo.h"

#include <QApplication>
#include <QPlainTextEdit>

namespace kalvedo {

Memo::Memo(const QString& text)
{
    setPalette(QApplication::palette()); // window-text on window colour
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    // Put straight into the document, the text is not laid out: the box
    // itself would lay out its first line at once to place the caret.
    document()->setPlainText(text);
    document()->setModified(false);
}

void Memo::showEvent(QShowEvent* event)
{
    if (!shown_) {
        shown_ = true;
        moveCursor(QTextCursor::Start);
    }
    QPlainTextEdit::showEvent(event);
}

} // namespace kalvedo
