/*
 * Runs an uncertainty batch of four simulations through the program's windows and looks in on it
 * while the third one waits. The fixture opens a sample project and loads the base inputs of both
 * models. Simulate puts a script in front of kz that signals through files in the test folder, and
 * a timer calls the test's own code once the script waits. Column then reads the result file, so
 * that a test can compare the rows with what was done meanwhile.
 */
#include <QTimer>

#include "analysis/windows/base_projects.h"
#include "analysis/windows/batches.h"
#include "engine/monte_carlo.h"
#include "project/text_file.h"
#include "support/window_fixture.h"

namespace lorven::test {
namespace {

constexpr const char* kProgress = "frmUNCrun";

class RunningBatch : public WindowTest {
protected:
    RunningBatch() {
        folder.AddSample();
        OpenLis("sample.lis");
        OpenPrj("sample.prj");
        ExecRun::LoadBaseKzInputs(bench);
        ExecRun::LoadBaseLorvenInputs(bench);
    }

    /// Runs the simulations 0 to 3. Number 1 takes over half a second; number 2 waits for the file
    /// "go", and `meanwhile` happens then.
    void Simulate(const std::function<void()>& meanwhile) {
        // One test calls this several times. The script tells the simulations apart by the number
        // of lines in "runs", and a leftover "waiting" would set off the timer before number 2 is
        // reached.
        folder.Write("runs", "");
        QFile::remove(folder.Path("waiting"));
        folder.WriteScript("kz",
                           "echo >> runs\n"
                           "if [ $(wc -l < runs) = 2 ]; then sleep 0.6; fi\n"
                           "if [ $(wc -l < runs) = 3 ]; then\n"
                           "    touch waiting; until [ -f go ]; do sleep 0.01; done\n"
                           "fi\n"
                           "exec '" +
                               BuiltFile("kz").toUtf8() + "' \"$1\"");
        QTimer watch;
        watch.callOnTimeout([&] {
            if (folder.Has("waiting")) {
                // The file "waiting" stays in place, so a timer left running could call meanwhile
                // a second time.
                watch.stop();
                meanwhile();
            }
        });
        watch.start(5);

        UncertaintyPlan plan{.LorvenSampleCount = 3};
        plan.Distributions[kCurveNumber] = {Distribution::Uniform, {70, 90}};
        prompts.ChooseFile(folder.Path("output/results.txt"));
        bench.Desk().RunHandler([&] {
            RunBatch(bench,
                     [&](const Batch& batch) { ExecRun::RunUncertaintyKzLorven(batch, plan); });
        });
    }

    /// One blank-separated field of every row.
    QString Column(int field) const {
        QStringList values;
        // The rows begin after 13 lines of heading.
        for (const QString& row : ReadLines(folder.Path("output/results.txt")).mid(13)) {
            values << row.split(' ', Qt::SkipEmptyParts).value(field);
        }
        return values.join(' ');
    }
};

TEST_F(RunningBatch, GoesOnUndisturbedWhateverElseTheUserDoes) {
    const double spacing = bench.Model.Vegetation.StemSpacing;
    Simulate([&] {
        const WindowDriver progress = Window(kProgress);
        EXPECT_TRUE(IsShown(kProgress));
        EXPECT_EQ(progress.Text("lblSimNum"), " 2");
        EXPECT_EQ(progress.Text("lblRetVal"), " 0");
        EXPECT_EQ(progress.Text("lblWaitRC"), " 0");
        EXPECT_GE(progress.Text("lblTime").toInt(), 1);

        // The callback fails the test if it is ever called, so the refusal has to come before any
        // work of the second batch.
        EXPECT_THAT(ErrorOf([&] { RunBatch(bench, [](const Batch&) { ADD_FAILURE(); }); }),
                    HasText("already running"));
        bench.Model.Vegetation.StemSpacing = 9;
        bench.Desk().Unload("frmEditPrj");
        // This comes last because it releases simulation 2, and the changes above have to be made
        // while the batch is still held.
        folder.Write("go", "");
    });
    EXPECT_EQ(Column(0), "0 0 0 0");
    // Field 8 is the stem spacing. All four rows keep the value read before the run, not the 9 set
    // during it.
    EXPECT_EQ(Column(8), QString("%1 %1 %1 %1").arg(spacing));
    EXPECT_FALSE(IsLoaded(kProgress));
}

TEST_F(RunningBatch, TakesNoValueOfAProjectThatWasOpenedAfterTheSetUp) {
    const ProjectModel base = bench.Model;
    folder.Write("other.prj", folder.Read("sample.prj").replace("sample.igr", "other.igr"));
    folder.Write("inputs/other.igr", "9 .012 15 .04 0");
    OpenPrj("other.prj");
    Window("frmEditPrj").Click("cmdEditIGR");
    EXPECT_THAT(ErrorOf([&] { RunBatch(bench, [](const Batch&) { ADD_FAILURE(); }); }),
                HasText("set up for sample.prj, but now other.prj is open"));

    // The names of the files are what keeps a batch from overwriting them.
    bench.Desk().UnloadAll();
    BaseProjects taken;
    RunBatch(bench, [&](const Batch& batch) { taken = batch.Base; });
    EXPECT_EQ(taken.LorvenProjectName, "sample.prj");
    EXPECT_TRUE(taken.Model.Vegetation == base.Vegetation);
    EXPECT_THAT(taken.Model.ProjectFiles.Igr, HasText("sample.igr"));
    EXPECT_THAT(taken.Model.KzProjectFiles.Inp, HasText("sample.inp"));
}

TEST_F(RunningBatch, EveryWayOfStoppingItLeavesTheRowsAndTheProjectModel) {
    const ProjectModel before = bench.Model;
    const std::function<void()> stops[] = {
        [&] { Window(kProgress).Click("cmdCancel"); },
        [&] { bench.Desk().Find(kProgress)->close(); },
        [&] { bench.Main().close(); },
    };
    for (const auto& stop : stops) {
        Simulate(stop);
        // Simulations 0 and 1 ended with 0, the one cut short has 259, and number 3 left no row.
        // "go" is not written in this test, so only the stop ends the wait.
        EXPECT_EQ(Column(0), "0 0 259");
        EXPECT_FALSE(IsLoaded(kProgress));
        EXPECT_TRUE(bench.Model == before);
    }
}

}  // namespace
}  // namespace lorven::test
