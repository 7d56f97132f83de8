// The number field under the pupil's keys and mouse, on the main window's
// k field: the keystroke filter, the spinner, Tab, and the change
// notification.
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

#include "platform/label.h"
#include "platform/up_down.h"
#include "program.h"
#include "ui/common/number_field.h"
#include "ui/explorer/Unit1.h"

using namespace kalvedo;
using namespace kalvedo::testing;

namespace {
const QString kRefusal = QStringLiteral("Vneseš lahko samo piko, minus ali številke!");
}

class NumberFieldTest : public WindowTest {
    Q_OBJECT

private slots:
    void init()
    {
        WindowTest::init();
        field_ = Kalvedo->EditK;
        Retype(field_, QStringLiteral("12"));
    }

    void refusedKeyShowsMessageAndChangesNothing_data();
    void refusedKeyShowsMessageAndChangesNothing();
    void numberKeysPassOneByOne_data();
    void numberKeysPassOneByOne();
    void deleteKeyIsNotFiltered();
    void pasteIsNotFiltered();
    void spinnerSteps_data();
    void spinnerSteps();
    void upAndDownKeysStep();
    void tabSelectsWholeText();
    void settingSameTextIsNoChange();

private:
    NumberField* field_ = nullptr;
};

void NumberFieldTest::refusedKeyShowsMessageAndChangesNothing_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::newRow("letter") << int(Qt::Key_A) << 0 << "a";
    QTest::newRow("comma") << int(Qt::Key_Comma) << 0 << ",";
    QTest::newRow("blank") << int(Qt::Key_Space) << 0 << " ";
    QTest::newRow("plus") << int(Qt::Key_Plus) << 0 << "+";
    QTest::newRow("exponent letter") << int(Qt::Key_E) << 0 << "e";
    QTest::newRow("letter c with caron") << 0 << 0 << "č";
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << 0 << "";
    QTest::newRow("Enter") << int(Qt::Key_Return) << 0 << "";
    QTest::newRow("Escape") << int(Qt::Key_Escape) << 0 << "";
    QTest::newRow("Ctrl+V") << int(Qt::Key_V) << int(Qt::ControlModifier) << "";
    QTest::newRow("Ctrl+X") << int(Qt::Key_X) << int(Qt::ControlModifier) << "";
    QTest::newRow("Ctrl+Z") << int(Qt::Key_Z) << int(Qt::ControlModifier) << "";
}

void NumberFieldTest::refusedKeyShowsMessageAndChangesNothing()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QApplication::clipboard()->setText(QStringLiteral("99"));
    field_->setFocus();
    field_->setCursorPosition(1);
    QSignalSpy changes(field_, &NumberField::Changed);

    MessageBoxes boxes;
    QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
    QApplication::sendEvent(field_, &press);

    QCOMPARE(boxes.seen.size(), std::size_t{1});
    QCOMPARE(boxes.seen[0].title, QStringLiteral("Kalvedo"));
    QCOMPARE(boxes.seen[0].text, kRefusal);
    QCOMPARE(boxes.seen[0].icon, QMessageBox::NoIcon);
    QCOMPARE(boxes.seen[0].buttons, QStringList{QStringLiteral("OK")});
    QCOMPARE(field_->text(), QStringLiteral("12"));
    QCOMPARE(field_->cursorPosition(), 1);
    QCOMPARE(changes.count(), 0);
}

void NumberFieldTest::numberKeysPassOneByOne_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("equation");
    QTest::newRow("double minus") << "--5" << "y=0";
    QTest::newRow("trailing minus") << "5-" << "y=5-·x+0";
    QTest::newRow("three groups") << "1.2.3" << "y=1.2.3·x+0";
    QTest::newRow("lone point") << "." << "y=0";
}

void NumberFieldTest::numberKeysPassOneByOne()
{
    QFETCH(QString, typed);
    field_->setFocus();
    field_->selectAll();
    QTest::keyClicks(field_, typed);
    QCOMPARE(field_->text(), typed);
    QTEST(Kalvedo->LabelEnacba->text(), "equation");
}

void NumberFieldTest::deleteKeyIsNotFiltered()
{
    Retype(field_, QStringLiteral("-5"));
    field_->setCursorPosition(1);
    QTest::keyClick(field_, Qt::Key_Delete);
    QCOMPARE(field_->text(), QStringLiteral("-"));
    QCOMPARE(Kalvedo->LabelEnacba->text(), QStringLiteral("y=0"));
}

void NumberFieldTest::pasteIsNotFiltered()
{
    PasteOver(field_, QStringLiteral("abc"));
    QCOMPARE(field_->text(), QStringLiteral("abc"));
    QCOMPARE(Kalvedo->LabelEnacba->text(), QStringLiteral("y=0"));
}

void NumberFieldTest::spinnerSteps_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<bool>("up");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("changes");
    QTest::newRow("down from 0") << "0" << false << "-1" << 1;
    QTest::newRow("up from 3") << "3" << true << "4" << 1;
    QTest::newRow("up at 4 stays") << "4" << true << "4" << 0;
    QTest::newRow("down at -4 stays") << "-4" << false << "-4" << 0;
    QTest::newRow("from a fraction, the last position") << "2.5" << true << "1" << 1;
    QTest::newRow("from beyond the range, the last position") << "7" << false << "-1" << 1;
}

void NumberFieldTest::spinnerSteps()
{
    QFETCH(QString, start);
    QFETCH(bool, up);
    Retype(field_, start);
    QSignalSpy changes(field_, &NumberField::Changed);
    UpDown* spinner = Kalvedo->findChild<UpDown*>(QStringLiteral("UpDownK"));
    QVERIFY(spinner);
    QCOMPARE(spinner->focusPolicy(), Qt::NoFocus);
    QTest::mouseClick(up ? spinner->UpArrow() : spinner->DownArrow(), Qt::LeftButton);
    QTEST(field_->text(), "after");
    QTEST(int(changes.count()), "changes");
}

void NumberFieldTest::upAndDownKeysStep()
{
    Retype(field_, QStringLiteral("2"));
    QTest::keyClick(field_, Qt::Key_Up);
    QCOMPARE(field_->text(), QStringLiteral("3"));
    QCOMPARE(Kalvedo->LabelEnacba->text(), QStringLiteral("y=3·x+0"));
    QTest::keyClick(field_, Qt::Key_Down);
    QTest::keyClick(field_, Qt::Key_Down);
    QCOMPARE(field_->text(), QStringLiteral("1"));
}

void NumberFieldTest::tabSelectsWholeText()
{
    field_->setFocus();
    QTest::keyClick(field_, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Kalvedo->EditN));
    QCOMPARE(Kalvedo->EditN->selectedText(), QStringLiteral("0"));
    QTest::keyClicks(Kalvedo->EditN, QStringLiteral("3"));
    QCOMPARE(Kalvedo->EditN->text(), QStringLiteral("3"));
}

void NumberFieldTest::settingSameTextIsNoChange()
{
    QSignalSpy changes(field_, &NumberField::Changed);
    field_->setText(QStringLiteral("12"));
    QCOMPARE(changes.count(), 0);
    field_->setText(QStringLiteral("13"));
    QCOMPARE(changes.count(), 1);
}

QTEST_MAIN(NumberFieldTest)
#include "number_field_test.moc"
