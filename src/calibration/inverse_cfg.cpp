/*
 * Turns a calibration plan into the text of inverse.cfg and refuses plans that don't fit its
 * format. InverseCfgLines builds the lines in a fixed order, and its helpers throw on bad input
 * while the lines are being made. RequireInverseCfg therefore checks a plan by building the lines
 * and dropping them, and RequireMeasuredFile adds the test that the data file exists.
 * WriteInverseCfg runs both before it writes, so a refused plan leaves the earlier files as they
 * were.
 */
#include "calibration/inverse_cfg.h"

#include "calibration/inverse_folder.h"
#include "platform/os/error.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "project/numbers.h"
#include "project/text_file.h"

namespace lorven {
namespace {

/// In place of a value: the calibrator keeps the one that the project has.
const QString kKeep = QStringLiteral("-1");
/// In place of the series that isn't fitted.
const QString kNoSeries = QStringLiteral("no_name.out");

QString YesOrNo(bool yes) {
    return yes ? "y" : "n";
}

bool NamesNoMeasuredFile(const CalibrationPlan& plan) {
    const QString name = plan.MeasuredFile.trimmed();
    return name.isEmpty() || name == kNoMeasuredFile;
}

/// The measured file as the calibrator, which runs in the inverse folder, will find it.
QString MeasuredName(const CalibrationPlan& plan, const ProjectDirectory& directory) {
    if (NamesNoMeasuredFile(plan)) {
        // Not an error here, so that RequireInverseCfg can pass a plan whose data file isn't
        // chosen yet; RequireMeasuredFile does the refusing.
        return {};
    }
    const QString name = plan.MeasuredFile.trimmed();
    const QString folder = InverseFolder(plan.WorkingDir).Path();
    // A leading separator may start a full path, or a relative name as the data editor shows it.
    for (const QString& path : {FullPath(plan.WorkingDir, name), JoinPath(plan.WorkingDir, name)}) {
        // The first reading of the name that falls inside the inverse folder wins. The result is
        // relative to that folder, and RequireMeasuredFile joins the two again.
        if (const std::optional<QString> inside = directory.NameIn(folder, path)) {
            return *inside;
        }
    }
    throw Error("The measured data file must be in the folder " + folder +
                    ". Copy it there and select it again.",
                name);
}

QString ValueLine(const CalibrationParameter& parameter, const RowSetting& row) {
    if (row.Choice == RowChoice::Change) {
        const std::optional<double> value = StrictNumber(row.New);
        if (!value) {
            throw Error(QString("The \"New value\" of \"%1\" needs a number, but holds \"%2\".")
                            .arg(QString(parameter.Label).simplified(), row.New.trimmed()));
        }
        // Writes the parsed number turned back into text, not the characters that were typed.
        return NumberText(*value) + parameter.Comment;
    }
    if (row.Choice == RowChoice::Calibrate && row.Min != kEmptyBox) {
        const QString label = QString(parameter.Label).simplified();
        // The bounds are written as typed with blanks between them, so a bound of two words would
        // shift the fields after it. A Min of 0.1 and a Max of 0.9 give "nan 0.1 0.9", followed by
        // the comment.
        RequireOneField(row.Min, QString("The \"Min\" of \"%1\"").arg(label));
        RequireOneField(row.Max, QString("The \"Max\" of \"%1\"").arg(label));
        return "nan " + row.Min + ' ' + row.Max + parameter.FittedComment;
    }
    // Reached for a row on "No", and also for one on "Calibrate" whose Min still holds the
    // empty-box mark.
    return kKeep + parameter.Comment;
}

QStringList ModuleLines(CalibrationKind module, const CalibrationPlan& plan) {
    QStringList lines;
    for (const CalibrationParameter& parameter : CalibrationParameters(module)) {
        // Before each append lines.size() is the index of the parameter at hand, so it picks the
        // matching row. The plan has rows for its own kind alone, which is why the other module's
        // parameters get the keep mark without a look at Rows. Too few rows make at() throw.
        lines << (module == plan.Kind ? ValueLine(parameter, plan.Rows.at(lines.size()))
                                      : kKeep + parameter.IdleComment);
    }
    return lines;
}

/// The model takes diameter and density from its input only for the user-defined particle class,
/// so fitting either of them has to switch to that class.
bool InvParticleClassFlag(const CalibrationPlan& plan) {
    // The kind is tested first because the two row numbers belong to the sediment parameters; in a
    // hydrograph plan they would pick other rows or none.
    return plan.Kind == CalibrationKind::Sedigraph &&
           (plan.Rows.at(kDiameterRow).Choice == RowChoice::Calibrate ||
            plan.Rows.at(kDensityRow).Choice == RowChoice::Calibrate);
}

/// The calibrator finds its answers by line number, so a pasted line break would shift them all.
void RefuseLineBreaks(const QStringList& lines) {
    for (const QString& line : lines) {
        if (line.contains('\n') || line.contains('\r')) {
            throw Error("A box of the calibration holds a line break: " + line.simplified());
        }
    }
}

}  // namespace

QStringList InverseCfgLines(const CalibrationPlan& plan, const ProjectDirectory& directory) {
    const bool hydrograph = plan.Kind == CalibrationKind::Hydrograph;
    const QString measured = MeasuredName(plan, directory);
    const InverseSettings& settings = plan.Settings;

    QStringList lines;
    // Each answer takes three lines: question, text and a blank. The seven answers make 21 lines,
    // and the fixed lines further down add 6, 2 and 4, which leaves 19 of the file's 52 for the
    // parameters of both modules. An empty answer still has to keep its line.
    const auto answer = [&](const char* question, const QString& text) {
        lines << question << text << "";
    };
    answer("Indicate project name", plan.ProjectName);
    answer("Give file for fitted parameters", FittedParamFileName(settings.FittedParamName));
    answer("Give file for measured hydrograph", hydrograph ? measured : kNoSeries);
    answer("Give file for measured sedimentograph", hydrograph ? kNoSeries : measured);
    answer("Fix number of iterations for GMCS or use 0 for setting automatically iter=100*np^2",
           NumberText(settings.InverseIterations));
    answer("Plot Inverse simulation (y/n)", YesOrNo(settings.PlotInverseSim));
    answer("Constrain NMS to parameter space (y/n)", YesOrNo(settings.ConstrainNms));
    lines += {"Lorven parameters",
              "Indicate values for fixed parameters and use nan for parameters to be",
              "optimized",
              "[nan    lower limit    upper limit",
              "",
              "Flow module parameters"};
    lines += ModuleLines(CalibrationKind::Hydrograph, plan);
    lines += {"", "Sediment module parameters"};
    lines += ModuleLines(CalibrationKind::Sedigraph, plan);
    lines += {"", "Non-optimizable parameters",
              kKeep + " % Feedback the change in slope and roughness (Yes=1, No=0)",
              (InvParticleClassFlag(plan) ? "-7" : kKeep) + " % Incoming sediment particle class"};
    // Checked on the finished list, so that one test covers the project name, the file names and
    // the typed bounds alike.
    RefuseLineBreaks(lines);
    return lines;
}

/// The calibrator would start and only then find that it has no project to work on, or fit
/// another folder's project on the project directory's inputs.
void RequireProject(const CalibrationPlan& plan, const ProjectDirectory& directory) {
    const QString name = plan.ProjectName.trimmed();
    // Windows allows no star in a file name, so a name with one is treated as no choice at all.
    if (name.isEmpty() || name.contains('*')) {
        throw Error(
            "No project is chosen for the calibration. Choose one with \"Browse\" "
            "beside \"Project Name\".");
    }
    if (!FileExists(FullPath(plan.WorkingDir, name))) {
        throw Error(
            "The project to calibrate doesn't exist. Choose one with \"Browse\" beside "
            "\"Project Name\".",
            FullPath(plan.WorkingDir, name));
    }
    directory.RequireHolds(FullPath(plan.WorkingDir, name));
}

void RequireInverseCfg(const CalibrationPlan& plan, const ProjectDirectory& directory) {
    RequireProject(plan, directory);
    InverseCfgLines(plan, directory);
}

void RequireMeasuredFile(const CalibrationPlan& plan, const ProjectDirectory& directory) {
    // Tested first, since MeasuredName returns an empty name in this case and the path below would
    // then name no file.
    if (NamesNoMeasuredFile(plan)) {
        throw Error(QString("No measured data file is chosen for the calibration. Choose one with "
                            "\"Browse\" beside \"%1\".")
                        .arg(MeasuredFileLabel(plan.Kind)));
    }
    const QString path =
        JoinPath(InverseFolder(plan.WorkingDir).Path(), MeasuredName(plan, directory));
    if (!FileExists(path)) {
        throw Error(
            "The measured data file doesn't exist. Choose one with \"Browse\", or type its rows "
            "with \"Edit\" and save them.",
            path);
    }
}

void WriteInverseCfg(const CalibrationPlan& plan, const ProjectDirectory& directory) {
    RequireInverseCfg(plan, directory);
    RequireMeasuredFile(plan, directory);
    const InverseFolder folder(plan.WorkingDir);
    WriteLines(folder.ConfigurationFile(), InverseCfgLines(plan, directory));
    // Emptying the file keeps an earlier run's parameters from being taken for this one's, because
    // FittedParamLines reports a file of size 0 as having no parameters yet. It comes after
    // inverse.cfg, so if that write throws, the old parameters are still there.
    if (plan.Kind == CalibrationKind::Hydrograph) {
        WriteLines(folder.FittedParamFile(plan.Settings.FittedParamName), {});
    }
}

}  // namespace lorven
