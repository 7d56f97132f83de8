#include "soak.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <array>

#include "ui/common/number_key.h"
#include "platform/label.h"
#include "platform/radio_group.h"
#include "platform/up_down.h"
#include "ui/calculations/Unit8.h"
#include "ui/common/number_field.h"
#include "ui/exercises/Unit6.h"
#include "ui/exercises/Unit7.h"
#include "ui/explorer/Unit1.h"

namespace kalvedo::soak {

namespace {

// The colour group's items in order: fuchsia, blue, red, green.
const std::array<QColor, 4> kColours = {QColor(255, 0, 255), QColor(0, 0, 255), QColor(255, 0, 0),
                                        QColor(0, 128, 0)};
const QRect kGraph(18, 34, 450, 450); // the paint box in the main window

const Shown kRefusal{QStringLiteral("Kalvedo"), QStringLiteral("Vneseš lahko samo piko, minus ali številke!"),
                     QMessageBox::NoIcon};

Shown FaultBox(Fault fault)
{
    return {QStringLiteral("Kalvedo"), FaultText(fault), QMessageBox::Critical};
}

std::vector<NumberField*> MainFields()
{
    return {Kalvedo->EditK, Kalvedo->EditN, Kalvedo->EditTX, Kalvedo->EditTY};
}

std::vector<NumberField*> IntersectionFields()
{
    return {Presecisce_premic->EditK1, Presecisce_premic->EditN1, Presecisce_premic->EditK2,
            Presecisce_premic->EditN2};
}

std::vector<NumberField*> LineFields()
{
    return {Enacba_premice->Editx1, Enacba_premice->Edity1, Enacba_premice->Editx2, Enacba_premice->Edity2};
}

QString List(const std::vector<Shown>& boxes)
{
    QString out;
    for (const Shown& box : boxes)
        out += Describe(box);
    return out.isEmpty() ? QStringLiteral("none") : out;
}

// A key as the keyboard sends it: pressed and released on the field.
void Press(QWidget* field, const Keystroke& key)
{
    QKeyEvent press(QEvent::KeyPress, key.key, key.modifiers, key.text);
    QApplication::sendEvent(field, &press);
    QKeyEvent release(QEvent::KeyRelease, key.key, key.modifiers, key.text);
    QApplication::sendEvent(field, &release);
}

} // namespace

Soak::Soak(std::uint64_t seed, int events)
    : seed_(seed), events_(events), input_(seed), watch_([this](int n) { return input_.Below(n); }),
      explorer_(std::make_unique<ExplorerExpectation>(*Kalvedo)),
      intersection_(std::make_unique<IntersectionExpectation>(*Presecisce_premic)),
      line_(std::make_unique<LineExpectation>(*Enacba_premice))
{
    // Connected after the windows' own handlers, so these run right after
    // each of them, on the texts the handler read.
    auto expectFault = [this](std::optional<Fault> fault) {
        ++notifications_;
        if (fault)
            expected_.push_back(FaultBox(*fault));
    };
    for (NumberField* field : MainFields())
        QObject::connect(field, &NumberField::Changed, &listener_, [this, expectFault] {
            expectFault(explorer_->FieldsChanged(Kalvedo->EditK->text(), Kalvedo->EditN->text(),
                                                 Kalvedo->EditTX->text(), Kalvedo->EditTY->text()));
        });
    for (NumberField* field : IntersectionFields())
        QObject::connect(field, &NumberField::Changed, &listener_, [this, expectFault] {
            const auto f = IntersectionFields();
            expectFault(intersection_->FieldsChanged(f[0]->text(), f[1]->text(), f[2]->text(), f[3]->text()));
        });
    for (NumberField* field : LineFields())
        QObject::connect(field, &NumberField::Changed, &listener_, [this, expectFault] {
            const auto f = LineFields();
            expectFault(line_->FieldsChanged(f[0]->text(), f[1]->text(), f[2]->text(), f[3]->text()));
        });
    watch_.SetWindowHandler([this](QDialog* window) {
        if (window == FIzracuni)
            CheckCalculations(window);
    });
}

QString Soak::Run()
{
    while (done_ < events_ && failure_.isEmpty())
        MainWindowEvent();
    if (failure_.isEmpty() && (!Kalvedo->isVisible() || QApplication::activeModalWidget()))
        Fail(QStringLiteral("the end"), QStringLiteral("the main window is no longer the one open window\n"));
    return failure_;
}

QString Soak::Summary() const
{
    QString out = QStringLiteral("%1 events with seed %2; opened:").arg(done_).arg(seed_);
    for (const auto& [what, count] : opened_)
        out += QStringLiteral(" %1 x \"%2\";").arg(count).arg(what);
    return out;
}

// Mostly the fields; now and then a button, a colour, the calculations, the
// exit question or an exercise window.
void Soak::MainWindowEvent()
{
    const int roll = input_.Below(1000);
    if (roll < 120)
        return Draw();
    if (roll < 160)
        return Wipe();
    if (roll < 240)
        return ChooseColour();
    if (roll < 270)
        return Calculate();
    if (roll < 272)
        return AskToExit();
    if (roll < 274)
        return OpenExercise(Kalvedo->Preseiedvehpremic1, Presecisce_premic, Presecisce_premic->Button1,
                            IntersectionFields(), Presecisce_premic->EditK1);
    if (roll < 276)
        return OpenExercise(Kalvedo->Enabapremiceskozidvetoki1, Enacba_premice, Enacba_premice->Zapri,
                            LineFields(), nullptr);
    FieldEvent(MainFields(), nullptr);
}

// A key, a paste or a spinner arrow in one of the fields; the pupil may have
// clicked somewhere in the field or selected part of it first.
void Soak::FieldEvent(const std::vector<NumberField*>& fields, const NumberField* unfiltered)
{
    NumberField* field = fields[static_cast<std::size_t>(input_.Below(static_cast<int>(fields.size())))];
    const int length = static_cast<int>(field->text().size());
    switch (input_.Below(6)) {
    case 0:
        field->selectAll();
        break;
    case 1:
        field->setCursorPosition(input_.Below(length + 1));
        break;
    case 2: {
        const int start = input_.Below(length + 1);
        field->setSelection(start, input_.Below(length - start + 1));
        break;
    }
    default:
        break;
    }
    field->setFocus(Qt::MouseFocusReason);

    const QString before = field->text();
    const int kind = input_.Below(10);
    if (kind < 6) {
        const Keystroke key = input_.Key();
        const bool refused = field != unfiltered && key.character && !IsNumberKey(*key.character);
        const bool menuKey = !key.character && (key.modifiers & (Qt::AltModifier | Qt::MetaModifier));
        const bool step = key.key == Qt::Key_Up || key.key == Qt::Key_Down;
        Step(key.name + QStringLiteral(" in ") + field->objectName(), [&] {
            if (refused)
                expected_.push_back(kRefusal);
            Press(field, key);
            if (refused && field->text() != before)
                Fail(key.name, QStringLiteral("a refused key changed \"%1\" to \"%2\"\n").arg(before, field->text()));
            if (menuKey && field->text() != before)
                Fail(key.name, QStringLiteral("a menu key changed \"%1\" to \"%2\"\n").arg(before, field->text()));
            if (step)
                CheckStep(before, field->text());
        });
    } else if (kind < 8) {
        const QString text = input_.TextToPaste();
        Step(QStringLiteral("paste \"%1\" in %2").arg(text, field->objectName()), [&] {
            QApplication::clipboard()->setText(text);
            Press(field, {Qt::Key_Insert, Qt::ShiftModifier, {}, std::nullopt, {}});
        });
    } else {
        QToolButton* arrow = kind == 8 ? field->Spinner()->UpArrow() : field->Spinner()->DownArrow();
        Step(arrow->objectName(), [&] {
            QTest::mouseClick(arrow, Qt::LeftButton);
            CheckStep(before, field->text());
        });
    }
}

// A step of a spinner leaves the text as it was or writes a whole number
// from -4 to 4.
void Soak::CheckStep(const QString& before, const QString& after)
{
    static const QStringList kWritten = {QStringLiteral("-4"), QStringLiteral("-3"), QStringLiteral("-2"),
                                         QStringLiteral("-1"), QStringLiteral("0"),  QStringLiteral("1"),
                                         QStringLiteral("2"),  QStringLiteral("3"),  QStringLiteral("4")};
    if (after != before && !kWritten.contains(after))
        Fail(QStringLiteral("spinner step"), QStringLiteral("\"%1\" became \"%2\"\n").arg(before, after));
}

// "Nariši": the line starts at the left edge, where the window's pixel now
// has the pen's colour when that end lies in the graph.
void Soak::Draw()
{
    Step(QStringLiteral("Nariši"), [this] {
        QTest::mouseClick(Kalvedo->BNarisi, Qt::LeftButton);
        if (const std::optional<Fault> fault = explorer_->Drawn()) {
            expected_.push_back(FaultBox(*fault));
            return;
        }
        const std::int32_t row = WrappingSub(225, explorer_->LeftEnd());
        if (row < 0 || row >= kGraph.height())
            return;
        const QColor pixel =
            Kalvedo->centralWidget()->grab(QRect(kGraph.left(), kGraph.top() + row, 1, 1)).toImage().pixelColor(0, 0);
        if (pixel != Kalvedo->Barva)
            Fail(QStringLiteral("Nariši"), QStringLiteral("the line's left end at row %1 is %2, not the pen's %3\n")
                                               .arg(row)
                                               .arg(pixel.name(), Kalvedo->Barva.name()));
    });
}

// "Počisti": no pixel of the graph keeps a line's colour.
void Soak::Wipe()
{
    Step(QStringLiteral("Počisti"), [this] {
        QTest::mouseClick(Kalvedo->BPocisti, Qt::LeftButton);
        const QImage graph = Kalvedo->centralWidget()->grab(kGraph).toImage();
        for (int y = 0; y < graph.height(); ++y)
            for (int x = 0; x < graph.width(); ++x)
                if (std::find(kColours.begin(), kColours.end(), graph.pixelColor(x, y)) != kColours.end())
                    return Fail(QStringLiteral("Počisti"),
                                QStringLiteral("a line's colour is left at %1,%2 of the graph\n").arg(x).arg(y));
    });
}

void Soak::ChooseColour()
{
    const int item = input_.Below(static_cast<int>(kColours.size()));
    Step(QStringLiteral("colour %1").arg(item), [this, item] {
        QTest::mouseClick(Kalvedo->RGroup1->Item(item), Qt::LeftButton);
        if (Kalvedo->RGroup1->ItemIndex() != item)
            Fail(QStringLiteral("colour"), QStringLiteral("item %1 is not selected\n").arg(item));
    });
}

// "Izračuni" either shows the calculations window or reports a fault.
void Soak::Calculate()
{
    Step(
        QStringLiteral("Izračuni"), [] { QTest::mouseClick(Kalvedo->Izracuni, Qt::LeftButton); },
        [](const std::vector<Shown>& seen) {
            const bool one = seen.size() == 1;
            const bool window = one && seen[0].title == FIzracuni->objectName();
            const bool fault = one && (seen[0] == FaultBox(Fault::Overflow) ||
                                       seen[0] == FaultBox(Fault::InvalidOperation) ||
                                       seen[0] == FaultBox(Fault::DivisionByZero));
            return window || fault ? QString()
                                   : QStringLiteral("opened %1, not the calculations or one fault\n").arg(List(seen));
        });
}

// The calculations window shows the y-axis crossing of the stored n.
void Soak::CheckCalculations(QDialog* window)
{
    const QString expected =
        QStringLiteral("Premica seka y os v tocki (0,") + Written(explorer_->N(), 3, 1) + QStringLiteral(").");
    if (FIzracuni->LabelY0->text() != expected)
        Fail(QStringLiteral("Izračuni"),
             QStringLiteral("\"%1\", expected \"%2\"\n").arg(FIzracuni->LabelY0->text(), expected));
    if (input_.Chance(0.5))
        QTest::mouseClick(FIzracuni->Button1, Qt::LeftButton);
    else
        window->close();
}

// "Zapri" in the menu, answered "No": the program goes on.
void Soak::AskToExit()
{
    Step(QStringLiteral("Zapri, then No"), [this] {
        expected_.push_back({QStringLiteral("Confirm"), QStringLiteral("Želiš koncati z delom?"),
                             QMessageBox::Question});
        Kalvedo->Zapri1->trigger();
    });
}

// Opens an exercise window from the menu, runs a burst of events in it from
// inside its modal loop and closes it with its button or its close box.
void Soak::OpenExercise(QAction* command, QDialog* window, QPushButton* close,
                        const std::vector<NumberField*>& fields, const NumberField* unfiltered)
{
    const QString name = window->objectName();
    const int burst = 100 + input_.Below(300);
    watch_.SetWindowHandler([&](QDialog* shown) {
        if (shown == FIzracuni)
            return CheckCalculations(shown);
        if (shown != window) {
            Fail(QStringLiteral("open ") + name, QStringLiteral("%1 opened instead\n").arg(shown->objectName()));
            shown->close();
            return;
        }
        ++done_;
        const std::vector<Shown> seen = watch_.Take();
        ++opened_[name];
        if (seen.size() != 1 || seen[0].title != name)
            Fail(QStringLiteral("open ") + name, QStringLiteral("opened %1\n").arg(List(seen)));
        for (int i = 0; i < burst && done_ < events_ && failure_.isEmpty(); ++i)
            FieldEvent(fields, unfiltered);
        if (input_.Chance(0.5))
            QTest::mouseClick(close, Qt::LeftButton);
        else
            window->close();
    });
    command->trigger();
    watch_.SetWindowHandler([this](QDialog* shown) {
        if (shown == FIzracuni)
            CheckCalculations(shown);
    });
    Step(QStringLiteral("closed ") + name, [] {});
}

void Soak::Step(const QString& what, const std::function<void()>& act, const Judge& judge)
{
    if (!failure_.isEmpty())
        return;
    ++done_;
    recent_.append(what);
    if (recent_.size() > 8)
        recent_.removeFirst();
    const QStringList before = FieldTexts();
    const std::vector<Shown> opened = watch_.Take();
    expected_.clear();
    notifications_ = 0;

    act();

    QString problems;
    const std::vector<Shown> seen = watch_.Take();
    for (const Shown& box : seen)
        ++opened_[box.text.isEmpty() ? box.title : box.text];
    if (judge)
        problems += judge(seen);
    else if (seen != expected_)
        problems += QStringLiteral("boxes opened: %1, expected: %2\n").arg(List(seen), List(expected_));
    if (!watch_.Trouble().isEmpty())
        problems += watch_.Trouble() + QLatin1Char('\n');
    if (FieldTexts() != before && notifications_ == 0)
        problems += QStringLiteral("a field's text changed and no change was noticed\n");
    problems += Problems();
    if (!problems.isEmpty())
        Fail(what, problems);
    if (!opened.empty() && failure_.isEmpty())
        Fail(what, QStringLiteral("boxes opened between events: %1\n").arg(List(opened)));
}

// What must hold after every event, in every window.
QString Soak::Problems() const
{
    QString problems = explorer_->Mismatch(*Kalvedo) + intersection_->Mismatch(*Presecisce_premic) +
                       line_->Mismatch(*Enacba_premice);
    const int item = Kalvedo->RGroup1->ItemIndex();
    if (item < 0 || item >= static_cast<int>(kColours.size()) || Kalvedo->Barva != kColours[item])
        problems += QStringLiteral("pen colour %1 with item %2 chosen\n").arg(Kalvedo->Barva.name()).arg(item);
    if (!Kalvedo->isVisible())
        problems += QStringLiteral("the main window has closed\n");
    return problems;
}

QStringList Soak::FieldTexts() const
{
    QStringList texts;
    for (const auto& fields : {MainFields(), IntersectionFields(), LineFields()})
        for (const NumberField* field : fields)
            texts << field->text();
    return texts;
}

void Soak::Fail(const QString& what, const QString& problems)
{
    if (!failure_.isEmpty())
        return;
    failure_ = QStringLiteral("seed %1, event %2 (%3):\n%4fields: \"%5\"\nlast events: %6")
                   .arg(seed_)
                   .arg(done_)
                   .arg(what, problems, FieldTexts().join(QStringLiteral("\" \"")),
                        recent_.join(QStringLiteral(" | ")));
}

} // namespace kalvedo::soak
