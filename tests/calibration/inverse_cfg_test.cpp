/*
 * Checks the files that carry a calibration to the calibrator and back, without opening a window.
 * A `CalibrationPlan` holds what a dialog would collect; `InverseCfgLines` turns it into text, and
 * `WriteInverseCfg` also refuses unsound plans before anything reaches the disk. The expected
 * files are compared whole, because their lines are found by position. The remaining tests cover
 * the command file that starts the calibrator, the reading of its fitted parameters and the check
 * that coarse fraction and particle diameter agree.
 */
#include "calibration/inverse_cfg.h"

#include <QDir>

#include "calibration/coarse_check.h"
#include "calibration/inverse_folder.h"
#include "platform/os/files.h"
#include "support/test_folder.h"

namespace lorven::test {
namespace {

using testing::ElementsAre;

RowSetting Change(const char* value) {
    return {.Choice = RowChoice::Change, .New = value};
}

RowSetting Calibrate(const char* min, const char* max) {
    return {.Choice = RowChoice::Calibrate, .Min = min, .Max = max};
}

// Holds one project with one measured file. The second `run.prj` in `other` has the same bare
// name, so a plan that points there can only be told apart by its folder.
class InverseCfg : public testing::Test {
protected:
    InverseCfg() {
        folder_.Write("run.prj", "a project");
        folder_.Write("other/run.prj", "its namesake");
        folder_.Write("inverse/obs.txt", "60 1 1\n");
    }

    // A sound plan in which no row has been given a choice, so each parameter is written as -1.
    // Tests change single rows or fields, and whatever differs in the result comes from that
    // change.
    CalibrationPlan Plan(CalibrationKind kind) const {
        return {kind, folder_.Path(), "run.prj", "inverse\\obs.txt",
                std::vector<RowSetting>(CalibrationParameters(kind).size())};
    }

