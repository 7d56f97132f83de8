// The designed fonts look exactly as they looked when Qt chose the stand-in
// for a family that is not installed on its own: the same family, size and
// weight, and the same pixels for the program's texts. The stand-in is DejaVu
// Sans; where it is missing the test fails rather than compare two other
// fonts that happen to agree. The application's style, which makes a menu
// bar's extension icon only when it is first used, gives the same icon as
// the style it stands on.
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QProxyStyle>
#include <QStyle>
#include <QtTest>

#include "platform/controls/look.h"

namespace {

// How Qt shows the designed family when left to itself.
QFont AsQtChoosesIt(const QString& family, int pixelSize, bool bold)
{
    QFont font(family);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QImage Drawn(const QFont& font, const QString& text)
{
    QImage image(420, 24, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignLeft | Qt::AlignVCenter, text);
    return image;
}

} // namespace

class LookTest : public QObject {
    Q_OBJECT

private slots:
    void designedFontLooksAsBefore_data();
    void designedFontLooksAsBefore();
    void extensionIconIsTheStylesOwn_data();
    void extensionIconIsTheStylesOwn();
};

void LookTest::designedFontLooksAsBefore_data()
{
    QTest::addColumn<QFont>("font");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("text");
    const QString labels = QStringLiteral("Izberi koordinati točke T: y=2·x-3");
    QTest::newRow("window font, MS Sans Serif 11 px bold")
        << kalvedo::SansSerif(11, true) << "MS Sans Serif" << 11 << true << labels;
    QTest::newRow("pages and Zapri, MS Sans Serif 11 px")
        << kalvedo::SansSerif(11, false) << "MS Sans Serif" << 11 << false << QStringLiteral("Zapri");
    QTest::newRow("memo, MS Sans Serif 13 px")
        << kalvedo::SansSerif(13, false) << "MS Sans Serif" << 13 << false
        << QStringLiteral("ŠTEVILSKE SPREMENLJIVKE, pravimo KONSTNANTA.");
    QTest::newRow("buttons, Verdana 11 px bold")
        << kalvedo::Verdana(11, true) << "Verdana" << 11 << true << QStringLiteral("Nariši Počisti Izračuni");
    QTest::newRow("headings and colours, Verdana 12 px bold")
        << kalvedo::Verdana(12, true) << "Verdana" << 12 << true << QStringLiteral("Vijoli?asta Rde?a Žž");
    QTest::newRow("equation and point message, Verdana 13 px bold")
        << kalvedo::Verdana(13, true) << "Verdana" << 13 << true << QStringLiteral("Tocka T leži na grafu!");
}

void LookTest::designedFontLooksAsBefore()
{
    QFETCH(QFont, font);
    QFETCH(QString, family);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(QString, text);
    const QFont before = AsQtChoosesIt(family, pixelSize, bold);
    const QFontInfo shown(font), shownBefore(before);
    if (!QFontDatabase::families().contains(family, Qt::CaseInsensitive))
        QCOMPARE(shown.family(), QStringLiteral("DejaVu Sans"));
    QCOMPARE(shown.family(), shownBefore.family());
    QCOMPARE(shown.styleName(), shownBefore.styleName());
    QCOMPARE(shown.pixelSize(), pixelSize);
    QCOMPARE(shown.bold(), bold);
    QCOMPARE(Drawn(font, text), Drawn(before, text));
}

void LookTest::extensionIconIsTheStylesOwn_data()
{
    QTest::addColumn<QStyle::StandardPixmap>("icon");
    QTest::newRow("horizontal menu or tool bar") << QStyle::SP_ToolBarHorizontalExtensionButton;
    QTest::newRow("vertical tool bar") << QStyle::SP_ToolBarVerticalExtensionButton;
}

void LookTest::extensionIconIsTheStylesOwn()
{
    QFETCH(QStyle::StandardPixmap, icon);
    kalvedo::WithoutAnimations();
    auto* style = qobject_cast<QProxyStyle*>(QApplication::style());
    QVERIFY(style);
    const QIcon own = style->baseStyle()->standardIcon(icon);
    const QIcon made = style->standardIcon(icon);
    const QIcon unused = style->standardIcon(icon);
    const auto looksAsOwn = [&own](QIcon shown) {
        QVERIFY(!shown.isNull());
        QCOMPARE(shown.availableSizes(), own.availableSizes());
        for (const int size : {8, 16, 32})
            QCOMPARE(shown.pixmap(size).toImage(), own.pixmap(size).toImage());
        // As a tool button paints it.
        const auto painted = [](const QIcon& drawn) {
            QImage image(24, 24, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            QPainter painter(&image);
            drawn.paint(&painter, image.rect());
            return image;
        };
        QCOMPARE(painted(shown), painted(own));
    };
    looksAsOwn(made);
    // The style replaced (and deleted), the icons it made still show.
    kalvedo::WithoutAnimations();
    looksAsOwn(made);
    looksAsOwn(unused);
}

QTEST_MAIN(LookTest)
#include "look_test.moc"
