/*
 * Runs each analysis that takes an open filter-strip project as its base, and checks which of the
 * user's files it may change. A table describes the analyses as a set-up, a run and a result; the
 * tests walk through it with different edits, made through a callback while the base is open. Each
 * pass writes the base files afresh, sets up, runs, compares the files on disk and then clears
 * windows and result, so that no pass sees the one before.
 */
#include <QDirIterator>

#include "support/analysis_fixture.h"
#include "support/consoles.h"

namespace lorven::test {
namespace {

// The windows that the runs are started from, named as the desk finds them.
constexpr const char* kSensitivity = "frmSenVFSParams";
constexpr const char* kUncertainty = "frmUncVFSparams";
constexpr const char* kDesign = "frmDesVFS";
constexpr const char* kCalibration = "frmInvFlow";
/// The sample's soil conducts 1.2E-05 m/s; this one twice as much.
constexpr const char* kOtherConductivity = "2.4E-05";

/// A run that takes the open filter-strip project as its base.
struct Road {
    // Goes into the failure messages, as one test covers several roads.
    const char* Name;
    /// Sets the run up, and has the user type what `type` types where the road lets them.
    std::function<void(const std::function<void()>& type)> SetUp;
    /// Presses the button that runs, and answers for the run if it `starts`.
    std::function<void(bool starts)> Run;
    /// What it writes, and the name of its working copies of the inputs; none when the run reads
    /// the project's own files.
    const char* Result;
    const char* WorkingSet;
};

class UntouchedBases : public AnalysisTest {
protected:
    // Gives the tests a second soil to switch to. It is written once for each test, as
    // WriteHandMadeBases restores only the four files in `sample_`.
    UntouchedBases() {
        folder.Write("inputs/other.iso",
                     folder.Read("inputs/sample.iso").replace("1.2E-05", kOtherConductivity));
    }

    /// The sample with what a rewrite in the program's own layout drops: a line that the readers
    /// pass over in each project, and notes below the values of the overland-flow file.
    void WriteHandMadeBases() {
        // Appends to the remembered bytes and not to the file, so calling this in every pass
        // doesn't pile up remarks.
        for (const char* name : {"sample.prj", "sample.lis"}) {
            folder.Write(name, sample_[name] + "remark=hand made\r\n");
        }
        folder.Write("inputs/sample.ikw", sample_["inputs/sample.ikw"] + "Measured in May\r\n");
        // Gets no remark, but still has to be written back, as a pass with a typed value leaves
        // another conductivity in it.
        folder.Write("inputs/sample.iso", sample_["inputs/sample.iso"]);
    }

    /// The user's files: the projects, their inputs and the measured data.
    QMap<QString, QByteArray> UsersFiles() const {
        QMap<QString, QByteArray> files;
        // The filters pass over the working copies, whose names begin with \"uncert\" or
        // \"design\", so a run may write those without counting as a change to the user's files.
        for (QDirIterator it(folder.Path(), {"sample*", "other*"}, QDir::Files,
                             QDirIterator::Subdirectories);
             it.hasNext();) {
            const QString name = QDir(folder.Path()).relativeFilePath(it.next());
            // Results can bear the sample's name too, as output/sample.osp does, and they are the
            // run's to write.
            if (!name.startsWith("output/")) {
                files[name] = folder.Read(name);
            }
        }
        return files;
    }

    // Read while the fixture is constructed, before its constructor's body and the test write
    // anything, so these are the sample's untouched bytes.
    QMap<QString, QByteArray> sample_{{"sample.prj", folder.Read("sample.prj")},
                                      {"sample.lis", folder.Read("sample.lis")},
                                      {"inputs/sample.ikw", folder.Read("inputs/sample.ikw")},
                                      {"inputs/sample.iso", folder.Read("inputs/sample.iso")}};

