// Speed of the extended arithmetic, in the rules' own shapes. bench_core
// computes with the x87 unit on x86, bench_core_software with the software
// type: the same benchmarks, so the two runs compare directly.
#include <array>

#include <benchmark/benchmark.h>

#include "core/fp.h"

namespace {

using kalvedo::Extended;

constexpr std::array<double, 5> kValues = {2.35, -4.0, 0.5, 12.125, 1.0 / 3.0};

template <class Operation>
void OnValuePairs(benchmark::State& state, Operation operation)
{
    for (auto _ : state) {
        for (double a : kValues) {
            for (double b : kValues) {
                Extended x(a);
                Extended y(b);
                benchmark::DoNotOptimize(x);
                benchmark::DoNotOptimize(y);
                benchmark::DoNotOptimize(operation(x, y));
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(kValues.size() * kValues.size()));
}

void ExtendedAdd(benchmark::State& state)
{
    OnValuePairs(state, [](Extended a, Extended b) { return a + b; });
}
BENCHMARK(ExtendedAdd);

void ExtendedMultiply(benchmark::State& state)
{
    OnValuePairs(state, [](Extended a, Extended b) { return a * b; });
}
BENCHMARK(ExtendedMultiply);

void ExtendedDivide(benchmark::State& state)
{
    OnValuePairs(state, [](Extended a, Extended b) { return a / b; });
}
BENCHMARK(ExtendedDivide);

void ExtendedSquareRoot(benchmark::State& state)
{
    OnValuePairs(state, [](Extended a, Extended b) { return Sqrt(a * a + b * b); });
}
BENCHMARK(ExtendedSquareRoot);

// k·x + n, stored: the shape of most rules of the line.
void ExtendedLineValueStored(benchmark::State& state)
{
    OnValuePairs(state, [](Extended k, Extended x) { return kalvedo::Store(k * x + Extended(0.25)); });
}
BENCHMARK(ExtendedLineValueStored);

} // namespace
