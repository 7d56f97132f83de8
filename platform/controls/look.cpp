#include "platform/controls/look.h"

#include <QApplication>
#include <QFontDatabase>
#include <QHash>
#include <QIconEngine>
#include <QPalette>
#include <QPointer>
#include <QProxyStyle>
#include <QWidget>

#include <functional>
#include <optional>

namespace kalvedo {

namespace {

// The family that shows a designed one. Qt, asked for a family that is not
// installed, searches fontconfig for a stand-in at every new size and weight;
// that search settles on DejaVu Sans for both designed families wherever
// DejaVu Sans is installed. The table says so once, so that every request
// finds its font directly. A designed family that is installed stays itself.
QString InstalledFamily(const QString& designed)
{
    static const QHash<QString, QString> standIns = [] {
        const QString standIn = QStringLiteral("DejaVu Sans");
        const QStringList installed = QFontDatabase::families();
        QHash<QString, QString> table;
        if (!installed.contains(standIn, Qt::CaseInsensitive))
            return table;
        for (const QString& family : {QStringLiteral("MS Sans Serif"), QStringLiteral("Verdana")})
            if (!installed.contains(family, Qt::CaseInsensitive))
                table.insert(family, standIn);
        return table;
    }();
    return standIns.value(designed, designed);
}

// An icon made the first time anything asks it for its pictures.
class IconOnFirstUse : public QIconEngine {
public:
    explicit IconOnFirstUse(std::function<QIcon()> make) : make_(std::move(make)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return Icon().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().availableSizes(mode, state);
    }
    bool isNull() override { return Icon().isNull(); }
    QString key() const override { return QStringLiteral("IconOnFirstUse"); }
    QIconEngine* clone() const override { return new IconOnFirstUse(*this); }

private:
    const QIcon& Icon()
    {
        if (!icon_)
            icon_ = make_();
        return *icon_;
    }

    std::function<QIcon()> make_;
    std::optional<QIcon> icon_;
};

// The application's own style with no animation time. A menu bar's
// extension button, shown only when the bar is too narrow for its menus,
// which in the program's windows it never is, reads its pictures when it
// is first drawn rather than with every menu bar.
class StillStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_Widget_Animation_Duration)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override
    {
        if (icon != SP_ToolBarHorizontalExtensionButton && icon != SP_ToolBarVerticalExtensionButton)
            return QProxyStyle::standardIcon(icon, option, widget);
        // The option and the widget are the menu bar's, made for this call.
        // An icon made by a style since replaced comes from the one in use.
        return QIcon(new IconOnFirstUse([base = QPointer<QStyle>(baseStyle()), icon] {
            return (base ? base.data() : QApplication::style())->standardIcon(icon);
        }));
    }
};

} // namespace

void WithoutAnimations()
{
    QApplication::setStyle(new StillStyle);
}

QFont MakeFont(const QString& family, int pixelSize, bool bold)
{
    QFont font(InstalledFamily(family));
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
