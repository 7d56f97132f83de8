// The icons the desktop shows are the window's own icon: the 32 x 32 one
// pixel for pixel, the larger ones the same design with every pixel drawn
// as a square block.
#include <QImage>
#include <QtTest>

class IconsTest : public QObject {
    Q_OBJECT

private slots:
    void sameDesignAsTheWindowIcon_data();
    void sameDesignAsTheWindowIcon();
};

void IconsTest::sameDesignAsTheWindowIcon_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("32 x 32") << 32;
    QTest::newRow("64 x 64") << 64;
    QTest::newRow("128 x 128") << 128;
}

void IconsTest::sameDesignAsTheWindowIcon()
{
    QFETCH(int, size);
    const QImage window(QStringLiteral(KALVEDO_RESOURCES "/kalvedo.xpm"));
    const QImage desktop(QStringLiteral(KALVEDO_RESOURCES "/icons/kalvedo-%1.png").arg(size));
    QCOMPARE(window.size(), QSize(32, 32));
    QCOMPARE(desktop.size(), QSize(size, size));
    const int block = size / 32;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            QCOMPARE(desktop.pixel(x, y), window.pixel(x / block, y / block));
}

QTEST_GUILESS_MAIN(IconsTest)
#include "icons_test.moc"
