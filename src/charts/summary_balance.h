#pragma once

#include <QStringList>
#include <optional>

#include "platform/chart_data.h"

namespace lorven::PlotRoutines {

/// The water and sediment balances of a run, from its summary file (.osp).
struct SummaryBalance {
    double FilterLength = 0;  ///< m.
    double MeanManningN = 0;
    double TotalRainfall = 0;     ///< m³.
    double RunoffIn = 0;          ///< m³.
    double RunoffOut = 0;         ///< m³.
    double Infiltration = 0;      ///< m³.
    double SedimentIn = 0;        ///< kg.
    double SedimentOut = 0;       ///< kg.
    double SedimentRetained = 0;  ///< kg.
    /// The values that have no line in the file, or no number in it, as the charts name them.
    QStringList Missing;

    /// The share of the sediment that leaves the strip, in whole percent; 0 when none came in.
    double SedimentDeliveryPercent() const;
    /// What the user must be told of the missing values, if there are any.
    std::optional<QString> Warning(const QString& path) const;
};

/// A value that is missing stays 0. Throws when the file can't be read or holds a
/// number that is too large.
SummaryBalance ReadSummaryBalance(const QString& path);

ChartData WaterBalanceChart(const SummaryBalance& balance);
ChartData SedimentBalanceChart(const SummaryBalance& balance);

}  // namespace lorven::PlotRoutines
