// Time of the main window's handlers on the real window, offscreen: one run
// of EditKChange (through a field's change, as typing causes it) and one
// "Nariši". Medians over repetitions.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "ui/common/number_field.h"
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
