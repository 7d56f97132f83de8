#include "platform/look.h"

#include <QPalette>
#include <QWidget>

namespace kalvedo {

QFont MakeFont(const QString& family, int pixelSize, bool bold)
{
    QFont font(family);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QFont SansSerif(int pixelSize, bool bold)
{
    return MakeFont(QStringLiteral("MS Sans Serif"), pixelSize, bold);
}

QFont Verdana(int pixelSize, bool bold)
{
    return MakeFont(QStringLiteral("Verdana"), pixelSize, bold);
}

void SetColors(QWidget* widget, const QColor& background, const QColor& text)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, text);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void SetTextColor(QWidget* widget, const QColor& text)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::Text, text);
    widget->setPalette(palette);
}

} // namespace kalvedo
