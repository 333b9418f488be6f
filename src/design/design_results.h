#pragma once

#include "design/design_setup.h"
#include "platform/chart_data.h"

namespace lorven {

/// The first line of every design results file.
inline constexpr const char* kDesignFileTitle = "Input Design Parameters:";

/// The delivery ratios of one successful run, as fractions.
struct DesignPoint {
    double X = 0;  ///< The value of the charted variable.
    double Runoff = 0;
    double Sediment = 0;
    std::optional<double> Pollutant;
};

/// A run of a charted storm, as the charts and their messages name it.
struct DesignRun {
    int Series = 0;  ///< Counted from 0: "T 1" is 0.
    double Rainfall = 0;
    double X = 0;
};

/// What the charts show of a design results file.
struct DesignPlotData {
    /// The length if the file varied it, else the spacing.
    DesignVariable Variable = kFilterLength;
    StepRange Range;
    /// One series for each storm above 0 mm, in the file's order.
    std::vector<std::vector<DesignPoint>> Storms;
    /// The runs of those series that failed or were never made. Only the runs that vary the
    /// charted variable count.
    int MissingRuns = 0;
    /// True when a point has a pollutant ratio.
    bool HasPollutant = false;
    /// The points without one, when the file has pollutant ratios or announces them.
    std::vector<DesignRun> LackingPollutant;
};

enum class DeliveryRatio { Runoff, Sediment, Pollutant };

namespace DesignRoutines {

/// Throws when the file can't be read or isn't a design results file. A last row without its line
/// end is taken for a run that wasn't made when it lacks fields or its last number is broken off.
DesignPlotData ReadDesignResults(const QString& path);

/// Tells which runs the charts have no point for; empty when they have a point for every run.
QString MissingRunsNote(const DesignPlotData& data);

/// The ratio of every storm against the charted variable. Throws when there is nothing to plot.
ChartData DeliveryRatioChart(const DesignPlotData& data, DeliveryRatio ratio);

}  // namespace DesignRoutines
}  // namespace lorven
