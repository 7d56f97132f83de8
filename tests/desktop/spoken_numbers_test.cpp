// What the pupil hears of the program's numbers: Orca's voice on Debian,
// espeak-ng's Slovenian, says each text's spoken form with the sounds of
// the words a teacher would say, and says the text as the window shows it
// otherwise (no minus, "pika" for the decimal point, the minus of an
// equation dropped).
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include "ui/common/spoken_text.h"

using namespace kalvedo;

namespace {

// The sounds espeak-ng's Slovenian voice makes of `text`, without its marks
// of stress, length and pause, which differ between digits and words.
QString Sounds(const QString& text)
{
    QProcess espeak;
    espeak.start(QStringLiteral(KALVEDO_ESPEAK_NG),
                 {QStringLiteral("-v"), QStringLiteral("sl"), QStringLiteral("-q"), QStringLiteral("-x"),
                  QStringLiteral("--"), text});
    if (!espeak.waitForFinished(30000) || espeak.exitCode() != 0)
        return QStringLiteral("(espeak-ng failed)");
    QString sounds = QString::fromUtf8(espeak.readAllStandardOutput());
    sounds.remove(QRegularExpression(QStringLiteral(R"(['`,:_\s])")));
    return sounds;
}

} // namespace

class SpokenNumbersTest : public QObject {
    Q_OBJECT

private slots:
    void soundAsATeacherSaysThem_data();
    void soundAsATeacherSaysThem();
};

void SpokenNumbersTest::soundAsATeacherSaysThem_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("words"); // as a teacher reads `shown` aloud

    QTest::newRow("a negative decimal") << "-0.5" << "minus nič celih pet";
    QTest::newRow("a decimal zero") << "2.0" << "dva celih nič";
    QTest::newRow("a point") << "(1.0,-2.5)" << "ena celih nič in minus dva celih pet";
    QTest::newRow("an equation") << "y=2·x-3" << "y je enako dva x minus tri";
    QTest::newRow("the line through two points")
        << "y=-0.5·x+1.0" << "y je enako minus nič celih pet x plus ena celih nič";
    QTest::newRow("a point in the graph's description")
        << "Točka T ima koordinati (-1, 2)." << "Točka T ima koordinati minus ena in dva.";
    QTest::newRow("a power of ten") << "1e+20" << "ena krat deset na dvajset";
}

void SpokenNumbersTest::soundAsATeacherSaysThem()
{
    QFETCH(QString, shown);
    QFETCH(QString, words);
    const QString teacher = Sounds(words);
    QCOMPARE(Sounds(SpokenText(shown)), teacher);
    QVERIFY2(Sounds(shown) != teacher, "the text as shown is heard right already");
}

QTEST_APPLESS_MAIN(SpokenNumbersTest)
#include "spoken_numbers_test.moc"
