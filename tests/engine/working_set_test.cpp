/*
 * Runs kz and lorv, mostly as shell scripts, in the test folder and checks what the working set
 * hands to them, clears away and reports. RunOnce builds a working set for the batch and runs the
 * base model once; the return code and the optional summary tell how it went. The same files serve
 * run after run, so many tests leave something behind on purpose and check that the next run does
 * not take it for its own. Others end a run by cancelling or by a signal, or give the base project
 * names that clash with the working files.
 */
#include "engine/working_set.h"

#include <QTest>
#include <QTimer>
#include <csignal>

#include "engine/model_runner.h"
#include "engine/result_file.h"
#include "platform/os/files.h"
#include "platform/os/process.h"
#include "support/scripted_batch.h"

namespace lorven::test {
namespace {

using namespace ExecRun;

class WorkingSetTest : public ScriptedBatch {
protected:
    RunResult RunOnce(const WorkingSetLayout& layout = {}) {
        return WorkingSet(batch, layout).Run(batch.Base.Model);
    }
};

TEST_F(WorkingSetTest, ARunPointsTheModelsAtItsOwnFiles) {
    EXPECT_EQ(RunOnce().ReturnCode, 0);

    EXPECT_EQ(folder.Read("uncert.lis"),
              CrLf({"inp=inputs\\uncert.inp", "iro=inputs\\uncert.iro", "irn=inputs\\uncert.irn",
                    "isd=inputs\\uncert.isd", "out=output\\uncert.out", "hyt=output\\uncert.hyt"}));
    EXPECT_EQ(folder.Read("uncert.prj"),
              CrLf({"ikw=inputs\\uncert.ikw", "iso=inputs\\uncert.iso", "igr=inputs\\uncert.igr",
                    "isd=inputs\\uncert.isd", "irn=inputs\\uncert.irn", "iro=inputs\\uncert.iro",
                    "og1=output\\uncert.og1", "og2=output\\uncert.og2", "ohy=output\\uncert.ohy",
                    "osm=output\\uncert.osm", "osp=output\\uncert.osp"}));
    EXPECT_EQ(
        Lines("tempbat.bat").join('|'),
        QString(R"("%1/kz" "%1/uncert.lis"|"%1/lorv" "%1/uncert.prj"|Pause)").arg(folder.Path()));
    EXPECT_EQ(Lines("inputs/uncert.igr")[0].simplified(), "2.2 0 0 0 0");
}

TEST_F(WorkingSetTest, NoFailureLooksLikeASuccess) {
    // The scripts run in the test folder, where "summary" holds a sound summary.
    const QByteArray summarise = "cp summary output/uncert.osp";
    const struct {
        QByteArray Kz;
        QByteArray Lorv;  ///< Empty: there is no such program.
        int ReturnCode;
        bool HasSummary;
    } cases[] = {
        {"exit 2", summarise + "; exit 3", 5, true},
        {"true", "true", kNoSummary, false},  // Right after a run that left a summary.
        {"true", "head -n 25 summary > output/uncert.osp", kNoSummary, false},
        {"true", "sed 's/kg/lb/' summary > output/uncert.osp", kNoSummary, false},
        {"true", "sed 's/0.450/1E999/' summary > output/uncert.osp", kNoSummary, false},
        {"true", "sed 's/ 1.0 mm/ 1 .0 mm/' summary > output/uncert.osp", kNoSummary, false},
        {"true", "sed 's/ 7.0 g/ 7,0 g/' summary > output/uncert.osp", kNoSummary, false},
        {"true", "sed 's/ 8.0 kg/  kg/' summary > output/uncert.osp", kNoSummary, false},
        {"true", "sed 's/ 9.0 g/ NaN g/' summary > output/uncert.osp", 0, true},
        {"true", "", kNotStarted, false},
        {"exit 1", "", 1, false},
        {"true", summarise + "; kill -SEGV $$", 139, true},
        {"echo old > inputs/uncert.iro", summarise, 0, true},
        {"true", "test -f inputs/uncert.iro || exit 4", 4, false},
        {"cat; head -c 3000000 /dev/zero; head -c 3000000 /dev/zero >&2", summarise, 0, true},
    };
    for (const auto& run : cases) {
        SCOPED_TRACE((run.Kz + " | " + run.Lorv).toStdString());
        folder.WriteScript("kz", run.Kz);
        folder.WriteScript("lorv", run.Lorv);
        if (run.Lorv.isEmpty()) {
            RemoveFile(folder.Path("lorv"));
        }
        const RunResult result = RunOnce();
        EXPECT_EQ(result.ReturnCode, run.ReturnCode);
        EXPECT_EQ(result.Summary.has_value(), run.HasSummary);
    }
}

TEST_F(WorkingSetTest, AnEarlierSummaryInAnotherLetterCaseIsNoRunsSummary) {
    folder.Write("output/UNCERT.OSP", FixedSummary());
    folder.Write("output/Uncert.osp", FixedSummary());
    folder.WriteScript("lorv", "true");
    EXPECT_EQ(RunOnce().ReturnCode, kNoSummary);
}

TEST_F(WorkingSetTest, NoRunTakesTheOutputsOfTheRunBeforeUnderAnotherSpelling) {
    // Every output of both models, each in a letter case of its own.
    const QStringList spellings{"output/UNCERT.OSP", "output/Uncert.Owq", "output/uncert.OG1",
                                "output/Uncert.OG2", "output/UNCERT.ohy", "output/uncert.Osm",
                                "inputs/UNCERT.IRO", "inputs/Uncert.IRN", "output/UNCERT.out",
                                "output/uncert.HYT"};
    // One working set serves both runs, so the second has to clear away what the first left.
    const WorkingSet files(batch, {.WaterQuality = true});
    QByteArray writeAll;
    for (const QString& spelling : spellings) {
        writeAll += "cp summary " + spelling.toUtf8() + "\n";
    }
    folder.WriteScript("kz", writeAll);
    folder.WriteScript("lorv", writeAll);
    // The summary was written as UNCERT.OSP, and the run has to find it all the same.
    EXPECT_EQ(files.Run(batch.Base.Model).ReturnCode, 0);

    folder.WriteScript("kz", "true");
    folder.WriteScript("lorv", "true");
    EXPECT_EQ(files.Run(batch.Base.Model).ReturnCode, kNoSummary);
    EXPECT_FALSE(FileExists(files.WaterQualitySummaryPath()));
    for (const QString& spelling : spellings) {
        EXPECT_FALSE(FileExists(folder.Path(spelling.toLower()))) << spelling.toStdString();
    }
}

TEST_F(WorkingSetTest, ARatioThatIsNoNumberFailsTheRun) {
    for (const char* ratio : {"NaN", "*****", "Infinity", "", "0,455", "0.45x"}) {
        SCOPED_TRACE(ratio);
        folder.Write("output/uncert.osp", FixedSummary().replace("0.450", ratio));
        EXPECT_FALSE(ReadBufferSummary(folder.Path("output/uncert.osp")));
    }
    // A blank after the decimal point is allowed, so " 0. 6" reads as 0.6.
    folder.Write("output/uncert.osp", FixedSummary().replace("0.600", " 0. 6"));
    EXPECT_EQ(ReadBufferSummary(folder.Path("output/uncert.osp"))->RunoffDeliveryRatio, 0.6);
}

TEST_F(WorkingSetTest, ASourceOfNextToNoAreaGivesTheStripNoShare) {
    // 250 / 1e-307 is 2.5e309, more than a double can hold, so the share is written as 0 and not
    // as infinity.
    const RunResult run{.Summary = BufferSummary{.SourceArea = 1e-307, .FilterArea = 250}};
    SaveFirstSimResults(run, {}, 8, folder.Path("results"));
    EXPECT_THAT(Lines("results").last(), HasText(" 0  1E-307 250"));
}

class EndOfModels : public WorkingSetTest {
protected:
    /// The model starts a child of its own, and one through a wrapper that makes a process group
    /// of its own.
    EndOfModels() {
        // Both process numbers are in "children" before "hanging" appears, so a test that waits
        // for "hanging" finds the full list. The exec keeps the number that the inner shell has
        // just written. It is timeout that makes the separate process group, which a signal to the
        // model's own group does not reach.
        folder.WriteScript(
            "kz",
            "sleep 600 & echo $! > children\n"
            "timeout 600 sh -c 'echo $$ >> children; touch hanging; exec sleep 600'");
    }

