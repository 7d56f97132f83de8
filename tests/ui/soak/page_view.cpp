#include "page_view.h"

#include <QDialog>
#include <QImage>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>

#include <algorithm>
#include <array>

namespace kalvedo::soak {

namespace {

// Each reading page's text as the pupil reads it: how many lines, the first
// and the last.
struct PageText {
    const char* page;
    int lines;
    const char* first;
    const char* last;
};

const std::array<PageText, 3> kPages = {{
    {"Spremenljivke", 11, "ŠTEVILSKE SPREMENLJIVKE", "pravimo KONSTNANTA."},
    {"KSistem", 12, "KOORDINATNI SISTEM", "koordinati točke."},
    {"OFunkcijah", 20, "O FUNKCIJAH", "Graf linearne funkcije je PREMICA."},
}};

// Whether anything but the ground is drawn in the rows `top` to `bottom`.
bool DrawnIn(const QImage& image, int top, int bottom)
{
    const QRgb ground = image.pixel(image.width() - 1, image.height() - 1);
    for (int y = std::max(top, 0); y <= std::min(bottom, image.height() - 1); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != ground)
                return true;
    return false;
}

QString TextMismatch(const QPlainTextEdit& memo, const PageText& expected)
{
    const QStringList lines = memo.toPlainText().split(QLatin1Char('\n'));
    if (lines.size() != expected.lines || lines.first() != QString::fromUtf8(expected.first) ||
        lines.last() != QString::fromUtf8(expected.last))
        return QStringLiteral("page %1 holds %2 lines from \"%3\" to \"%4\", expected %5 from \"%6\" to \"%7\"\n")
            .arg(QLatin1String(expected.page))
            .arg(lines.size())
            .arg(lines.first(), lines.last())
            .arg(expected.lines)
            .arg(QString::fromUtf8(expected.first), QString::fromUtf8(expected.last));
    return {};
}

// The first and the last line lie inside the box, nothing is scrolled away,
// and the last line's rows hold drawn text.
QString ViewMismatch(const QPlainTextEdit& memo)
{
    QWidget& view = *memo.viewport();
    QTextCursor start(memo.document());
    QTextCursor end(memo.document()->lastBlock());
    end.movePosition(QTextCursor::EndOfBlock);
    const QRect first = memo.cursorRect(start);
    QTextCursor lastStart(memo.document()->lastBlock());
    const QRect last = memo.cursorRect(lastStart).united(memo.cursorRect(end));
    if (memo.verticalScrollBar()->value() != 0 || first.top() < 0 || last.bottom() >= view.height())
        return QStringLiteral("page %1 shows its text from row %2 to row %3 in a box %4 rows high\n")
            .arg(memo.window()->objectName())
            .arg(first.top())
            .arg(last.bottom())
            .arg(view.height());
    if (!DrawnIn(view.grab().toImage(), last.top(), last.bottom()))
        return QStringLiteral("page %1 draws nothing on its last line's rows %2 to %3\n")
            .arg(memo.window()->objectName())
            .arg(last.top())
            .arg(last.bottom());
    return {};
}

} // namespace

QString PageMismatch(const QDialog& page)
{
    for (const PageText& expected : kPages) {
        if (page.objectName() != QLatin1String(expected.page))
            continue;
        const auto* memo = page.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
        if (!memo)
            return QStringLiteral("page %1 has no text box\n").arg(page.objectName());
        const QString text = TextMismatch(*memo, expected);
        return text.isEmpty() ? ViewMismatch(*memo) : text;
    }
    if (page.objectName() == QLatin1String("Avtor")) {
        auto* picture = page.findChild<QWidget*>(QStringLiteral("Image1"));
        const QImage shown = picture ? picture->grab().toImage() : QImage();
        if (shown.isNull() || !DrawnIn(shown, 0, shown.height() - 1))
            return QStringLiteral("the author page shows no picture\n");
    }
    return {};
}

} // namespace kalvedo::soak
