#include "ui/pages/reading_page.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/form.h"
#include "platform/look.h"
#include "platform/memo.h"
#include "platform/message_box.h"

namespace kalvedo {

void SetPageLook(Form* page)
{
    page->setFont(SansSerif(11, false));
    SetTextColor(page, QApplication::palette().color(QPalette::WindowText));
}

QPlainTextEdit* MakePageMemo(Form* page, QRect bounds, const QStringList& lines)
{
    QPlainTextEdit* memo = MakeMemo(page, bounds, lines);
    memo->setAccessibleName(QStringLiteral("Besedilo strani"));
    memo->setAccessibleDescription(QStringLiteral("Tipka Tab skoči na gumb Zapri."));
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