    /// A process that has ended has no program any more, even before it is reaped.
    bool AllChildrenEnded() const {
        return QTest::qWaitFor([&] {
            return std::ranges::none_of(Lines("children"), [](const QString& child) {
                return QFile::exists("/proc/" + child + "/exe");
            });
        });
    }
};

TEST_F(EndOfModels, CancelEndsTheModelWithAllItsDescendantsAndStartsNoOther) {
    CancelOnceThereIs("hanging");

    EXPECT_EQ(RunOnce().ReturnCode, kStillRunning);
    EXPECT_FALSE(folder.Has("output/uncert.osp"));
    // With an empty list the next check would pass without looking at a single process.
    EXPECT_EQ(Lines("children").size(), 2);
    EXPECT_TRUE(AllChildrenEnded());
}

TEST_F(EndOfModels, ATerminationSignalEndsTheModelsAndThenTheProgram) {
    QuitOnTerminationSignals(*QCoreApplication::instance());
    auto* timer = new QTimer(&control);
    timer->callOnTimeout([this, timer] {
        if (folder.Has("hanging")) {
            // Stopped first, so that the signal is raised only once.
            timer->stop();
            std::raise(SIGTERM);
        }
    });
    timer->start(5);
    int returnCode = 0;
    // The run has to start inside exec, because the signal ends that event loop. RunOnce returns
    // before exec does, so returnCode is set by the time it is compared.
    QTimer::singleShot(0, [&] { returnCode = RunOnce().ReturnCode; });

    EXPECT_EQ(QCoreApplication::exec(), 128 + SIGTERM);
    EXPECT_EQ(returnCode, kStillRunning);
    EXPECT_TRUE(AllChildrenEnded());
}

TEST_F(WorkingSetTest, AnUnwritableInputStopsTheRun) {
    // A folder of that name cannot be opened as a file for writing.
    QDir().mkpath(folder.Path("inputs/uncert.iso"));
    EXPECT_THAT(ErrorOf([&] { RunOnce(); }), HasText("uncert.iso"));
    EXPECT_FALSE(folder.Has("output/uncert.osp"));
}

TEST_F(WorkingSetTest, TheBaseProjectsOwnFilesAreNeverTouched) {
    // The names differ from the working ones only in letter case, trailing blanks, a leading ".\"
    // or the kind of slash, and each still means the same file on Windows.
    const std::pair<const char*, std::function<void(BaseProjects&)>> clashes[] = {
        {"uncert.prj", [](BaseProjects& base) { base.LorvenProjectName = "Uncert.prj"; }},
        {"uncert.lis", [](BaseProjects& base) { base.KzProjectName = "uncert.lis"; }},
        {"uncert.iso", [](auto& base) { base.Model.ProjectFiles.Iso = "inputs/uncert.iso  "; }},
        {"uncert.osp", [](auto& base) { base.Model.ProjectFiles.Osp = ".\\output\\uncert.osp"; }},
        {"uncert.iro", [](auto& base) { base.Model.KzProjectFiles.Iro = "inputs\\uncert.iro"; }},
    };
    for (const auto& [name, rename] : clashes) {
        // Each case changes a copy, so that one clash does not carry over to the next.
        Batch clashing = batch;
        rename(clashing.Base);
        EXPECT_THAT(ErrorOf([&] { WorkingSet(clashing, {}); }), HasText(name));
    }
    for (const char* name : {"inputs/strip.iso", "output/uncert.osp"}) {
        EXPECT_THAT(ErrorOf([&] { WorkingSet(batch, {}).CheckResultFile(folder.Path(name)); }),
                    HasText(name));
    }

    // Every spelling of an output goes before a run, also a file of the base project's beside it.
    folder.Write("output/uncert.osp", FixedSummary());
    folder.Write("output/UNCERT.OSP", "the user's");
    Batch spelled = batch;
    spelled.Base.Model.ProjectFiles.Osp = "output\\UNCERT.OSP";
    EXPECT_THAT(ErrorOf([&] { WorkingSet(spelled, {}); }), HasText("UNCERT.OSP"));
    // The refusal comes while the working set is built, before a run could delete the file.
    EXPECT_EQ(folder.Read("output/UNCERT.OSP"), "the user's");
    // The plain batch does not name this file, so it goes before the runs below.
    RemoveFile(folder.Path("output/UNCERT.OSP"));

    // Without the source-area model, its old output is an input like any other.
    batch.Base.Model.ProjectFiles.Iro = "inputs\\uncert.iro";
    folder.Write("inputs/uncert.iro", "runoff");
    EXPECT_EQ(RunOnce({.Mode = AnalysisMode::FilterStripOnly}).ReturnCode, 0);
    EXPECT_TRUE(folder.Has("inputs/uncert.iro"));

    // Nor is a project that merely has the name of the working one.
    folder.Write("design.prj", "osp=output\\design.osp");
    EXPECT_THAT(ErrorOf([&] { WorkingSet(batch, {.Name = "design"}); }), HasText("design.prj"));
}

}  // namespace
}  // namespace lorven::test
