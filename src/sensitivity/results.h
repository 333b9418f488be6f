#pragma once

#include <QStringList>
#include <optional>

#include "engine/result_statistics.h"

namespace lorven::Sensitivity {

/// The most steps that are read after the base run.
inline constexpr int kMaxSimulations = 200;

/// A loaded one-at-a-time result file. Its statistics cover the base run too.
struct SensitivityResults {
    AnalysisParam SensitivityParamIndex = kCurveNumber;
    double SensitivityBase = 0;
    double SensitivityMin = 0;
    double SensitivityMax = 0;
    double SensitivityIncrement = 0;
    /// The successful runs: the base run, then at least one step.
    std::vector<RunValues> Runs;
    ResultStatistics Statistics;

    int SensitivitySimCount() const { return static_cast<int>(Runs.size()) - 1; }
    /// The varied parameter in every run, the base run first.
    std::vector<double> SensitivityInputs() const {
        return InputColumn(Runs, SensitivityParamIndex);
    }
    /// One output in every run, the base run first.
    std::vector<double> SensitivityOutputs(int output) const { return OutputColumn(Runs, output); }

    const QString& ParamName() const { return Statistics.InputNames[SensitivityParamIndex]; }
    /// The line that names the range and the increment.
    QString RangeText() const;
    /// Why there is no relative-base sensitivity, when the base run left the parameter to the
    /// model.
    std::optional<QString> WhyNoRelativeBase() const;
    /// What the user must be told before relying on the numbers.
    QStringList Warnings() const;
};

/// Reads a .sen file. Throws when it holds fewer than two successful runs or names no known
/// parameter.
SensitivityResults LoadSensitivityResults(ResultReader& reader);

}  // namespace lorven::Sensitivity
