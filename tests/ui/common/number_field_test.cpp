// The number field under the pupil's keys and mouse, mostly on the main
// window's k field: the keystroke filter, the spinner, the look and
// description of a malformed text, entering the field, Alt and AltGr, its
// context menu, and the change notification.
#include <QAccessible>
#include <QImage>
#include <QMenu>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

#include <type_traits>

#include "platform/controls/label.h"
#include "platform/controls/up_down.h"
#include "pupil_input.h"
#include "ui/common/number_field.h"
#include "ui/common/number_text.h"
#include "ui/exercises/Unit6.h"
#include "ui/explorer/Unit1.h"
#include "ui/explorer/startup.h"

// The fields' reading of a QString stands beside the core's reading of
// bytes without hiding it: a plain literal is still the core's.
static_assert(std::is_same_v<decltype(kalvedo::TextToReal("2.35")), kalvedo::TextToRealResult>);
static_assert(std::is_same_v<decltype(kalvedo::TextToReal(QStringLiteral("2.35"))), kalvedo::TextToRealResult>);

using namespace kalvedo;
using namespace kalvedo::testing;

namespace {

// A number field of the main window or of the intersection window, by name.
NumberField* FieldNamed(const QString& name)
{
    for (QWidget* window : {static_cast<QWidget*>(Kalvedo), static_cast<QWidget*>(Presecisce_premic)})
        if (auto* field = window->findChild<NumberField*>(name))
            return field;
    return nullptr;
}

// Runs `work` while the window of `field` is shown: the main window is; the
// intersection window is opened from the menu and then closed.
bool WhileWindowOfShown(const QWidget* field, const std::function<void()>& work)
{
    if (field->window() == Kalvedo) {
        work();
        return true;
    }
    return WhileShown(Kalvedo->Preseiedvehpremic1, Presecisce_premic, Presecisce_premic->Button1, work);
}

// A key as the keyboard sends it to the control with the focus, through the
// program's shortcuts first.
void KeyToFocus(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), key, text, modifiers);
}

// What screen readers read as the field's description.
QString Description(QWidget* field)
{
    return QAccessible::queryAccessibleInterface(field)->text(QAccessible::Description);
}

// Whether the field shows pixels of the warning colour, maroon: reddish
// where black or white would be grey.
bool HasWarningPixels(QWidget* field)
{
    const QImage image = field->grab().toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > c.green() + 40 && c.red() > c.blue() + 40)
                return true;
        }
    return false;
}

} // namespace

// The fields of the program's own windows, created afresh for every test
// function, with the main window shown.
class NumberFieldTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        CreateForms();
        QVERIFY(QTest::qWaitForWindowExposed(Kalvedo));
        field_ = Kalvedo->EditK;
        Retype(field_, QStringLiteral("12"));
    }
    void cleanup() { DestroyForms(); }

    void refusedKeyShowsMessageAndChangesNothing_data();
    void refusedKeyShowsMessageAndChangesNothing();
    void numberKeysPassOneByOne_data();
    void numberKeysPassOneByOne();
    void deleteKeyIsNotFiltered();
    void pasteIsNotFiltered();
    void spinnerSteps_data();
    void spinnerSteps();
    void spinnerReportsATextItCannotRead();
    void malformedTextIsMarked_data();
    void malformedTextIsMarked();
    void upAndDownKeysStep();
    void tabSelectsWholeText();
    void firstKeyAfterEnteringReplacesText_data();
    void firstKeyAfterEnteringReplacesText();
    void unfilteredEditingKeys_data();
    void unfilteredEditingKeys();
    void comingBackKeepsCaret_data();
    void comingBackKeepsCaret();
    void altAndMetaKeysTypeNothing_data();
    void altAndMetaKeysTypeNothing();
    void altGrTypesThroughFilter_data();
    void altGrTypesThroughFilter();
    void contextMenuIsSlovenian();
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
    QTest::newRow("Ctrl+Backspace") << int(Qt::Key_Backspace) << int(Qt::ControlModifier) << "";
    QTest::newRow("Ctrl+Shift+Backspace") << int(Qt::Key_Backspace) << int(Qt::ControlModifier | Qt::ShiftModifier)
                                          << "";
    QTest::newRow("Ctrl+Y") << int(Qt::Key_Y) << int(Qt::ControlModifier) << "";
    QTest::newRow("Ctrl+Shift+Z") << int(Qt::Key_Z) << int(Qt::ControlModifier | Qt::ShiftModifier) << "";
    QTest::newRow("Ctrl+A") << int(Qt::Key_A) << int(Qt::ControlModifier) << "";
    QTest::newRow("Ctrl+K") << int(Qt::Key_K) << int(Qt::ControlModifier) << "";
    QTest::newRow("Ctrl+U") << int(Qt::Key_U) << int(Qt::ControlModifier) << "";
    QTest::newRow("Ctrl+Enter") << int(Qt::Key_Return) << int(Qt::ControlModifier) << "";
    QTest::newRow("Shift+Backspace") << int(Qt::Key_Backspace) << int(Qt::ShiftModifier) << "";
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

    QCOMPARE(boxes.seen, std::vector{Refusal()});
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

