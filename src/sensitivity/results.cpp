/*
 * Loads a result file and answers questions about it that the plots, the report and the window
 * share. LoadSensitivityResults reads the header lines strictly in order, then the runs, and
 * checks both before it computes statistics from them. The texts and warnings are later made from
 * those stored fields, so nothing goes back to the file.
 */
#include "sensitivity/results.h"

#include "platform/os/error.h"
#include "project/numbers.h"
#include "project/records.h"

namespace lorven::Sensitivity {
namespace {

/// The length stands between two single blanks; written in any other way it reads as 0.
double FilterLength(ResultFields fields) {
    // This has to be looked at before Number() reads on, because Rest() is what is still unread.
    // The second test below wants something left after the number, so a length that ends the line
    // counts as 0 too.
    const bool followsOneBlank = !fields.Rest().starts_with("  ");
    const double length = fields.Number();
    return followsOneBlank && !fields.Rest().empty() ? length : 0;
}

}  // namespace

QString SensitivityResults::RangeText() const {
    return "Range = " + PlainText(SensitivityMin) + " to " + PlainText(SensitivityMax) +
           " in increments of " + PlainText(SensitivityIncrement);
}

std::optional<QString> SensitivityResults::WhyNoRelativeBase() const {
    const AnalysisParam param = SensitivityParamIndex;
    // Only these two parameters use kModelChooses as a sign; for the others the same number would
    // be an ordinary value. Runs must not be empty here, which holds for anything
    // LoadSensitivityResults returns.
    if ((param != kErodibility && param != kParticleDiameter) ||
        Runs.front().Inputs[param] != kModelChooses) {
        return std::nullopt;
    }
    return "The relative base sensitivity is undefined: the base value of " + ParamName() +
           " is -1, which lets the model choose.";
}

QStringList SensitivityResults::Warnings() const {
    QStringList warnings;
    if (Statistics.FailedSimsFound) {
        warnings << "WARNING: This sensitivity results dataset contains Simulations that did not "
                    "complete correctly!!! Either KZ or LORV failed to run - see the "
                    "README-Failed.txt. The Analysis may be in error!!!";
    }
    if (Statistics.RowsLeftOut) {
        warnings << QString(
                        "The file holds more than %1 successful runs. Only the base run and "
                        "the first %2 steps are analysed.")
                        .arg(1 + kMaxSimulations)
                        .arg(kMaxSimulations);
    }
    return warnings;
}

SensitivityResults LoadSensitivityResults(ResultReader& reader) {
    SensitivityResults results;
    ResultStatistics& statistics = results.Statistics;

    reader.SkipLines(2);
    ResultFields range = reader.NextLine();
    const double index = range.Number();
    results.SensitivityBase = range.Number();
    results.SensitivityMin = range.Number();
    results.SensitivityMax = range.Number();
    results.SensitivityIncrement = range.Number();
    reader.SkipLines(1);
    ResultFields baseProject = reader.NextLine();
    statistics.ResultsRainfall = baseProject.Number();
    statistics.ResultsFilterLength = FilterLength(baseProject);
    reader.SkipLines(1);

    // The limit counts the base run, so at most 201 runs are kept.
    ResultRows rows = reader.ReadRows(1 + kMaxSimulations);
    if (rows.Runs.size() < 2) {
        throw Error(
            "MSG001: The file you have picked does not contain any valid simulations. This means "
            "either KZ or LORV failed to run correctly - see the README-Failed.txt. Select another "
            "file!");
    }
    // An index that isn't a whole number becomes -1 and so fails the same test as one out of
    // range. It must pass before the cast, since the parameter is used to index arrays. The 3 in
    // the error is the line the index was read from.
    const int param = WholeNumber(index).value_or(-1);
    if (param < 0 || param >= kParamCount) {
        throw Error("The parameter number must be 0 to 7, not " + PlainText(index) + '.',
                    reader.Path(), 3);
    }
    results.SensitivityParamIndex = static_cast<AnalysisParam>(param);
    results.Runs = std::move(rows.Runs);

    statistics.FailedSimsFound = rows.FailedSimsFound;
    statistics.RowsLeftOut = rows.RowsLeftOut;
    // ParamName() hands out this text, so the unit shows up in the chart titles and the report.
    // The statistics are new with each load, so it is added once.
    statistics.InputNames[kSatConductivity] += " (cm/h)";
    for (int input = 0; input < kParamCount; ++input) {
        statistics.Inputs[input] = Describe(InputColumn(results.Runs, input));
    }
    // SensitivityOutputs reads Runs, which must therefore be filled by now.
    for (int output = 0; output < kOutputCount; ++output) {
        statistics.Outputs[output] = Describe(results.SensitivityOutputs(output));
    }
    return results;
}

}  // namespace lorven::Sensitivity
