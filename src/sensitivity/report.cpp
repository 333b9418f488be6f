/*
 * Writes the whole analysis as text, output by output, into two lists of lines that grow side by
 * side. AddOutput computes the three sensitivity series, then adds the heading, a table with a row
 * for each run, and a block of statistics and fits for each measure. Lines are only ever appended,
 * so the order of the calls is the order of the report. AddLine and AddEmptyLine serve both lists;
 * the statements that write to report.File alone are where the two copies part.
 */
#include "sensitivity/report.h"

#include "project/numbers.h"
#include "sensitivity/least_squares.h"
#include "sensitivity/measures.h"

namespace lorven::Sensitivity {
namespace {

/// How the statistics of one measure are set out.
struct SectionStyle {
    const char* Label;
    double ZeroMeanCv;
    bool Spaced;  ///< The file has empty lines between the statistics.
};
constexpr SectionStyle kRelativeBaseStyle = {"Rel. Base Sen.", -9999, false};
constexpr SectionStyle kAbsoluteStyle = {"Abs. Sen.", 0, true};
constexpr SectionStyle kRelativeStyle = {"Rel. Sen.", 0, false};

// Fills the sensitivity columns of the base run, which has no entry in the series, and the BaseSen
// column when that measure is undefined.
constexpr const char* kNoValue = " - ";

// The C locale keeps a point as the decimal sign, whatever the user's own settings are.
QString Rounded(double value, int decimals) {
    return RoundToDecimals(value, decimals, QLocale::c());
}

void AddLine(ReportText& report, const QString& line) {
    report.File << line;
    report.Viewer << line;
}

void AddEmptyLine(ReportText& report) {
    report.File << "";
    report.Viewer << " ";
}

// Cells are joined by seven blanks and aren't padded to a width. An empty first cell therefore
// indents the row by seven blanks, which is how the steps are set in under the base run.
void AddTableRow(ReportText& report, const QStringList& cells) {
    AddLine(report, cells.join(QString(7, ' ')));
}

/// `formula` holds the coefficients as %1 and %2.
QString FitLine(const Fit& fit, const QString& formula, const QString& shortName) {
    // The coefficients are printed only for a fit with the status Made. The deviations given
    // otherwise are those of the fitted points, so for the exponential and power fits they can
    // belong to logarithms.
    if (fit.Status != FitStatus::Made) {
        return " sx =" + PlainText(fit.X.StdDev) + " sy = " + PlainText(fit.Y.StdDev) +
               " ===> one or both is zero, no " + shortName + " reg.";
    }
    return formula.arg(PlainText(fit.A), PlainText(fit.B)) +
           "  ----> Correlation = " + PlainText(fit.Correlation) +
           " R^2 = " + PlainText(fit.Correlation * fit.Correlation);
}

// `x` and `series` must match entry by entry, so the caller leaves the base run out of x.
void AddSection(ReportText& report, const SectionStyle& style, std::span<const double> x,
                std::span<const double> series, int decimals) {
    const Fit linear = FitLinear(x, series);
    // The linear fit works on the plain values, so its Y already holds the statistics of the
    // series and they needn't be computed again. They follow the rule of Fit: a series with a
    // variance below 5E-08 is reported with a standard deviation of 0.
    const ColumnStatistics& column = linear.Y;
    const auto rounded = [&](double value) { return Rounded(value, decimals + 1); };
    const QString label = style.Label;

    const QStringList statistics = {
        "Mean (" + label + ") = " + rounded(column.Mean),
        "Range (" + label + ")  Minimum = " + rounded(column.Minimum) +
            " Maximum = " + rounded(column.Maximum),
        "Std. Dev. (" + label + ") = " + rounded(column.StdDev),
    };
    for (const QString& line : statistics) {
        AddLine(report, line);
        // Only the file's copy is spaced out. The empty line follows each of the three statistics,
        // the last one included, so one also stands before the Cv line.
        if (style.Spaced) {
            report.File << "";
        }
    }
    const double cv = CoefficientOfVariation(column.StdDev, column.Mean, style.ZeroMeanCv);
    AddLine(report, " Cv (%) [" + label + "] = " + Rounded(cv, 2));
    AddLine(report, FitLine(linear, "Linear Fit: y = %1 + %2 * x", "linear"));
    AddLine(report,
            FitLine(FitExponential(x, series), "Exponential Fit: y = %1 * exp(%2 * x)", "exp."));
    AddLine(report, FitLine(FitPower(x, series), "Power Fit: y = %1 * x^(%2)", "power"));
}

void AddHeading(ReportText& report, const SensitivityResults& results, int output) {
    const ResultStatistics& statistics = results.Statistics;
    const ColumnStatistics& column = statistics.Outputs[output];
    const int decimals = OutputDecimals[output];
    AddLine(report, "Sensitivity Results for Input: " + results.ParamName() +
                        " Output: " + statistics.OutputNames[output]);
    // The mean gets one decimal more than the output itself and the deviation two: an output with
    // 2 decimals shows 3 and 4.
    AddLine(report, "Sampled Mean = " + Rounded(column.Mean, decimals + 1));
    AddLine(report, "Sampled Std. Dev. = " + Rounded(column.StdDev, decimals + 2));
    AddLine(report, " Cv (%) = " + Rounded(CoefficientOfVariation(column.StdDev, column.Mean), 1));
    AddLine(report, "Base " + results.RangeText());
    AddLine(report, statistics.FilterAndRainText(QLocale::c()));
    AddLine(report, "");
}

void AddOutput(ReportText& report, const SensitivityResults& results, int output) {
    const std::vector<double> x = results.SensitivityInputs();
    const std::vector<double> y = results.SensitivityOutputs(output);
    const std::vector<double> relativeBase = SensitivitySeries(Measure::RelativeBase, x, y);
    const std::vector<double> absolute = SensitivitySeries(Measure::Absolute, x, y);
    const std::vector<double> relative = SensitivitySeries(Measure::Relative, x, y);
    const std::optional<QString> noRelativeBase = results.WhyNoRelativeBase();

    AddHeading(report, results, output);
    AddTableRow(report, {"  Sim", "  Value", " Output", "  BaseSen", "  AbsSen", "  RelSen"});
    AddTableRow(report, {"  Base", PlainText(x[0]), PlainText(y[0]), kNoValue, kNoValue, kNoValue});
    // x and y count the base run as 0 while the series begin at step 1, hence the step - 1. With
    // three steps, the last row reads x[3] and absolute[2].
    for (int step = 1; step <= results.SensitivitySimCount(); ++step) {
        AddTableRow(report, {"", QString::number(step), PlainText(x[step]), PlainText(y[step]),
                             noRelativeBase ? kNoValue : PlainText(relativeBase[step - 1]),
                             PlainText(absolute[step - 1]), PlainText(relative[step - 1])});
    }
    AddLine(report, " ");

    // Without the base run x has as many entries as each series, which the fits in AddSection
    // need.
    const std::span steps = std::span(x).subspan(1);
    const int decimals = OutputDecimals[output];
    const QString shortRule(11, '-');
    report.File << " Statistics";
    // The reason takes the place of the whole section, so the series computed above for this
    // measure is never printed when it is undefined.
    if (noRelativeBase) {
        AddLine(report, *noRelativeBase);
    } else {
        AddSection(report, kRelativeBaseStyle, steps, relativeBase, decimals);
    }
    AddLine(report, shortRule);
    AddSection(report, kAbsoluteStyle, steps, absolute, decimals);
    report.File << shortRule;
    AddSection(report, kRelativeStyle, steps, relative, decimals);

    AddEmptyLine(report);
    AddEmptyLine(report);
    AddLine(report, QString(71, '-'));
    AddEmptyLine(report);
}

}  // namespace

ReportText SensitivityReport(const SensitivityResults& results) {
    ReportText report;
    for (int output = 0; output < kOutputCount; ++output) {
        AddOutput(report, results, output);
    }
    return report;
}

}  // namespace lorven::Sensitivity
