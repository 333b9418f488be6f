// Stand-in for the calibrator: fits the stand-in strip model to a measured series by weighted
// least squares. It always keeps to the limits and always writes both pictures.

#include <algorithm>
#include <cmath>

#include "project/numbers.h"
#include "standins/common/standin.h"
#include "standins/common/strip_model.h"
#include "standins/pemtar/instructions.h"
#include "standins/pemtar/plot.h"
#include "standins/pemtar/search.h"

namespace lorven::standin {
namespace {

constexpr const char* kProgram = "pemtar.exe";
/// The automatic number of trials is this times the square of the number of unknowns.
constexpr int kTrialsFactor = 100;
// One kg/m is 1000 g over 100 cm, which is 10 g/cm.
constexpr double kGramsPerCmPerKgPerMeter = 10;

// The share runs from 0 at the lower limit to 1 at the upper one: 0.25 between 2 and 10 is 4.
// Searching in shares puts unknowns of different units on one scale.
double ValueAt(const Unknown& unknown, double share) {
    return std::lerp(unknown.Min, unknown.Max, share);
}

/// What leaves the strip over time, in the unit of the measured series.
QList<QPointF> Simulate(const Instructions& job, const Position& position) {
    // Each trial starts from a fresh copy, so changes don't pile up from run to run. That matters
    // for a setter such as the strip length's, which rescales what it finds.
    ProjectModel model = job.Model;
    for (std::size_t i = 0; i < position.size(); ++i) {
        job.Unknowns[i].Set(model, ValueAt(job.Unknowns[i], position[i]));
    }
    QList<QPointF> curve;
    for (const StripStep& step : SimulateStrip(model).Steps) {
        // Sediment is compared per width of strip: 0.6 kg/s over 3 m is 0.2 kg/s per metre, or 2
        // g/cm.s.
        const double load =
            step.SedimentOut / model.OverlandFlow.StripWidth * kGramsPerCmPerKgPerMeter;
        curve << QPointF(step.Time, job.Kind == CalibrationKind::Hydrograph ? step.Outflow : load);
    }
    return curve;
}

// Needs a curve in ascending order of time. Between (10, 2) and (20, 4), time 15 gives 3. An empty
// curve, a time at or before its first point and a time after its last point all give 0.
double Interpolate(const QList<QPointF>& curve, double time) {
    const auto to = std::ranges::lower_bound(curve, time, {}, &QPointF::x);
    if (to == curve.begin() || to == curve.end()) {
        return 0;
    }
    const QPointF from = *(to - 1);
    return std::lerp(from.y(), to->y(), (time - from.x()) / (to->x() - from.x()));
}

// Dividing by the sum of the weights keeps the result independent of their scale: errors of 1 and
// 3 with weights 3 and 1 give (3 + 9) / 4 = 3.
double MeanSquareError(const MeasuredSeries& measured, const QList<QPointF>& curve) {
    double sum = 0;
    double weights = 0;
    for (const MeasuredRow& row : measured) {
        sum += row.Weight * std::pow(Interpolate(curve, row.Time) - row.Value, 2);
        weights += row.Weight;
    }
    return Share(sum, weights);
}

void WritePictures(const Instructions& job, const QList<QPointF>& curve) {
    const QString quantity =
        job.Kind == CalibrationKind::Hydrograph ? "flow (m3/s)" : "sediment (g/cm.s)";
    Plot fit{"Simulated (line) and measured (rings)", "Time (s)", "Outgoing " + quantity, curve};
    Plot oneToOne{"One to one", "Measured " + quantity, "Simulated " + quantity};
    double largest = 0;
    for (const MeasuredRow& row : job.Measured) {
        const double simulated = Interpolate(curve, row.Time);
        fit.Rings << QPointF(row.Time, row.Value);
        oneToOne.Rings << QPointF(row.Value, simulated);
        largest = std::max({largest, row.Value, simulated});
    }
    // The diagonal marks perfect agreement. It reaches the largest value on either axis, so it
    // spans all the rings.
    oneToOne.Line = {{0, 0}, {largest, largest}};
    WritePlot("optfig.emf", fit);
    WritePlot("GoFfig.emf", oneToOne);
}

void Calibrate() {
    const Instructions job = ReadInstructions();
    const auto count = static_cast<int>(job.Unknowns.size());
    // A count of 0 in the instructions selects the automatic budget: three unknowns give 100 * 3 *
    // 3 = 900 runs.
    const int budget = job.Iterations > 0 ? job.Iterations : kTrialsFactor * count * count;
    Say(QString("Fitting %1 parameter(s) in at most %2 runs...").arg(count).arg(budget));
    const Position best = Minimise(
        [&](const Position& at) { return MeanSquareError(job.Measured, Simulate(job, at)); }, count,
        budget);

    // The search hands back only a position, so the model runs once more to get the curve for the
    // error and the pictures.
    const QList<QPointF> curve = Simulate(job, best);
    QStringList report;
    for (int i = 0; i < count; ++i) {
        const Unknown& unknown = job.Unknowns[i];
        report << QString("%1 = %2  (%3 to %4)")
                      .arg(unknown.Symbol, PlainText(Rounded(ValueAt(unknown, best[i]))),
                           PlainText(unknown.Min), PlainText(unknown.Max));
    }
    // The root brings the squared error back to the unit of the measured series.
    report << "Root mean square error = " +
                  PlainText(Rounded(std::sqrt(MeanSquareError(job.Measured, curve))));
    WritePictures(job, curve);
    WriteReport(job.FittedParamFile, kProgram, "Fitted parameters", report);
    Say(report.join('\n'));
}

}  // namespace
}  // namespace lorven::standin

int main() {
    using namespace lorven::standin;
    return Run(kProgram, Calibrate);
}