void NumberFieldTest::unfilteredEditingKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("after");
    QTest::newRow("Delete") << int(Qt::Key_Delete) << 0 << "-23";
    QTest::newRow("Ctrl+Delete") << int(Qt::Key_Delete) << int(Qt::ControlModifier) << "-";
    QTest::newRow("Shift+Delete cuts") << int(Qt::Key_Delete) << int(Qt::ShiftModifier) << "-";
}

// Editing that does not come as a character is not filtered: no message,
// and the text changes.
void NumberFieldTest::unfilteredEditingKeys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    Retype(field_, QStringLiteral("-123"));
    field_->setCursorPosition(1);
    if (modifiers == Qt::ShiftModifier)
        field_->setSelection(1, 3);
    MessageBoxes boxes;
    QTest::keyClick(field_, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTEST(field_->text(), "after");
    QCOMPARE(boxes.seen.size(), std::size_t{0});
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
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("start");
    QTest::addColumn<bool>("up");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("changes");
    QTest::addColumn<QString>("equation");
    QTest::newRow("down from 0") << "EditK" << "0" << false << "-1" << 1 << "y=-1·x+0";
    QTest::newRow("up from 3") << "EditK" << "3" << true << "4" << 1 << "y=4·x+0";
    QTest::newRow("up at 4 stays") << "EditK" << "4" << true << "4" << 0 << "y=4·x+0";
    QTest::newRow("down at -4 stays") << "EditK" << "-4" << false << "-4" << 0 << "y=-4·x+0";
    QTest::newRow("half up") << "EditK" << "0.5" << true << "1" << 1 << "y=1·x+0";
    QTest::newRow("half down") << "EditK" << "0.5" << false << "0" << 1 << "y=0";
    QTest::newRow("negative half up writes 0") << "EditK" << "-0.5" << true << "0" << 1 << "y=0";
    QTest::newRow("3.7 up") << "EditK" << "3.7" << true << "4" << 1 << "y=4·x+0";
    QTest::newRow("beyond the range down comes to 4") << "EditK" << "7" << false << "4" << 1 << "y=4·x+0";
    QTest::newRow("4.2 up comes back to 4") << "EditK" << "4.2" << true << "4" << 1 << "y=4·x+0";
    QTest::newRow("malformed up from its beginning") << "EditK" << "1.2.3" << true << "2" << 1 << "y=2·x+0";
    QTest::newRow("trailing minus down") << "EditK" << "5-" << false << "4" << 1 << "y=4·x+0";
    QTest::newRow("empty up") << "EditK" << "" << true << "1" << 1 << "y=1·x+0";
    QTest::newRow("no well-formed beginning down") << "EditK" << "--5" << false << "-1" << 1 << "y=-1·x+0";
    QTest::newRow("exercise: malformed up") << "EditK1" << "1.2.3" << true << "2" << 1 << "y=2·x+0";
    QTest::newRow("exercise: letter after 1.5 down") << "EditK1" << "1.5x" << false << "1" << 1 << "y=1·x+0";
    QTest::newRow("exercise: half down") << "EditK1" << "0.5" << false << "0" << 1 << "y=0·x+0";
    QTest::newRow("exercise: empty down") << "EditK1" << "" << false << "-1" << 1 << "y=-1·x+0";
    QTest::newRow("exercise: trailing minus down") << "EditK1" << "-3-" << false << "-4" << 1 << "y=-4·x+0";
    QTest::newRow("exercise: 4.2 down") << "EditK1" << "4.2" << false << "4" << 1 << "y=4·x+0";
}

