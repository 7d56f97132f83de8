#include "ui/pages/reading_page.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/form.h"
#include "platform/look.h"
#include "platform/message_box.h"

namespace kalvedo {

void SetPageLook(Form* page)
{
    page->setFont(SansSerif(11, false));
    SetTextColor(page, QApplication::palette().color(QPalette::WindowText));
}

QPlainTextEdit* MakeMemo(Form* page, QRect bounds, const QStringList& lines)
{
    auto* memo = new QPlainTextEdit(page);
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
    memo->setAccessibleName(QStringLiteral("Besedilo strani"));
    memo->setAccessibleDescription(QStringLiteral("Tipka Tab skoči na gumb Zapri."));
    memo->setFocus();
    return memo;
}

QPushButton* MakeCloseButton(Form* page, QPoint at)
{
    auto* button = new QPushButton(QStringLiteral("Zapri"), page);
    button->setObjectName(QStringLiteral("Button1"));
    button->setGeometry(QRect(at, QSize(75, 25)));
    button->setAccessibleDescription(QStringLiteral("Zapre stran."));
    page->SetModalResult(button, mrAbort);
    return button;
}

} // namespace kalvedo
