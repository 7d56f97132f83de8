#include "soak.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <array>
#include <cmath>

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
      line_(std::make_unique<LineExpectation>(*Enacba_premice)),
      calculations_(std::make_unique<CalculationsExpectation>(*FIzracuni))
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
        const bool plain = (key.modifiers & ~Qt::KeypadModifier) == Qt::NoModifier;
        const int step = !plain ? 0 : key.key == Qt::Key_Up ? 1 : key.key == Qt::Key_Down ? -1 : 0;
        Step(key.name + QStringLiteral(" in ") + field->objectName(), [&] {
            if (refused)
                expected_.push_back(kRefusal);
            Press(field, key);
            if (refused && field->text() != before)
                Fail(key.name, QStringLiteral("a refused key changed \"%1\" to \"%2\"\n").arg(before, field->text()));
            if (menuKey && field->text() != before)
                Fail(key.name, QStringLiteral("a menu key changed \"%1\" to \"%2\"\n").arg(before, field->text()));
            if (step != 0)
                CheckStep(before, field->text(), step);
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
            CheckStep(before, field->text(), kind == 8 ? 1 : -1);
        });
    }
}

// A step of a spinner leaves the text as it was or writes a whole number
// from -4 to 4; from a number it wrote itself, the next one up or down, or
// the same at its bound.
void Soak::CheckStep(const QString& before, const QString& after, int direction)
{
    static const QStringList kWritten = {QStringLiteral("-4"), QStringLiteral("-3"), QStringLiteral("-2"),
                                         QStringLiteral("-1"), QStringLiteral("0"),  QStringLiteral("1"),
                                         QStringLiteral("2"),  QStringLiteral("3"),  QStringLiteral("4")};
    const auto from = kWritten.indexOf(before);
    const bool fine = from >= 0 ? after == kWritten[std::clamp<qsizetype>(from + direction, 0, kWritten.size() - 1)]
                                : after == before || kWritten.contains(after);
    if (!fine)
        Fail(QStringLiteral("spinner step %1").arg(direction > 0 ? QStringLiteral("up") : QStringLiteral("down")),
             QStringLiteral("\"%1\" became \"%2\"\n").arg(before, after));
}

// The graph as the pupil sees it, one 32-bit pixel per column.
QImage GraphPixels()
{
    QImage graph = Kalvedo->centralWidget()->grab(kGraph).toImage();
    if (graph.format() != QImage::Format_RGB32 && graph.format() != QImage::Format_ARGB32 &&
        graph.format() != QImage::Format_ARGB32_Premultiplied)
        graph = graph.convertToFormat(QImage::Format_RGB32);
    return graph;
}

bool HasColour(const QImage& graph, int x, int y, QRgb colour)
{
    return (reinterpret_cast<const QRgb*>(graph.constScanLine(y))[x] & 0xFFFFFF) == (colour & 0xFFFFFF);
}

// "Nariši": the line runs from the left edge at the left end's row to the
// right edge at the right end's row, in the pen's colour.
void Soak::Draw()
{
    Step(QStringLiteral("Nariši"), [this] {
        QTest::mouseClick(Kalvedo->BNarisi, Qt::LeftButton);
        if (const std::optional<Fault> fault = explorer_->Drawn()) {
            expected_.push_back(FaultBox(*fault));
            return;
        }
        const QString problem = LineMismatch();
        if (!problem.isEmpty())
            Fail(QStringLiteral("Nariši"), problem);
    });
}

