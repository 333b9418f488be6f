#pragma once

#include <QLocale>
#include <QString>
#include <span>
#include <vector>

#include "engine/result_reader.h"

namespace lorven {

/// One quantity over a number of runs.
struct ColumnStatistics {
    double Minimum = 0;
    double Maximum = 0;
    double Mean = 0;
    double Variance = 0;  ///< The sample variance; 0 for a single value.
    double StdDev = 0;
};

/// The statistics of the values, taken about their mean so that large, close values don't cancel.
ColumnStatistics Describe(std::span<const double> values);

/// The standard deviation in percent of the mean; `forZeroMean` when the mean allows no division.
double CoefficientOfVariation(double stdDev, double mean, double forZeroMean = 0);
/// The same for a quantity that is positive by nature: 0 unless the mean is above 0.
double CoefficientOfVariationOfPositive(const ColumnStatistics& column);

std::vector<double> InputColumn(std::span<const RunValues> runs, int input);
std::vector<double> OutputColumn(std::span<const RunValues> runs, int output);

/// What the sensitivity and the uncertainty analysis both know of a loaded result file. Each has a
/// record of its own.
struct ResultStatistics {
    std::array<QString, kParamCount> InputNames = {
        "Curve Number",
        "Soil Erodibility",
        "C Factor",
        "P factor",
        "Ksat - Green Ampt",
        "Theta Initial - Green Ampt",
        "Particle Class Diameter",
        "Stem Spacing, SS",
    };
    std::array<QString, kOutputCount> OutputNames = {
        "Source Runoff (mm)",
        "Source Runoff (m^3)",
        "Filter Runoff (mm)",
        "Filter Runoff (m^3)",
        "Filter Infiltration (m^3)",
        "Source Sediment (kg)",
        "Source Sediment Conc (g/L)",
        "Filter Sediment (kg)",
        "Filter Sediment Conc (g/L)",
        "SDR - Filter Sediment/Source Sediment",
        "RDR - Filter Runoff/Source Runoff",
    };
    std::array<ColumnStatistics, kParamCount> Inputs;
    std::array<ColumnStatistics, kOutputCount> Outputs;
    double ResultsRainfall = 0;      ///< mm
    double ResultsFilterLength = 0;  ///< m
    bool FailedSimsFound = false;
    bool RowsLeftOut = false;

    /// The line that names the base project's filter length and rainfall.
    QString FilterAndRainText(const QLocale& locale = {}) const;
};

}  // namespace lorven