// The pupil types into a field and clicks an arrow of its spinner: the step
// goes from what the field holds to the next whole number, which the
// equation shows.
void NumberFieldTest::spinnerSteps()
{
    QFETCH(QString, field);
    QFETCH(QString, start);
    QFETCH(bool, up);
    NumberField* target = FieldNamed(field);
    QVERIFY(target);
    QVERIFY(WhileWindowOfShown(target, [&] {
        Retype(target, start);
        QSignalSpy changes(target, &NumberField::Changed);
        UpDown* spinner = target->Spinner();
        QCOMPARE(spinner->focusPolicy(), Qt::NoFocus);
        QTest::mouseClick(up ? spinner->UpArrow() : spinner->DownArrow(), Qt::LeftButton);
        QTEST(target->text(), "after");
        QTEST(int(changes.count()), "changes");
        const Label* equation = target->window() == Kalvedo ? Kalvedo->LabelEnacba : Presecisce_premic->Enacba1;
        QTEST(equation->text(), "equation");
    }));
}

// A text whose value leaves the extended range cannot be stepped from: the
// step reports the fault as the window's handler does, and the text stays.
void NumberFieldTest::spinnerReportsATextItCannotRead()
{
    const QString huge = QStringLiteral("1") + QString(4933, QLatin1Char('0'));
    {
        MessageBoxes boxes;
        PasteOver(field_, huge);
    }
    QSignalSpy changes(field_, &NumberField::Changed);
    MessageBoxes boxes;
    QTest::mouseClick(field_->Spinner()->UpArrow(), Qt::LeftButton);
    QCOMPARE(boxes.seen, std::vector{ErrorReport(QStringLiteral("Floating point overflow."))});
    QCOMPARE(field_->text(), huge);
    QCOMPARE(changes.count(), 0);
    QVERIFY(!Description(field_).contains(QStringLiteral("ni pravilno")));
}

void NumberFieldTest::malformedTextIsMarked_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("said");
    QTest::newRow("second point") << "EditK" << "1.2.3" << "Vnos ni pravilno število, uporabljeno: 1,2.";
    QTest::newRow("stray point at the end") << "EditK" << "0.5." << "Vnos ni pravilno število, uporabljeno: 0,5.";
    QTest::newRow("trailing minus") << "EditK" << "-3-" << "Vnos ni pravilno število, uporabljeno: minus 3.";
    QTest::newRow("no well-formed beginning") << "EditK" << "--5" << "Vnos ni pravilno število, uporabljeno: 0.";
    QTest::newRow("lone minus") << "EditK" << "-" << "Vnos ni pravilno število, uporabljeno: 0.";
    QTest::newRow("letter in the exercise") << "EditK1" << "1.5x" << "Vnos ni pravilno število, uporabljeno: 1,5.";
    QTest::newRow("exponent letter at the end") << "EditK1" << "2.5e" << "Vnos ni pravilno število, uporabljeno: 2,5.";
    QTest::newRow("lone point is a number") << "EditK" << "." << "";
    QTest::newRow("exponent is a number") << "EditK1" << "1e2" << "";
}

// The pupil types a malformed number: the text turns maroon and screen
// readers hear which value is used, with no box; a well-formed number
// typed over it brings the usual look and description back.
void NumberFieldTest::malformedTextIsMarked()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, said);
    NumberField* target = FieldNamed(field);
    QVERIFY(target);
    QVERIFY(WhileWindowOfShown(target, [&] {
        const QString usual = Description(target);
        QVERIFY(usual.startsWith(QStringLiteral("Vpiši število.")));
        MessageBoxes boxes;
        Retype(target, typed);
        QCOMPARE(target->text(), typed);
        QCOMPARE(boxes.seen.size(), std::size_t{0});
        const bool malformed = !said.isEmpty();
        QCOMPARE(HasWarningPixels(target), malformed);
        QCOMPARE(Description(target), malformed ? said + QLatin1Char(' ') + usual : usual);

        Retype(target, QStringLiteral("2"));
        QVERIFY(!HasWarningPixels(target));
        QCOMPARE(target->palette().color(QPalette::Text), Kalvedo->EditN->palette().color(QPalette::Text));
        QCOMPARE(Description(target), usual);
    }));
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

