// The program's texts as screen readers say them: numbers, equations and
// points as a Slovenian teacher reads them, every other word as it stands.
#include <QTest>

#include "ui/common/spoken_text.h"

using namespace kalvedo;

class SpokenTextTest : public QObject {
    Q_OBJECT

private slots:
    void readsAsATeacherSaysIt_data();
    void readsAsATeacherSaysIt();
};

void SpokenTextTest::readsAsATeacherSaysIt_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("spoken");

    QTest::newRow("decimal comma, minus") << "-0.5" << "minus 0,5";
    QTest::newRow("a whole number with its decimal") << "2.0" << "2,0";
    QTest::newRow("point") << "(1.0,-2.5)" << "1,0 in minus 2,5";
    QTest::newRow("point in a sentence")
        << "Premici se sekata v točki (-0.0,0.0)!" << "Premici se sekata v točki minus 0,0 in 0,0!";
    QTest::newRow("point with a blank") << "Točka T ima koordinati (1, 2)." << "Točka T ima koordinati 1 in 2.";
    QTest::newRow("crossing at the end of a sentence")
        << "Premica seka y os v tocki (0,-3.0)." << "Premica seka y os v tocki 0 in minus 3,0.";
    QTest::newRow("equation") << "y=2·x-3" << "y je enako 2 x minus 3";
    QTest::newRow("equation without its dot") << "y=0.5x-1" << "y je enako 0,5x minus 1";
    QTest::newRow("negative zero after a plus") << "y=2·x+-0" << "y je enako 2 x plus minus 0";
    QTest::newRow("equation as far as typed") << "y=·x+" << "y je enako x plus";
    QTest::newRow("upright line, as typed") << "x=2.50" << "x je enako 2,50";
    QTest::newRow("general form") << "y=k·x+n" << "y je enako k x plus n";
    QTest::newRow("power of ten") << "1e+20" << "1 krat 10 na 20";
    QTest::newRow("negative power of ten") << "-2.5e-300" << "minus 2,5 krat 10 na minus 300";
    QTest::newRow("exponent letter without digits stays") << "2.5e" << "2,5e";
    QTest::newRow("point that ends a sentence stays")
        << "Vnos ni pravilno število, uporabljeno: 1.2." << "Vnos ni pravilno število, uporabljeno: 1,2.";
    QTest::newRow("malformed, as typed") << "1.2.3 --5 .5" << "1,2,3 minus minus 5 ,5";
    QTest::newRow("words alone") << "Tocka T ne leži na grafu!" << "Tocka T ne leži na grafu!";
}

void SpokenTextTest::readsAsATeacherSaysIt()
{
    QFETCH(QString, shown);
    QTEST(SpokenText(shown), "spoken");
}

QTEST_APPLESS_MAIN(SpokenTextTest)
#include "spoken_text_test.moc"