// The box's rows at its left edge (x = 0) and right edge (x = 450) come from
// the two ends; the last column is 449. The pixel at the left edge is exact;
// elsewhere the line may lie one pixel off its ideal course, so at nine
// places evenly along the part inside the box, from where it enters to
// where it leaves, a pixel within one of the ideal one has the pen's colour.
QString Soak::LineMismatch() const
{
    const int item = Kalvedo->RGroup1->ItemIndex();
    if (item < 0 || item >= static_cast<int>(kColours.size()))
        return QStringLiteral("no colour is chosen\n");
    const QRgb pen = kColours[static_cast<std::size_t>(item)].rgb();
    const long double left = Low32Bits(225 - std::int64_t{explorer_->LeftEnd()});
    const long double right = Low32Bits(225 - std::int64_t{explorer_->RightEnd()});
    const long double rise = right - left;
    const int last = kGraph.width() - 1;
    long double from = 0, to = static_cast<long double>(last) / kGraph.width();
    if (rise == 0) {
        if (left < 0 || left > last)
            return {};
    } else {
        const long double a = (0 - left) / rise, b = (last - left) / rise;
        from = std::max(from, std::min(a, b));
        to = std::min(to, std::max(a, b));
        if (from > to)
            return {};
    }
    const QImage graph = GraphPixels();
    if (left >= 0 && left <= last && !HasColour(graph, 0, static_cast<int>(left), pen))
        return QStringLiteral("the line's left end at row %1 is not in the pen's %2\n")
            .arg(static_cast<int>(left))
            .arg(QColor(pen).name());
    for (int i = 0; i <= 8; ++i) {
        const long double t = from + (to - from) * i / 8;
        const int x = static_cast<int>(std::lround(static_cast<double>(kGraph.width() * t)));
        const int y = static_cast<int>(std::lround(static_cast<double>(left + rise * t)));
        bool found = false;
        for (int dy = std::max(y - 1, 0); dy <= std::min(y + 1, last) && !found; ++dy)
            for (int dx = std::max(x - 1, 0); dx <= std::min(x + 1, last) && !found; ++dx)
                found = HasColour(graph, dx, dy, pen);
        if (!found)
            return QStringLiteral("no pixel of the pen's %1 near %2,%3 on the line from row %4 to row %5\n")
                .arg(QColor(pen).name())
                .arg(x)
                .arg(y)
                .arg(static_cast<double>(left))
                .arg(static_cast<double>(right));
    }
    return {};
}

// "Počisti": no pixel of the graph keeps a line's colour.
void Soak::Wipe()
{
    Step(QStringLiteral("Počisti"), [this] {
        QTest::mouseClick(Kalvedo->BPocisti, Qt::LeftButton);
        const QImage graph = GraphPixels();
        for (int y = 0; y < graph.height(); ++y) {
            const QRgb* row = reinterpret_cast<const QRgb*>(graph.constScanLine(y));
            for (int x = 0; x < graph.width(); ++x)
                for (const QColor& colour : kColours)
                    if ((row[x] & 0xFFFFFF) == (colour.rgb() & 0xFFFFFF))
                        return Fail(QStringLiteral("Počisti"),
                                    QStringLiteral("a line's colour is left at %1,%2 of the graph\n").arg(x).arg(y));
        }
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

// "Izračuni" shows the calculations window, or reports the fault that
// stopped them.
void Soak::Calculate()
{
    const std::optional<Fault> fault = calculations_->Clicked(explorer_->K(), explorer_->N());
    Step(
        QStringLiteral("Izračuni"), [] { QTest::mouseClick(Kalvedo->Izracuni, Qt::LeftButton); },
        [fault](const std::vector<Shown>& seen) {
            const bool one = seen.size() == 1;
            const bool right = one && (fault ? seen[0] == FaultBox(*fault) : seen[0].title == FIzracuni->objectName());
            return right ? QString()
                         : QStringLiteral("opened %1, expected %2\n")
                               .arg(List(seen), fault ? Describe(FaultBox(*fault)) : FIzracuni->objectName());
        });
}

// The calculations window shows all four results of the click.
void Soak::CheckCalculations(QDialog* window)
{
    const QString problems = calculations_->Mismatch(*FIzracuni);
    if (!problems.isEmpty())
        Fail(QStringLiteral("Izračuni"), problems);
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
                       line_->Mismatch(*Enacba_premice) + calculations_->Mismatch(*FIzracuni);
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