void NumberFieldTest::firstKeyAfterEnteringReplacesText_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("after");
    QTest::newRow("the k field at start") << "start" << "EditK" << "3";
    QTest::newRow("Tab into the n field") << "Tab" << "EditN" << "3";
    QTest::newRow("Shift+Tab back into the k field") << "Shift+Tab" << "EditK" << "3";
    QTest::newRow("Tab into the intersection window's first field at its first showing") << "Tab" << "EditK1"
                                                                                          << "3";
    QTest::newRow("a mouse click places the caret only") << "click" << "EditN" << "03";
}

// The pupil enters a field holding "0" and types "3".
void NumberFieldTest::firstKeyAfterEnteringReplacesText()
{
    QFETCH(QString, how);
    QFETCH(QString, field);
    DestroyForms(); // the program just started
    CreateForms();
    QVERIFY(QTest::qWaitForWindowExposed(Kalvedo));
    NumberField* target = FieldNamed(field);
    QVERIFY(target);
    QVERIFY(WhileWindowOfShown(target, [&] {
        if (how == QLatin1String("Tab")) {
            for (int i = 0; i < 5 && QApplication::focusWidget() != target; ++i)
                KeyToFocus(Qt::Key_Tab, Qt::NoModifier, {});
        } else if (how == QLatin1String("Shift+Tab")) {
            Kalvedo->EditN->setFocus(Qt::MouseFocusReason);
            KeyToFocus(Qt::Key_Backtab, Qt::ShiftModifier, {});
        } else if (how == QLatin1String("click")) {
            QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(target->width() - 8, target->height() / 2));
        }
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(target));
        KeyToFocus(Qt::Key_3, Qt::NoModifier, QStringLiteral("3"));
        QTEST(target->text(), "after");
    }));
    if (target == Kalvedo->EditK)
        QCOMPARE(Kalvedo->LabelEnacba->text(), QStringLiteral("y=3·x+0"));
}

void NumberFieldTest::comingBackKeepsCaret_data()
{
    QTest::addColumn<QString>("away");
    QTest::newRow("the refusal message") << "refusal";
    QTest::newRow("the context menu") << "context menu";
    QTest::newRow("the exit confirmation answered No") << "exit confirmation";
}

// The focus comes back to the field from a box or a menu: the caret is
// where it was, so the next digit goes there and replaces nothing.
void NumberFieldTest::comingBackKeepsCaret()
{
    QFETCH(QString, away);
    field_->setCursorPosition(1);
    if (away == QLatin1String("refusal")) {
        MessageBoxes boxes;
        KeyToFocus(Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QCOMPARE(boxes.seen, std::vector{Refusal()});
    } else if (away == QLatin1String("context menu")) {
        const QPoint inside = field_->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Keyboard, inside, field_->mapToGlobal(inside));
        QApplication::sendEvent(field_, &event);
        QWidget* menu = QApplication::activePopupWidget();
        QVERIFY(menu);
        menu->close();
    } else {
        MessageBoxes boxes(MessageBoxes::Press(QStringLiteral("&No")));
        Kalvedo->Zapri1->trigger();
        QCOMPARE(boxes.seen.size(), std::size_t{1});
    }
    Kalvedo->activateWindow(); // what the desktop does when a box closes
    QTRY_VERIFY(Kalvedo->isActiveWindow());
    QTRY_VERIFY(field_->hasFocus());
    KeyToFocus(Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
    QCOMPARE(field_->text(), QStringLiteral("152"));
}

void NumberFieldTest::altAndMetaKeysTypeNothing_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    struct Combination {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* text;
    };
    const Combination combinations[] = {
        {"Alt+X", Qt::Key_X, Qt::AltModifier, "x"},
        {"Alt+Q", Qt::Key_Q, Qt::AltModifier, "q"},
        {"Alt+N", Qt::Key_N, Qt::AltModifier, "n"},
        {"Alt+5", Qt::Key_5, Qt::AltModifier, "5"},
        {"Alt+minus", Qt::Key_Minus, Qt::AltModifier, "-"},
        {"Alt+comma", Qt::Key_Comma, Qt::AltModifier, ","},
        {"Alt+Space", Qt::Key_Space, Qt::AltModifier, " "},
        {"Alt+Backspace", Qt::Key_Backspace, Qt::AltModifier, "\b"},
        {"Alt+Shift+X", Qt::Key_X, Qt::AltModifier | Qt::ShiftModifier, "X"},
        {"Meta+X", Qt::Key_X, Qt::MetaModifier, "x"},
        {"Meta+5", Qt::Key_5, Qt::MetaModifier, "5"},
        {"Ctrl+Meta+X", Qt::Key_X, Qt::ControlModifier | Qt::MetaModifier, "\x18"},
        {"Ctrl+Alt+X", Qt::Key_X, Qt::ControlModifier | Qt::AltModifier, "\x18"},
    };
    for (const char* field : {"EditK", "EditK1", "EditN1"})
        for (const Combination& c : combinations)
            QTest::addRow("%s in %s", c.name, field)
                << QString::fromLatin1(field) << int(c.key) << int(c.modifiers) << QString::fromLatin1(c.text);
}