    // The order of these three members matters: they are initialised as declared, the
    // configuration takes its path from the folder, and the directory is built from both.
    TestFolder folder_;
    AppConfig config_{.ProjDir = folder_.Path()};
    ProjectDirectory directory_{config_, folder_.Path()};
};

TEST_F(InverseCfg, OfAHydrographIsWrittenByteForByte) {
    CalibrationPlan plan = Plan(CalibrationKind::Hydrograph);
    // The number is written anew rather than copied: " 2.5E-6" becomes " 2.5E-06", with a blank in
    // front that the negative -2 of row 9 doesn't get.
    plan.Rows[0] = Change(" 2.5E-6");
    // With its lower limit left empty the row isn't calibrated, and -1 is written in spite of the
    // upper limit.
    plan.Rows[1] = Calibrate(kEmptyBox, "3");
    // Limits are copied as typed, so "6.0" keeps its zero and the row reads "nan 4 6.0".
    plan.Rows[7] = Calibrate("4", "6.0");
    plan.Rows[9] = Change("-2");
    folder_.Write("inverse/fittedparam.out", "an earlier fit");
    WriteInverseCfg(plan, directory_);

    // Writing the configuration of a hydrograph empties the earlier fit, so old parameters can't
    // be taken for new ones.
    EXPECT_EQ(folder_.Read("inverse/fittedparam.out"), "");
    // The literal has plain line feeds and is turned to carriage return and line feed before the
    // comparison, so the line ends are checked too.
    EXPECT_EQ(folder_.Read("inverse/inverse.cfg"), QByteArray(R"(Indicate project name
run.prj

Give file for fitted parameters
fittedparam.out

Give file for measured hydrograph
obs.txt

Give file for measured sedimentograph
no_name.out

Fix number of iterations for GMCS or use 0 for setting automatically iter=100*np^2
 0

Plot Inverse simulation (y/n)
y

Constrain NMS to parameter space (y/n)
n

Lorven parameters
Indicate values for fixed parameters and use nan for parameters to be
optimized
[nan    lower limit    upper limit

Flow module parameters
 2.5E-06 % Vertical saturated K (m/s)
-1 % Average suction at the wetting front (m)
-1 % Saturated water content (m3/m3)
-1 % Initial water content (m3/m3)
-1 % Maximum surface storage (m)
-1 % Filter fraction where ponding is checked
-1 % Filter width
nan 4 6.0 % Filter length
-1 % nk
-2 % Sok

Sediment module parameters
-1 %Spacing for grass stems (cm)
-1 %Roughness- grass Manning's (s/cm^1/3)
-1 %Height of grass (cm)
-1 %Roughness- bare surface Manning's n (s/m^1/3)
-1 % Coarse sediment fraction d>0.0037cm (g/g)
-1 % Incoming Flow sediment concentration, (g/cm3)
-1 % Porosity of deposited sediment (m3/m3)
-1 % Sediment particle class, diameter d50 (cm)
-1 % Sediment particle density

Non-optimizable parameters
-1 % Feedback the change in slope and roughness (Yes=1, No=0)
-1 % Incoming sediment particle class
)")
                                                       .replace('\n', "\r\n"));
}

TEST_F(InverseCfg, OfASedigraphIsWrittenByteForByte) {
    CalibrationPlan plan = Plan(CalibrationKind::Sedigraph);
    // In order: name of the fitted file without its ending, plot, constrain, iterations. They
    // appear as "second.out", "n", "y" and " 250".
    plan.Settings = {"second", false, true, 250};
    // Both the leading and the trailing zero go: "0.50" is written as " .5".
    plan.Rows[0] = Change("0.50");
    plan.Rows[kCoarseRow] = Calibrate(".1", ".4");
    plan.Rows[kDiameterRow] = Calibrate(".001", ".003");
    folder_.Write("inverse/second.out", "an earlier fit");
    WriteInverseCfg(plan, directory_);

    // Unlike in the hydrograph test, the earlier fit is left as it was.
    EXPECT_EQ(folder_.Read("inverse/second.out"), "an earlier fit");
    EXPECT_EQ(folder_.Read("inverse/inverse.cfg"), QByteArray(R"(Indicate project name
run.prj

Give file for fitted parameters
second.out

Give file for measured hydrograph
no_name.out

Give file for measured sedimentograph
obs.txt

Fix number of iterations for GMCS or use 0 for setting automatically iter=100*np^2
 250

Plot Inverse simulation (y/n)
n

Constrain NMS to parameter space (y/n)
y

Lorven parameters
Indicate values for fixed parameters and use nan for parameters to be
optimized
[nan    lower limit    upper limit

Flow module parameters
-1 %Vertical saturated K (m/s)
-1 %Average suction at the wetting front (m)
-1 %Saturated water content (m3/m3)
-1 %Initial water content (m3/m3)
-1 % Maximum surface storage (m)
-1 % Filter fraction where ponding is checked
-1 % Filter width
-1 % Filter length
-1 % nk
-1 % Sok

Sediment module parameters
 .5 % Spacing for grass stems (cm)
-1 % Roughness- grass Manning's (s/cm^1/3)
-1 % Height of grass (cm)
-1 % Roughness- bare surface Manning's n (s/m^1/3)
nan .1 .4 %  Coarse sediment fraction d>0.0037cm (g/g)
-1 % Incoming Flow sediment concentration, (g/cm3)
-1 % Porosity of deposited sediment (m3/m3)
nan .001 .003 % Sediment particle class, diameter d50 (cm)
-1 % Sediment particle density

Non-optimizable parameters
-1 % Feedback the change in slope and roughness (Yes=1, No=0)
-7 % Incoming sediment particle class
)")
                                                       .replace('\n', "\r\n"));

    // The last line follows the diameter and the density: -7 while either is calibrated, otherwise
    // -1. The coarse fraction is still calibrated here and doesn't count.
    plan.Rows[kDiameterRow] = Change(".002");
    EXPECT_THAT(InverseCfgLines(plan, directory_).last(), HasText("-1 %"));
    plan.Rows[kDensityRow] = Calibrate("2", "3");
    EXPECT_THAT(InverseCfgLines(plan, directory_).last(), HasText("-7 %"));
}

TEST_F(InverseCfg, NamesTheMeasuredFileWholeBelowTheInverseFolder) {
    folder_.Write("inverse/obs.txt", "");
    QFile::link(folder_.Path(), folder_.Path("link"));
    // Link, letter case of the folder, slashes and a leading backslash make no difference, while
    // the file's own case and its subfolder are kept. The file in `1998` doesn't exist, so making
    // the lines doesn't require it.
    const std::pair<QString, const char*> cases[] = {
        {folder_.Path("link/inverse/obs.txt"), "obs.txt"},
        {"inverse\\obs.TXT", "obs.TXT"},
        {"inverse/1998/a.txt.old.txt", "1998\\a.txt.old.txt"},
        {"Inverse\\obs.txt", "obs.txt"},
        {"\\inverse\\obs.txt", "obs.txt"},
        {folder_.Path("inverse/obs.txt"), "obs.txt"},
        {"*.txt", ""},
    };
    CalibrationPlan plan = Plan(CalibrationKind::Hydrograph);
    for (const auto& [box, line] : cases) {
        plan.MeasuredFile = box;
        // Index 7 is the eighth line, the one for the measured hydrograph. An untouched pattern
        // leaves it empty here; the refusal comes only from `WriteInverseCfg`.
        EXPECT_EQ(InverseCfgLines(plan, directory_)[7], line);
    }
}

TEST_F(InverseCfg, IsNotWrittenForAPlanThatIsRefused) {
    // Each entry spoils one field of a sound plan and names a part of the message expected for it,
    // so a refusal for a different reason fails the test.
    const std::pair<void (*)(CalibrationPlan&), const char*> cases[] = {
        {[](CalibrationPlan& p) { p.MeasuredFile = "inputs\\obs.txt"; }, "inputs\\obs.txt"},
        {[](CalibrationPlan& p) { p.MeasuredFile = "inverse\\..\\obs.txt"; }, "measured data"},
        {[](CalibrationPlan& p) { p.MeasuredFile = "*.txt"; },
         "No measured data file is chosen for the calibration. Choose one with \"Browse\" beside "
         "\"Hydrograph Measured Data File\"."},
        {[](CalibrationPlan& p) { p.MeasuredFile = " "; }, "No measured data file is chosen"},
        {[](CalibrationPlan& p) { p.MeasuredFile = "inverse\\gone.txt"; }, "gone.txt"},
        {[](CalibrationPlan& p) { p.Rows[6] = Change("1,5"); }, "Filter width"},
        {[](CalibrationPlan& p) { p.Rows[7] = Change(kEmptyBox); }, "Filter length"},
        {[](CalibrationPlan& p) { p.Rows[7] = Calibrate("4\n", "6"); }, "line break"},
        {[](CalibrationPlan& p) { p.Rows[7] = Calibrate("0 .5", "6"); },
         "The \"Min\" of \"Filter length"},
        {[](CalibrationPlan& p) { p.Rows[7] = Calibrate("4", kEmptyBox); },
         "The \"Max\" of \"Filter length"},
        {[](CalibrationPlan& p) { p.Settings.FittedParamName = "..\\output\\a"; }, "Exit file"},
        {[](CalibrationPlan& p) { p.Settings.FittedParamName = "../output/a"; }, "Exit file"},
        {[](CalibrationPlan& p) { p.ProjectName = "*.prj"; }, "No project is chosen"},
        {[](CalibrationPlan& p) { p.ProjectName = " "; }, "No project is chosen"},
        {[](CalibrationPlan& p) { p.ProjectName = "gone.prj"; }, "gone.prj"},
        {[](CalibrationPlan& p) { p.ProjectName = "other/run.prj"; }, "outside the project"},
    };
    // The fitted name "..\output\a" would lead to this report, which must survive the refusals.
    folder_.Write("output/a.out", "a report");
    for (const auto& [spoil, named] : cases) {
        CalibrationPlan plan = Plan(CalibrationKind::Hydrograph);
        spoil(plan);
        EXPECT_THAT(ErrorOf([&] { WriteInverseCfg(plan, directory_); }), HasText(named));
    }
    // Besides the measured file nothing may appear in the folder, so a plan has to be checked
    // completely before the first write.
    EXPECT_EQ(QDir(folder_.Path("inverse")).entryList(QDir::Files), QStringList{"obs.txt"});
    EXPECT_EQ(folder_.Read("output/a.out"), "a report");
}

TEST(InverseFolder, StartsTheCalibratorByItsQuotedFullPath) {
    const TestFolder folder;
    SetCurrentFolder(folder.Path());
    // The folder is given relative to the current one, yet both the returned path and the path
    // inside the command file are full. The quotes keep a path with blanks in one piece, and
    // `Pause` holds the console open after the calibrator ends.
    EXPECT_EQ(InverseFolder(".\\").WriteCommandFile(), folder.Path("inverse/tempbat2.bat"));
    EXPECT_EQ(folder.Read("inverse/tempbat2.bat"),
              '"' + folder.Path("inverse/pemtar.exe").toLatin1() + "\"\r\nPause\r\n");
}

TEST(FittedParameters, AreReadWholeWhateverTheLineEnds) {
    const TestFolder folder;
    // The same three lines with each kind of line end. Blank lines are dropped, but the blank in
    // front of "B" belongs to the line and stays.
    for (const char* bytes : {"xA\n\n B\nC", "xA\r\n B\r\n\r\nC\r\n", "xA\r B\rC"}) {
        EXPECT_THAT(FittedParamLines(folder.Write("a.out", bytes)), ElementsAre("xA", " B", "C"));
    }
    // A file without any text or with a zero byte is refused by name. The explicit length 3 is
    // needed because the byte array would otherwise end at the zero.
    for (const QByteArray& bytes : {QByteArray(), QByteArray("\r\n"), QByteArray("a\0b", 3)}) {
        EXPECT_THAT(ErrorOf([&] { FittedParamLines(folder.Write("a.out", bytes)); }),
                    HasText("a.out"));
    }
}

TEST(CoarseDpCheck, RefusesWhatCannotBeOneSedimentAndWarnsOfWhatItCannotSee) {
    const struct {
        RowSetting Coarse, Diameter;
        bool Start;
        const char* Opening;
    } cases[] = {
        {{}, {}, true, ""},
        {{}, Calibrate(".001", ".003"), true, "Check your values of COARSE"},
        {Change(".3"), {}, true, "Check your values of DP"},
        {Change(".5"), Change(".002"), false, "For COARSE"},
        {Change(".3"), Change(".004"), false, "For COARSE"},
        {Change(".5"), Change(".0037"), true, ""},
        {Change(".3"), Change(".0037"), true, ""},
        {Calibrate(".5", ".9"), Calibrate(".001", ".0037"), false, "For COARSE"},
        {Calibrate(".1", ".5"), Calibrate(".0037", ".01"), false, "For COARSE"},
        {Calibrate(".3", ".7"), Calibrate(".001", ".003"), true, ""},
        {Calibrate(".9", ".6"), Calibrate(".001", ".003"), true, ""},
        {Change(".9"), Calibrate(".001", ".003"), true, ""},
    };
    for (const auto& c : cases) {
        // Adds the index of the entry to a failure, which is otherwise hard to place because all
        // entries share the same checks.
        SCOPED_TRACE(&c - cases);
        const CoarseDpVerdict verdict = CheckCoarseDp(c.Coarse, c.Diameter);
        EXPECT_EQ(verdict.Start, c.Start);
        // Needed beside the comparison of the opening, because any message starts with an empty
        // text and an unwanted warning would slip through.
        EXPECT_EQ(verdict.Message.isEmpty(), *c.Opening == '\0');
        EXPECT_THAT(verdict.Message.toStdString(), testing::StartsWith(c.Opening));
    }
}

}  // namespace
}  // namespace lorven::test
