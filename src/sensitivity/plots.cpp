/*
 * Builds the four charts of a loaded result file, each with the labels that go beside it.
 * PlotOutputVsInput draws the runs as they are, while the three sensitivity plots check or choose
 * their texts and leave the rest to PlotMeasure. That takes the series from SensitivitySeries,
 * cuts off both ends, and describes only the points it draws. Labels then words the figures for
 * all four. The results are only read, and must hold at least the base run.
 */
#include "sensitivity/plots.h"

#include "platform/os/error.h"
#include "project/numbers.h"
#include "sensitivity/measures.h"

namespace lorven::Sensitivity {
namespace {

/// The first and the last step aren't drawn, and a deviation takes two values.
constexpr int kFewestSteps = 4;

// The wording of one sensitivity plot. Caption ends in a blank because the parameter's name is put
// straight after it, and Label is the short form that goes into the brackets of the statistics.
struct MeasureTexts {
    const char* Caption;
    const char* AxisTitle;
    const char* Label;
};

struct StatisticsTexts {
    QString Mean;
    QString StdDev;
    QString Cv;
};

// Pairs the two by index and goes by the length of y, so x may be longer but must not be shorter.
std::vector<ChartPoint> Points(std::span<const double> x, std::span<const double> y) {
    std::vector<ChartPoint> points;
    for (std::size_t i = 0; i < y.size(); ++i) {
        points.push_back({x[i], y[i]});
    }
    return points;
}

// The parameter, rain, base value and range are the same for each plot of a file; only the last
// three labels depend on `column` and `cv`. The base value is taken from the first run, and is
// shown with one decimal more than the parameter usually has.
std::vector<ChartLabel> Labels(const SensitivityResults& results, int output,
                               const StatisticsTexts& texts, const ColumnStatistics& column,
                               double cv) {
    const AnalysisParam param = results.SensitivityParamIndex;
    const double baseValue = results.Runs.front().Inputs[param];
    const int decimals = OutputDecimals[output];
    return {
        {"lblDistParam", results.ParamName()},
        {"lblFilterRain", results.Statistics.FilterAndRainText()},
        {"lblBaseValue", "Base value = " + RoundToDecimals(baseValue, ParamDecimals[param] + 1)},
        {"lblBaseRange", results.RangeText()},
        {"lblMean", texts.Mean + " = " + RoundToDecimals(column.Mean, decimals + 1)},
        {"lblStd", texts.StdDev + " = " + RoundToDecimals(column.StdDev, decimals + 2)},
        {"lblCv", texts.Cv + " = " + RoundToDecimals(cv, 1)},
    };
}

LabelledChart PlotMeasure(const SensitivityResults& results, int output, Measure measure,
                          const MeasureTexts& texts) {
    const int steps = results.SensitivitySimCount();
    if (steps < kFewestSteps) {
        throw Error(QString("A sensitivity plot needs at least %1 successful simulations after the "
                            "base run, and this file has %2. Run the analysis with a smaller "
                            "increment.")
                        .arg(kFewestSteps)
                        .arg(steps));
    }
    const std::vector<double> x = results.SensitivityInputs();
    const std::vector<double> series =
        SensitivitySeries(measure, x, results.SensitivityOutputs(output));
    // Drops the first and last step, whose differences are one-sided. The series starts at step 1,
    // so inner starts at step 2, which is why x is cut by two below. With four steps, x has five
    // entries, the series four and inner two, drawn at x[2] and x[3].
    const std::span inner = std::span(series).subspan(1, steps - 2);

    ChartData chart =
        LineChart(Points(std::span(x).subspan(2), inner), results.ParamName(), texts.AxisTitle);
    chart.Title = results.Statistics.OutputNames[output];
    chart.Intersection.LabelsInsidePlot = measure == Measure::Absolute;

    const ColumnStatistics column = Describe(inner);
    const QString label = texts.Label;
    return {texts.Caption + results.ParamName(), chart,
            Labels(results, output,
                   {"Mean (" + label + ')', "Std. Dev. (" + label + ')', " Cv (%) [" + label + ']'},
                   column, CoefficientOfVariation(column.StdDev, column.Mean))};
}

}  // namespace

LabelledChart PlotOutputVsInput(const SensitivityResults& results, int output) {
    const std::vector<double> x = results.SensitivityInputs();
    const std::vector<double> y = results.SensitivityOutputs(output);
    // These statistics were made when the file was loaded and include the base run, although the
    // chart starts at the first step.
    const ColumnStatistics& column = results.Statistics.Outputs[output];
    return {"Sensitivity Plot for " + results.ParamName(),
            LineChart(Points(std::span(x).subspan(1), std::span(y).subspan(1)), results.ParamName(),
                      results.Statistics.OutputNames[output]),
            Labels(results, output, {"Sampled Mean", "Sampled Std. Dev.", " Cv (%)"}, column,
                   CoefficientOfVariationOfPositive(column))};
}

LabelledChart PlotAbsSensitivity(const SensitivityResults& results, int output) {
    return PlotMeasure(results, output, Measure::Absolute,
                       {"Absolute Sensitivity Plot for ", "Absolute Sensitivity", "Abs. Sen."});
}

LabelledChart PlotRelBaseSensitivity(const SensitivityResults& results, int output) {
    // Must come before PlotMeasure, which would otherwise scale each slope by the base value -1, a
    // sign to the model and not a quantity.
    if (const std::optional<QString> reason = results.WhyNoRelativeBase()) {
        throw Error(*reason);
    }
    return PlotMeasure(
        results, output, Measure::RelativeBase,
        {"Relative Base Sensitivity Plot for ", "Relative Sensitivity", "Rel. Sen."});
}

LabelledChart PlotRelSensitivity(const SensitivityResults& results, int output) {
    return PlotMeasure(results, output, Measure::Relative,
                       {"Relative Sensitivity Plot for ", "Relative Sensitivity", "Rel. Sen."});
}

}  // namespace lorven::Sensitivity