    std::vector<Road> Roads() {
        // Ticks a row, picks the uniform distribution and accepts its dialog with the values it
        // offers.
        const auto vary = [this](const char* window, const QString& param, const QString& list) {
            Window(window).Click("chk" + param);
            Window(window).Choose(list, "Uniform");
            Window(window).Click("cmdSet" + param);
            Window("frmSetUniform").Click("cmdOK");
        };
        return {
            {"sensitivity",
             [this](const std::function<void()>& type) {
                 SetUpFilterStrip("mnuLorvSensParam");
                 Window(kSensitivity).Click("chkSS");
                 // Varies the row from 1 to 2 by 1.
                 for (const auto& [box, text] : {std::pair{1, "1"}, {2, "2"}, {3, "1"}}) {
                     Window(kSensitivity).Type(IndexedName("txtBaseSS", box), text);
                 }
                 // Comes last, so the edits are made while the set-up already shows the base, and
                 // the run has to take them in.
                 type();
             },
             [this](bool starts) {
                 // A run that is refused gets no result file to choose, so none is announced.
                 DoSimulations(kSensitivity, starts ? QStringList{"output/ss.sen"} : QStringList());
             },
             "output/ss.sen", "uncert"},
            {"Monte-Carlo of both models",
             [this, vary](const std::function<void()>& type) {
                 SetUpBothModels("mnuUncertKzLorv");
                 // Each model gets one uncertain row, and the run is then started from the filter
                 // strip's window.
                 vary("frmUncKzParam", "CN", "cmbDCN");
                 vary(kUncertainty, "SS", "cmbSS");
                 type();
             },
             [this](bool starts) {
                 DoSimulations(kUncertainty,
                               starts ? QStringList{"output/UncResults.txt"} : QStringList());
             },
             "output/UncResults.txt", "uncert"},
            {"design after Show VFS Project",
             [this](const std::function<void()>& type) {
                 SetUpBothModels("mnuSetVFSDesign");
                 const WindowDriver setup = Window(kDesign);
                 setup.Click("OptDesStorm");
                 setup.Type("txt2yr", "30");
                 setup.Click("chkVFSLen");
                 // From 5 to 10 by 5, which makes two lengths.
                 for (const auto& [box, text] : {std::pair{"txtLowerVFSLen", "5"},
                                                 {"txtUpperVFSLen", "10"},
                                                 {"txtIncVFSLen", "5"}}) {
                     setup.Type(box, text);
                 }
                 setup.Click("cmdShowVFS");
                 type();
             },
             [this](bool) { Window(kDesign).Click("cmdDone"); }, "output/DesignRes.csv", "design"},
            {"calibration of the open project",
             // The calibration keeps the editor of the open project hidden, with what was typed.
             [this](const std::function<void()>& type) {
                 OpenPrj("sample.prj");
                 // Has to come before the menu: the calibration opens the same project again, and
                 // has to find the edits in the editor that is already open.
                 type();
                 ExpectProjectQuestion("sample.prj");
                 prompts.ExpectMessage("Please open the file with the measured data");
                 prompts.ChooseFile(folder.Path("inverse/sample-hydrograph.txt"));
                 Menu("mnuInvFlow");
             },
             [this](bool starts) {
                 Window(kCalibration).Click("cmdRunInvSim");
                 // Only a run that starts has a console to finish.
                 if (starts) {
                     FinishConsole();
                 }
             },
             "inverse/inverse.cfg", nullptr},
        };
    }

