// SPDX-License-Identifier: GPL-2.0-or-later
// Times the exact report of reelora-par against the enumeration of all
// 50^5 readings through the same pay schedule, and prints how many times
// faster the report is (from the medians of the repetitions).
//
//   reelora_par_bench [--benchmark_repetitions=N]

#include "game/par.h"
#include "game/symbols.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

void BM_ExactReport(benchmark::State &state) {
    for (auto _ : state) {
        const auto report = game::returnReport(game::exactPayDistribution(game::maxSymbols), 1);
        benchmark::DoNotOptimize(report);
    }
}
BENCHMARK(BM_ExactReport)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_EveryReading(benchmark::State &state) {
    for (auto _ : state) {
        const auto report =
            game::returnReport(game::enumeratedPayDistribution(game::maxSymbols), 1);
        benchmark::DoNotOptimize(report);
    }
}
BENCHMARK(BM_EveryReading)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

// Keeps the median of each benchmark besides the usual console output.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override {
        for (const auto &run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> medians;
};

} // namespace

int main(int argc, char **argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const auto fast = reporter.medians.find("BM_ExactReport");
    const auto slow = reporter.medians.find("BM_EveryReading");
    if (fast != reporter.medians.end() && slow != reporter.medians.end() && fast->second > 0) {
        std::printf("median exact report: %.3f ms\nmedian every reading: %.1f ms\n"
                    "the exact report is %.0f times faster\n",
                    fast->second, slow->second, slow->second / fast->second);
    }
    return 0;
}
