/*
 * Compares how long two programs take from their launch to their exit. Both get the same test
 * folder as their argument and are started in turn, so that a change in the machine's load falls
 * on both sums.
 */
#include <QProcess>

#include <benchmark/benchmark.h>

#include "stopwatch.h"
#include "support/test_folder.h"
#include "workbench/configuration.h"

namespace lorven::test {
namespace {

/// From the start of the process to its painted main window. Aim: a ratio of at most 1.5.
void FirstPaintAgainstEmptyWindow(benchmark::State& state) {
    const TestFolder folder;
    // Written ahead of the loop, so that its cost is in neither sum.
    Misc1::WriteConfigFile(folder.Path(kConfigFileName), {.ProjDir = folder.Path()});
    const auto timeOf = [&](const char* program) {
        return Milliseconds([&] {
            // execute() waits for the process to end. A crash or a failed start gives a negative
            // code, so these end in the error too.
            if (QProcess::execute(program, {folder.Path()}) != 0) {
                state.SkipWithError("A window wasn't painted.");
            }
        });
    };

    double empty = 0;
    double workbench = 0;
    for ([[maybe_unused]] auto iteration : state) {
        empty += timeOf(EMPTY_FIRST_PAINT);
        workbench += timeOf(WORKBENCH_FIRST_PAINT);
    }
    state.counters = {{"empty_ms", {empty, benchmark::Counter::kAvgIterations}},
                      {"workbench_ms", {workbench, benchmark::Counter::kAvgIterations}},
                      {"ratio", workbench / empty}};
}
BENCHMARK(FirstPaintAgainstEmptyWindow)->Iterations(40)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lorven::test
