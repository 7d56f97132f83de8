// Time of the handlers on the real windows, offscreen: one run of
// EditKChange, EditK1Change and Editx1Change (each through a field's change,
// as typing causes it, with its window shown), one "Nariši" and one
// "Izračuni" up to the showing of its window. Medians over repetitions.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include <chrono>

#include "ui/calculations/Unit8.h"
#include "ui/common/number_field.h"
#include "ui/exercises/Unit6.h"
#include "ui/exercises/Unit7.h"
#include "ui/explorer/Unit1.h"
#include "ui/explorer/startup.h"

using namespace kalvedo;

static void BM_EditKChange(benchmark::State& state)
{
    const QString texts[] = {QStringLiteral("1.5"), QStringLiteral("-2")};
    int i = 0;
    for (auto _ : state)
        Kalvedo->EditTX->setText(texts[i++ & 1]); // each change runs the handler once
}
BENCHMARK(BM_EditKChange)->Repetitions(9)->ReportAggregatesOnly(true);

static void BM_BNarisiClick(benchmark::State& state)
{
    Kalvedo->EditK->setText(QStringLiteral("0.5"));
    Kalvedo->EditN->setText(QStringLiteral("-1"));
    for (auto _ : state)
        Kalvedo->BNarisiClick();
}
BENCHMARK(BM_BNarisiClick)->Repetitions(9)->ReportAggregatesOnly(true);

using Clock = std::chrono::steady_clock;

// Notes when a window gets its show event and closes it again from inside
// its modal loop, so that a handler which shows it modally returns.
class ShowWatch : public QObject {
public:
    Clock::time_point shownAt;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            shownAt = Clock::now();
            auto* window = static_cast<QDialog*>(watched);
            QTimer::singleShot(0, window, [window] { window->done(0); });
        }
        return false;
    }
};

// From the start of the handler until the calculations window gets its show
// event: the four results computed and written into its labels, and the
// modal showing begun. What the window system does after that, and closing
// the window, are not timed.
static void BM_IzracuniClick(benchmark::State& state)
{
    Kalvedo->EditK->setText(QStringLiteral("2"));
    Kalvedo->EditN->setText(QStringLiteral("-3"));
    ShowWatch watch;
    FIzracuni->installEventFilter(&watch);
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        Kalvedo->IzracuniClick();
        state.SetIterationTime(std::chrono::duration<double>(watch.shownAt - start).count());
    }
    FIzracuni->removeEventFilter(&watch);
}
BENCHMARK(BM_IzracuniClick)->UseManualTime()->Repetitions(9)->ReportAggregatesOnly(true);

// A change of a field of a secondary window, shown (not modally) for the
// run, as the pupil sees it.
static void ChangeField(benchmark::State& state, QWidget* window, NumberField* field)
{
    window->show();
    QApplication::processEvents();
    const QString texts[] = {QStringLiteral("0.5"), QStringLiteral("-2")};
    int i = 0;
    for (auto _ : state)
        field->setText(texts[i++ & 1]); // each change runs the handler once
    window->hide();
    QApplication::processEvents();
}

static void BM_EditK1Change(benchmark::State& state)
{
    ChangeField(state, Presecisce_premic, Presecisce_premic->EditK1);
}
BENCHMARK(BM_EditK1Change)->Repetitions(9)->ReportAggregatesOnly(true);

static void BM_Editx1Change(benchmark::State& state)
{
    ChangeField(state, Enacba_premice, Enacba_premice->Editx1);
}
BENCHMARK(BM_Editx1Change)->Repetitions(9)->ReportAggregatesOnly(true);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    CreateForms();
    QApplication::processEvents();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    DestroyForms();
    return 0;
}
