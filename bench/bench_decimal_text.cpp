// Speed of the conversions against the C library on the numbers pupils type
// and the results the windows show. At the end the ratios are printed
// (conversion time / C library time; the goal is 0.5 or less).
#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include <benchmark/benchmark.h>

#include "core/decimal_text.h"

namespace {

constexpr std::array<const char*, 5> kPupilTexts = {"2.35", "-4", "0.5", "1e-2", "12.125"};
constexpr std::array<kalvedo::Extended, 5> kResults = {1.5, -3.0, 3.3541, 2.25, -0.25};
constexpr std::array<long double, 5> kLibraryResults = {1.5, -3.0, 3.3541, 2.25, -0.25};

void TextToRealOnPupilTexts(benchmark::State& state)
{
    for (auto _ : state) {
        for (const char* text : kPupilTexts)
            benchmark::DoNotOptimize(kalvedo::TextToReal(text));
    }
}
BENCHMARK(TextToRealOnPupilTexts);

void StrtoldOnPupilTexts(benchmark::State& state)
{
    for (auto _ : state) {
        for (const char* text : kPupilTexts)
            benchmark::DoNotOptimize(std::strtold(text, nullptr));
    }
}
BENCHMARK(StrtoldOnPupilTexts);

template <int Decimals>
void RealToTextOnResults(benchmark::State& state)
{
    for (auto _ : state) {
        for (kalvedo::Extended value : kResults)
            benchmark::DoNotOptimize(kalvedo::RealToText(value, 3, Decimals));
    }
}
BENCHMARK(RealToTextOnResults<1>);
BENCHMARK(RealToTextOnResults<2>);

template <int Decimals>
void SnprintfOnResults(benchmark::State& state)
{
    const char* format = Decimals == 1 ? "%3.1Lf" : "%3.2Lf";
    char text[64];
    for (auto _ : state) {
        for (long double value : kLibraryResults) {
            benchmark::DoNotOptimize(std::snprintf(text, sizeof text, format, value));
            benchmark::ClobberMemory();
        }
    }
}
BENCHMARK(SnprintfOnResults<1>);
BENCHMARK(SnprintfOnResults<2>);

// Prints as usual and keeps each benchmark's time per iteration.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                times_[run.benchmark_name()] = run.GetAdjustedCPUTime();
        }
    }

    void PrintRatio(const std::string& ours, const std::string& library) const
    {
        const auto a = times_.find(ours);
        const auto b = times_.find(library);
        if (a == times_.end() || b == times_.end() || b->second <= 0)
            return;
        std::printf("ratio %-26s / %-22s = %.3f\n", ours.c_str(), library.c_str(), a->second / b->second);
    }

private:
    std::map<std::string, double> times_;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("TextToRealOnPupilTexts", "StrtoldOnPupilTexts");
    reporter.PrintRatio("RealToTextOnResults<1>", "SnprintfOnResults<1>");
    reporter.PrintRatio("RealToTextOnResults<2>", "SnprintfOnResults<2>");
    benchmark::Shutdown();
    return 0;
}
