/*
 * Times the reader of Monte-Carlo result files against an awk command that sums columns of the
 * same file. The file is generated once for each row count, and in each iteration awk and the
 * reader then go over it in turn. If awk fails or the reader counts another number of rows than
 * was written, the benchmark reports an error.
 */
#include <QProcess>
#include <random>

#include <benchmark/benchmark.h>

#include "project/numbers.h"
#include "stopwatch.h"
#include "support/result_files.h"
#include "support/test_folder.h"
#include "uncertainty/results.h"

namespace lorven::test {
namespace {

/// A Monte-Carlo file with numbers as long as those of real samples and summaries.
QByteArray SampledFile(int simulations) {
    // The engine keeps its default seed, so repeated runs with the same library read the same
    // numbers.
    std::mt19937 random;
    std::normal_distribution<double> sample(75, 2);
    QByteArray bytes = UncertaintyFile(std::vector(kParamCount, 0), {{75, 75}});
    for (int sim = 0; sim < simulations; ++sim) {
        bytes += "  0 ";
        for (int input = 0; input < kParamCount; ++input) {
            bytes += ' ' + NumberText(sample(random)).toLatin1();
        }
        for (int output = 0; output < kOutputCount; ++output) {
            // Three decimals, padded to 12 characters: 75.123 gets six blanks in front.
            bytes += QByteArray::number(sample(random), 'f', 3).rightJustified(12) + ' ';
        }
        bytes += "\r\n";
    }
    return bytes;
}

/// Aim: a ratio of at most 1, and the same time for a row whatever their number.
void UncertaintyResultsAgainstAwk(benchmark::State& state) {
    const int rows = static_cast<int>(state.range());
    const TestFolder folder;
    const QString path = folder.Write("UncResults.txt", SampledFile(rows));
    // Field 1 is the 0 that starts each row, so the sum begins at field 2.
    const QString sumColumns = "{ for (i = 2; i <= 18; i++) sum[i] += $i }";

    double awk = 0;
    double reader = 0;
    bool complete = true;
    for ([[maybe_unused]] auto iteration : state) {
        // The time includes starting awk. A start that fails gives a negative code, and &= keeps
        // one failure through all later iterations.
        awk += Milliseconds([&] { complete &= QProcess::execute("awk", {sumColumns, path}) == 0; });
        reader += Milliseconds([&] {
            ResultReader file(path);
            complete &= Uncertainty::LoadUncertaintyResults(file).UncertaintySimCount == rows;
        });
    }
    if (!complete) {
        state.SkipWithError("The file was not read to its end.");
    }
    using benchmark::Counter;
    // The times are sums over the iterations, which kAvgIterations divides by their number; the
    // ratio of two sums needs no division. With 1000 rows and 400 ms in 20 iterations, the row
    // figure is 1000 * 400 / 1000 / 20 = 20 microseconds.
    state.counters = {{"awk_ms", {awk, Counter::kAvgIterations}},
                      {"reader_ms", {reader, Counter::kAvgIterations}},
                      {"reader_us_per_row", {1000 * reader / rows, Counter::kAvgIterations}},
                      {"ratio", reader / awk}};
}
BENCHMARK(UncertaintyResultsAgainstAwk)
    ->Arg(Uncertainty::kMaxSimulations / 4)
    ->Arg(Uncertainty::kMaxSimulations / 2)
    ->Arg(Uncertainty::kMaxSimulations)
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lorven::test
