#include <QElapsedTimer>
#include <QProcess>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include "engine/monte_carlo.h"
#include "engine/windows/batch_runner.h"
#include "engine/windows/progress_window.h"
#include "project/text_file.h"
#include "stopwatch.h"
#include "support/scripted_batch.h"

namespace lorven::test {
namespace {

/// A desktop on the screen, and a project whose two models only write a fixed summary.
class BatchBench {
public:
    BatchBench() {
        folder.Write("summary", FixedSummary());
        // Copies, not links: a benchmark that writes a model of its own must not write over the
        // built one, which every later run would then start.
        for (const char* model : {"kz", "lorv"}) {
            QFile::copy(FIXED_SUMMARY_MODEL, folder.Path(model));
        }
        desktop.resize(800, 600);
        desktop.show();
    }

    /// Puts a script in the model's place. The file that was there goes first, so that nothing is
    /// written through it.
    void ReplaceModel(const char* model, const QByteArray& commands) const {
        QFile::remove(folder.Path(model));
        folder.WriteScript(model, commands);
    }

    /// Runs a Monte-Carlo batch of both models, with `watch` called before each simulation.
    void Simulate(
        int count, const std::function<void(int)>& watch = [](int) {}) {
        UncertaintyPlan plan{.LorvenSampleCount = count - 1.0};
        plan.Distributions[kCurveNumber] = {Distribution::Normal, {75, 2}};
        plan.Distributions[kStemSpacing] = {Distribution::Uniform, {1, 3}};
        const auto choose = [this](QString& name, const QString&) {
            name = folder.Path("output/results.txt");
            return true;
        };
        runner.Run({folder.Path(), "field.lis", "strip.prj", SmallProject()}, false, choose,
                   [&](const Batch& batch) {
                       QObject::connect(&batch.Control, &BatchRunControl::RunStarting, watch);
                       ExecRun::RunUncertaintyKzLorven(batch, plan);
                   });
    }

    /// Starts the same programs as often, and only waits for them.
    void BareLoop(int count) const {
        for (int i = 0; i < count; ++i) {
            for (const char* model : {"kz", "lorv"}) {
                QProcess process;
                process.setWorkingDirectory(folder.Path());
                process.start(folder.Path(model), {folder.Path("uncert.prj")});
                process.waitForFinished();
            }
        }
    }

    qsizetype SuccessfulRows() const {
        return std::ranges::count_if(ReadLines(folder.Path("output/results.txt")),
                                     [](const QString& line) { return line.startsWith("  0  "); });
    }

    TestFolder folder;
    DialogPrompts prompts;
    Desktop desktop{prompts, {}};
    BatchRunner runner{desktop};
};

/// Aim: a ratio of at most 1.5, also when output/ holds the argument's number of other files.
void BatchAgainstBareLoop(benchmark::State& state) {
    constexpr int kSimulations = 1000;
    BatchBench bench;
    for (int other = 0; other < state.range(0); ++other) {
        bench.folder.Write(QString("output/earlier%1.osp").arg(other), "");
    }
    double bare = 0;
    double batch = 0;
    for ([[maybe_unused]] auto iteration : state) {
        bare += Milliseconds([&] { bench.BareLoop(kSimulations); });
        batch += Milliseconds([&] { bench.Simulate(kSimulations); });
    }
    if (bench.SuccessfulRows() != kSimulations) {
        state.SkipWithError("Some simulations failed.");
    }
    state.counters = {{"bare_ms", {bare, benchmark::Counter::kAvgIterations}},
                      {"batch_ms", {batch, benchmark::Counter::kAvgIterations}},
                      {"ratio", batch / bare}};
}
BENCHMARK(BatchAgainstBareLoop)->Arg(0)->Arg(3000)->Iterations(3)->Unit(benchmark::kMillisecond);

/// Aim: the same figures late in the batch as early.
void BatchFootprint(benchmark::State& state) {
    constexpr int kEarly = 1000;
    constexpr int kLate = 25000;
    BatchBench bench;
    for ([[maybe_unused]] auto iteration : state) {
        bench.Simulate(kLate + 1, [&](int done) {
            if (done == kEarly || done == kLate) {
                const std::string suffix = "_after_" + std::to_string(done);
                state.counters["heap_KiB" + suffix] =
                    static_cast<double>(mallinfo2().uordblks) / 1024;
                state.counters["descriptors" + suffix] = QDir("/proc/self/fd").count();
            }
        });
    }
}
BENCHMARK(BatchFootprint)->Iterations(1)->Unit(benchmark::kMillisecond);

/// Aim: at most 200 ms from the click to the end of the batch, while a model hangs.
void CancelDelay(benchmark::State& state) {
    BatchBench bench;
    bench.ReplaceModel("kz", "sleep 600");
    for ([[maybe_unused]] auto iteration : state) {
        QElapsedTimer sinceClick;
        QTimer::singleShot(100, [&] {
            sinceClick.start();
            bench.desktop.Find<ProgressWindow>()->findChild<QPushButton*>("cmdCancel")->click();
        });
        bench.Simulate(10);
        state.SetIterationTime(static_cast<double>(sinceClick.nsecsElapsed()) / 1e9);
    }
}
BENCHMARK(CancelDelay)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lorven::test
