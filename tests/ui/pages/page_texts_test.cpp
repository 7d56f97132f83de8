// The fixed points of the reading pages' texts: headings, line counts,
// empty lines, line lengths and the terms in capitals on their lines.
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>

#include "program.h"

using namespace kalvedo;
using namespace kalvedo::testing;

namespace {

// The lines of the memo of page `name`, numbered from 1 as the pupil reads.
QStringList Lines(const QString& name)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == name)
            if (auto* memo = window->findChild<QPlainTextEdit*>(QStringLiteral("Memo1")))
                return memo->toPlainText().split(QLatin1Char('\n'));
    return {};
}

// A line without the full stop or comma that ends it.
QString Bare(const QString& line)
{
    QString bare = line.trimmed();
    while (bare.endsWith(QLatin1Char('.')) || bare.endsWith(QLatin1Char(',')))
        bare.chop(1);
    return bare;
}

enum class Place { Within, Begins, Ends, Alone };

} // namespace

Q_DECLARE_METATYPE(Place)

class PageTextsTest : public QObject {
    Q_OBJECT

private slots:
    void hasItsHeadingAndLines_data();
    void hasItsHeadingAndLines();
    void termStandsOnItsLine_data();
    void termStandsOnItsLine();
    void noOtherTermIsInCapitals_data();
    void noOtherTermIsInCapitals();
};

void PageTextsTest::hasItsHeadingAndLines_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("empty");
    QTest::newRow("Številske spremenljivke") << "Spremenljivke" << "ŠTEVILSKE SPREMENLJIVKE" << 11 << QList<int>{2, 9};
    QTest::newRow("Koordinatni sistem") << "KSistem" << "KOORDINATNI SISTEM" << 12 << QList<int>{2, 9};
    QTest::newRow("O funkcijah") << "OFunkcijah" << "O FUNKCIJAH" << 20 << QList<int>{2, 12, 19};
}

void PageTextsTest::hasItsHeadingAndLines()
{
    QFETCH(QString, page);
    QFETCH(QString, heading);
    QFETCH(int, count);
    QFETCH(QList<int>, empty);
    Program program;

    const QStringList lines = Lines(page);
    QCOMPARE(lines.size(), count);
    QCOMPARE(lines.first(), heading);
    QList<int> seenEmpty;
    for (int n = 1; n <= lines.size(); ++n) {
        const QString& line = lines[n - 1];
        if (line.isEmpty())
            seenEmpty << n;
        QVERIFY2(line.size() <= 61, qPrintable(QStringLiteral("line %1 is longer than 61").arg(n)));
        QVERIFY2(line == line.trimmed(), qPrintable(QStringLiteral("line %1 has spaces at an end").arg(n)));
    }
    QCOMPARE(seenEmpty, empty);
}

void PageTextsTest::termStandsOnItsLine_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("term");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<Place>("place");
    QTest::newRow("SPREMENLJIVKI on line 5") << "Spremenljivke" << "SPREMENLJIVKI" << 5 << 5 << Place::Within;
    QTest::newRow("KONSTNANTA ends the text") << "Spremenljivke" << "KONSTNANTA" << 11 << 11 << Place::Ends;
    QTest::newRow("y=kx+n in the first paragraph") << "OFunkcijah" << "y=kx+n" << 3 << 11 << Place::Within;
    QTest::newRow("SMERNI ends line 9") << "OFunkcijah" << "SMERNI" << 9 << 9 << Place::Ends;
    QTest::newRow("KOEFICIENT, begins line 10") << "OFunkcijah" << "KOEFICIENT," << 10 << 10 << Place::Begins;
    QTest::newRow("ZAČETNA VREDNOST in the first paragraph")
        << "OFunkcijah" << "ZAČETNA VREDNOST" << 3 << 11 << Place::Within;
    QTest::newRow("f(x)=y in the first paragraph") << "OFunkcijah" << "f(x)=y" << 3 << 11 << Place::Within;
    QTest::newRow("(x, f(x)) in the second paragraph") << "OFunkcijah" << "(x, f(x))" << 13 << 18 << Place::Within;
    QTest::newRow("y=f(x) in the second paragraph") << "OFunkcijah" << "y=f(x)" << 13 << 18 << Place::Within;
    QTest::newRow("GRAF FUNKCIJE alone on line 18") << "OFunkcijah" << "GRAF FUNKCIJE" << 18 << 18 << Place::Alone;
    QTest::newRow("PREMICA on line 20") << "OFunkcijah" << "PREMICA" << 20 << 20 << Place::Within;
}

void PageTextsTest::termStandsOnItsLine()
{
    QFETCH(QString, page);
    QFETCH(QString, term);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(Place, place);
    Program program;

    const QStringList lines = Lines(page);
    QVERIFY(lines.size() >= last);
    bool found = false;
    for (int n = first; n <= last && !found; ++n) {
        const QString& line = lines[n - 1];
        switch (place) {
        case Place::Within: found = line.contains(term); break;
        case Place::Begins: found = line.startsWith(term); break;
        case Place::Ends: found = Bare(line).endsWith(term); break;
        case Place::Alone: found = Bare(line) == term; break;
        }
    }
    QVERIFY(found);
}

void PageTextsTest::noOtherTermIsInCapitals_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("capitals");
    QTest::newRow("Številske spremenljivke") << "Spremenljivke" << QStringList{"SPREMENLJIVKI", "KONSTNANTA"};
    QTest::newRow("Koordinatni sistem") << "KSistem" << QStringList{};
    QTest::newRow("O funkcijah") << "OFunkcijah"
                                 << QStringList{"SMERNI", "KOEFICIENT", "ZAČETNA", "VREDNOST", "GRAF", "FUNKCIJE",
                                                "PREMICA"};
}

void PageTextsTest::noOtherTermIsInCapitals()
{
    QFETCH(QString, page);
    QFETCH(QStringList, capitals);
    Program program;

    // Words of two or more capitals below the heading, in reading order.
    const QRegularExpression word(QStringLiteral("\\b\\p{Lu}{2,}\\b"),
                                  QRegularExpression::UseUnicodePropertiesOption);
    const QStringList body = Lines(page).mid(1);
    QStringList seen;
    for (const QRegularExpressionMatch& m : word.globalMatch(body.join(QLatin1Char('\n'))))
        seen << m.captured();
    QCOMPARE(seen, capitals);
}

QTEST_MAIN(PageTextsTest)
#include "page_texts_test.moc"