// Alt or Meta with a key belongs to the menu: in a field, filtered or not,
// it types nothing and shows nothing.
void NumberFieldTest::altAndMetaKeysTypeNothing()
{
    QFETCH(QString, field);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    NumberField* target = FieldNamed(field);
    QVERIFY(target);
    QVERIFY(WhileWindowOfShown(target, [&] {
        Retype(target, QStringLiteral("0.5"));
        QSignalSpy changes(target, &NumberField::Changed);
        MessageBoxes boxes;
        KeyToFocus(Qt::Key(key), Qt::KeyboardModifiers(modifiers), text);
        QCOMPARE(target->text(), QStringLiteral("0.5"));
        QCOMPARE(changes.count(), 0);
        QCOMPARE(boxes.seen.size(), std::size_t{0});
    }));
}

void NumberFieldTest::altGrTypesThroughFilter_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("refused");
    const int windows = Qt::ControlModifier | Qt::AltModifier; // how Qt reports AltGr on Windows
    QTest::newRow("digit by AltGr, Windows") << int(Qt::Key_5) << windows << "5" << "125" << false;
    QTest::newRow("minus by AltGr+Shift, Windows")
        << int(Qt::Key_Minus) << int(windows | Qt::ShiftModifier) << "-" << "12-" << false;
    QTest::newRow("at sign by AltGr+V, Windows") << int(Qt::Key_V) << windows << "@" << "12" << true;
    QTest::newRow("euro sign by AltGr+E, Windows") << int(Qt::Key_E) << windows << "€" << "12" << true;
    QTest::newRow("digit by AltGr, X11") << int(Qt::Key_5) << int(Qt::GroupSwitchModifier) << "5" << "125" << false;
    QTest::newRow("euro sign by AltGr+E, X11") << 0x20ac << 0 << "€" << "12" << true;
    QTest::newRow("backslash by AltGr+Q, X11") << int(Qt::Key_Backslash) << 0 << "\\" << "12" << true;
}

// AltGr types the characters of the Slovenian layout; they pass the filter
// like any other typed character.
void NumberFieldTest::altGrTypesThroughFilter()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(bool, refused);
    field_->setCursorPosition(2);
    MessageBoxes boxes;
    KeyToFocus(Qt::Key(key), Qt::KeyboardModifiers(modifiers), text);
    QTEST(field_->text(), "after");
    QCOMPARE(boxes.seen, refused ? std::vector{Refusal()} : std::vector<SeenBox>{});
}

// The edit box's own context menu speaks Slovenian.
void NumberFieldTest::contextMenuIsSlovenian()
{
    const QPoint inside = field_->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, inside, field_->mapToGlobal(inside));
    QApplication::sendEvent(field_, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QStringList items;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            items << action->text().section(QLatin1Char('\t'), 0, 0);
    menu->close();
    QCOMPARE(items, (QStringList{"&Razveljavi", "&Uveljavi", "&Izreži", "S&kopiraj", "Pri&lepi", "Izbriši",
                                 "Izberi vse"}));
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