    /// Leaves the analysis, the calibration and the projects, and the outputs of the run.
    void Clear(const Road& road) {
        // The windows go first and the result after them, so the next pass finds no editor with
        // old edits, and a result file can only come from its own run. After a refused run there
        // is nothing to remove, and the failed removal is ignored.
        bench.Desk().UnloadAll();
        QFile::remove(folder.Path(road.Result));
    }
};

// The remarks and notes would be lost if a run wrote a base file anew from its values, so
// comparing bytes shows even a rewrite that keeps every value.
TEST_F(UntouchedBases, StayByteForByteThroughEveryRunThatTakesThemAsItsBase) {
    for (const Road& road : Roads()) {
        WriteHandMadeBases();
        // What another project left must not count for this one.
        OpenPrj("sample-wq.prj");
        // Taken after the hand-made files are in place and the other project was opened, so only
        // the set-up and the run can make a difference.
        const QMap<QString, QByteArray> before = UsersFiles();
        // Editors that are only shown write nothing.
        road.SetUp([this] {
            Window("frmEditPrj").Click("cmdEditISO");
            Window("frmEditPrj").Click("cmdEditKW");
            Window("frmEditikw").Click("cmdEditSegProp");
        });
        road.Run(true);
        EXPECT_TRUE(folder.Has(road.Result)) << road.Name;
        // Compares names as well as bytes, so an added or missing file fails too.
        EXPECT_EQ(UsersFiles(), before) << road.Name;
        Clear(road);
    }
}

TEST_F(UntouchedBases, SaveATypedNameOrATypedInputValueAndRunIt) {
    // The two edits end up in different files: the name in the project, the value in the soil file
    // that the project names.
    const std::pair<const char*, std::function<void()>> typings[] = {
        {"a name", [this] { Window("frmEditPrj").Type("txtSoilPropFile", "inputs\\other.iso"); }},
        {"a value",
         [this] {
             Window("frmEditPrj").Click("cmdEditISO");
             Window("frmEditiso").Type("txtKs", kOtherConductivity);
         }},
    };
    for (const Road& road : Roads()) {
        for (const auto& [typed, type] : typings) {
            WriteHandMadeBases();
            road.SetUp(type);
            road.Run(true);
            const std::string name = std::string(road.Name) + ", " + typed;
            EXPECT_TRUE(folder.Has(road.Result)) << name;
            // Compares pointers, not text, which works because `typed` refers to the array's own
            // element. Each edit may change its own file only: a typed name leaves the soil file
            // alone, and a typed value leaves the project alone.
            EXPECT_EQ(folder.Read("sample.prj").contains("other.iso"), typed == typings[0].first)
                << name;
            EXPECT_EQ(folder.Read("inputs/sample.iso").contains(kOtherConductivity),
                      typed == typings[1].first)
                << name;
            // Both edits lead to 2.4E-05, as the other soil holds the very value that is typed, so
            // one check serves for both.
            if (road.WorkingSet) {
                EXPECT_THAT(folder.Read(QString("inputs/%1.iso").arg(road.WorkingSet)),
                            HasText(kOtherConductivity))
                    << name;
            }
            Clear(road);
        }
    }
}

// Another program rewrites the project while it is open. Without typed edits the run goes ahead
// with the new file; with them the user is asked, declines, and nothing runs.
TEST_F(UntouchedBases, AProjectRewrittenOutsideIsReadAnewUnlessANameWasTypedIntoIt) {
    // Reads and saves the project's own files, so it has no working set; the checks below use that
    // null to tell it from the analyses.
    const Road runThisProject{"Run This Project",
                              [this](const std::function<void()>& type) {
                                  OpenPrj("sample.prj");
                                  type();
                              },
                              [this](bool starts) {
                                  Window("frmEditPrj").Click("cmdRunProj");
                                  if (starts) {
                                      FinishConsole();
                                  }
                              },
                              "output/sample.osp", nullptr};
    const std::vector<Road> analyses = Roads();
    // The first rewrite changes bytes but no value, the second names another soil. Both start from
    // the sample's plain bytes, so the remark goes as well.
    const struct {
        const char* Name;
        QByteArray Project;
        const char* Soil;
    } rewrites[] = {
        {"line ends", QByteArray(sample_["sample.prj"]).replace("\r\n", "\n"),
         "inputs\\sample.iso  "},
        {"another input", QByteArray(sample_["sample.prj"]).replace("sample.iso", "other.iso"),
         "inputs\\other.iso  "},
    };
    // The indices follow the order of Roads(): the sensitivity and the design.
    for (const Road& road : {runThisProject, analyses[0], analyses[2]}) {
        for (const auto& rewrite : rewrites) {
            for (const bool typed : {false, true}) {
                const std::string name =
                    std::string(road.Name) + ", " + rewrite.Name + (typed ? ", typed" : "");
                WriteHandMadeBases();
                road.SetUp([&] {
                    if (typed) {
                        Window("frmEditPrj").Type("txtBufferPropFile", "inputs\\sample.igr");
                    }
                });
                // Comes after the set-up, so the open editor holds an older state than the file.
                folder.Write("sample.prj", rewrite.Project);
                if (typed) {
                    // The user keeps the other program's file, and what was typed stays.
                    prompts.ExpectQuestion(folder.Path("sample.prj"), false);
                    prompts.ExpectMessage(
                        "The run was not started, as what the window \"lorv "
                        "Project: sample.prj\" shows was not saved.");
                }
                // The same flag decides whether the run is expected to start, and so whether a
                // result is chosen or a console finished.
                road.Run(!typed);
                EXPECT_EQ(folder.Has(road.Result), !typed) << name;
                if (typed) {
                    EXPECT_EQ(folder.Read("sample.prj"), rewrite.Project) << name;
                    EXPECT_EQ(Window("frmEditPrj").Text("txtBufferPropFile"), "inputs\\sample.igr")
                        << name;
                } else {
                    EXPECT_EQ(Window("frmEditPrj").Text("txtSoilPropFile"), rewrite.Soil) << name;
                    // Run This Project saves its project; an analysis leaves it as it is.
                    EXPECT_EQ(folder.Read("sample.prj") == rewrite.Project,
                              road.WorkingSet != nullptr)
                        << name;
                    // Dropping the 7 characters of \"inputs\\\" and the trailing blanks leaves the
                    // bare file name, such as sample.iso.
                    EXPECT_THAT(folder.Read("sample.prj"),
                                HasText(QByteArray(rewrite.Soil).mid(7).trimmed()))
                        << name;
                    if (road.WorkingSet) {
                        // Also a comparison of pointers, valid because `rewrite` refers to an
                        // element of `rewrites`. The working copy then has to hold the
                        // conductivity of the soil that the rewritten project names.
                        const bool other = rewrite.Soil == rewrites[1].Soil;
                        EXPECT_THAT(folder.Read(QString("inputs/%1.iso").arg(road.WorkingSet)),
                                    HasText(other ? kOtherConductivity : "1.2E-05"))
                            << name;
                    }
                }
                Clear(road);
            }
        }
    }
}

}  // namespace
}  // namespace lorven::test
